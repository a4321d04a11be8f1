object DtmNmZolta: TDtmNmZolta
  Height = 344
  Width = 512
  object QryNmZolta: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMP' +
      'L, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, H.FEC_PROC, H.COD_CUEN, H' +
      '.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H    '#13#10
    Params = <>
    ProviderName = 'DtsPNmZolta'
    RemoteServer = FrmNmZolta.DCOMCnction
    StoreDefs = True
    BeforePost = QryNmZoltaBeforePost
    OnCalcFields = QryNmZoltaCalcFields
    SMainTable = 'NM_ZOLTA'
    Company = 0
    SAuditFields = False
    Left = 40
    Top = 16
    object QryNmZoltaACT_USUA: TStringField
      DisplayLabel = 'Usuario'
      FieldName = 'ACT_USUA'
      FixedChar = True
      Size = 8
    end
    object QryNmZoltaACT_HORA: TDateTimeField
      DisplayLabel = 'Hora'
      FieldName = 'ACT_HORA'
    end
    object QryNmZoltaACT_ESTA: TStringField
      DisplayLabel = 'Estado'
      FieldName = 'ACT_ESTA'
      FixedChar = True
      Size = 1
    end
    object QryNmZoltaCOD_EMPO: TSmallintField
      DisplayLabel = 'Cód. Empresa Origen'
      FieldName = 'COD_EMPO'
      Required = True
      OnValidate = QryNmZoltaCOD_EMPOValidate
    end
    object QryNmZoltaCOD_EMPL: TFloatField
      DisplayLabel = 'Identificación'
      FieldName = 'COD_EMPL'
      OnValidate = QryNmZoltaCOD_EMPLValidate
    end
    object QryNmZoltaNRO_CONT: TStringField
      DisplayLabel = 'Nro. Contrato'
      FieldName = 'NRO_CONT'
      Required = True
      FixedChar = True
      Size = 12
    end
    object QryNmZoltaCOD_EMPD: TSmallintField
      DisplayLabel = 'Cód. Empresa Destino'
      FieldName = 'COD_EMPD'
      Required = True
      OnValidate = QryNmZoltaCOD_EMPDValidate
    end
    object QryNmZoltaCOD_CCOS: TSmallintField
      DisplayLabel = 'Cód. Centro de Costos'
      FieldName = 'COD_CCOS'
      Required = True
      OnValidate = QryNmZoltaCOD_CCOSValidate
    end
    object QryNmZoltaFEC_PROC: TDateTimeField
      DisplayLabel = 'Fecha Proceso'
      FieldName = 'FEC_PROC'
      Required = True
    end
    object QryNmZoltaCOD_CUEN: TStringField
      DisplayLabel = 'Cuenta'
      FieldName = 'COD_CUEN'
      Required = True
      FixedChar = True
      Size = 30
    end
    object QryNmZoltaCOD_CONC: TSmallintField
      DisplayLabel = 'Cód. Concepto'
      FieldName = 'COD_CONC'
      Required = True
      OnValidate = QryNmZoltaCOD_CONCValidate
    end
    object QryNmZoltaPOR_DIST: TFloatField
      DisplayLabel = 'Porcentaje Distribución'
      FieldName = 'POR_DIST'
      OnValidate = QryNmZoltaPOR_DISTValidate
    end
    object QryNmZoltaVAL_TRAN: TFloatField
      DisplayLabel = 'Valor'
      FieldName = 'VAL_TRAN'
      OnValidate = QryNmZoltaVAL_TRANValidate
      currency = True
    end
    object QryNmZoltaDtfNmbEmpr: TStringField
      DisplayLabel = 'Nombre Empresa Origen'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbEmpr'
      Size = 80
      Calculated = True
    end
    object QryNmZoltaDtfNmbEmpl: TStringField
      DisplayLabel = 'Nombres'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbEmpl'
      Size = 25
      Calculated = True
    end
    object QryNmZoltaDtfApeEmpl: TStringField
      DisplayLabel = 'Apellidos'
      FieldKind = fkCalculated
      FieldName = 'DtfApeEmpl'
      Size = 40
      Calculated = True
    end
    object QryNmZoltaDtfNmbEmpd: TStringField
      DisplayLabel = 'Nombre Empresa Destino'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbEmpd'
      Size = 80
      Calculated = True
    end
    object QryNmZoltaDtfNmbCcos: TStringField
      DisplayLabel = 'Nombre Centro de Costos'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbCcos'
      Size = 90
      Calculated = True
    end
    object QryNmZoltaDtfNmbConc: TStringField
      DisplayLabel = 'Nombre Concepto'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbConc'
      Size = 40
      Calculated = True
    end
    object QryNmZoltaDtfNmbCuen: TStringField
      DisplayLabel = 'Nombre Cuenta'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbCuen'
      Size = 60
      Calculated = True
    end
  end
  object QryGnEmpre: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR, BMP_REPO'#13#10 +
      'FROM GN_EMPRE'#13#10 +
      'WHERE (COD_EMPR = :PSM_COD_EMPR)'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnEmpre'
    RemoteServer = FrmNmZolta.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 136
    Top = 16
    object QryGnEmpreCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object QryGnEmpreNOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      FixedChar = True
      Size = 80
    end
    object QryGnEmpreNIT_EMPR: TFloatField
      FieldName = 'NIT_EMPR'
    end
    object QryGnEmprePAI_EMPR: TSmallintField
      FieldName = 'PAI_EMPR'
    end
    object QryGnEmpreBMP_REPO: TBlobField
      FieldName = 'BMP_REPO'
    end
  end
  object QryBiEmple: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE'#13#10 +
      'FROM BI_EMPLE'#13#10 +
      'WHERE (COD_EMPR = :PSM_COD_EMPR) AND'#13#10 +
      '(COD_EMPL = :PFL_COD_EMPL)'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'PFL_COD_EMPL'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPBiEmple'
    RemoteServer = FrmNmZolta.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 232
    Top = 16
    object QryBiEmpleCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object QryBiEmpleNOM_EMPL: TStringField
      FieldName = 'NOM_EMPL'
      FixedChar = True
      Size = 25
    end
    object QryBiEmpleAPE_EMPL: TStringField
      FieldName = 'APE_EMPL'
      FixedChar = True
      Size = 40
    end
    object QryBiEmpleCOD_INTE: TStringField
      FieldName = 'COD_INTE'
      FixedChar = True
      Size = 20
    end
  end
  object QryNmContr: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT COD_EMPL, NRO_CONT'#13#10 +
      'FROM NM_CONTR'#13#10 +
      'WHERE (COD_EMPR = :PSM_COD_EMPR) AND'#13#10 +
      '(COD_EMPL = :PFL_COD_EMPL) AND'#13#10 +
      '(IND_ACTI = '#39'A'#39')'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'PFL_COD_EMPL'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmContr'
    RemoteServer = FrmNmZolta.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 328
    Top = 16
    object QryNmContrCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object QryNmContrNRO_CONT: TStringField
      FieldName = 'NRO_CONT'
      FixedChar = True
      Size = 12
    end
  end
  object QryGnCcost: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT COD_CCOS, NOM_CCOS'#13#10 +
      'FROM GN_CCOST'#13#10 +
      'WHERE (COD_EMPR = :PSM_COD_EMPR) AND'#13#10 +
      '(COD_CCOS = :PSM_COD_CCOS)'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'PSM_COD_CCOS'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnCcost'
    RemoteServer = FrmNmZolta.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 40
    Top = 80
    object QryGnCcostCOD_CCOS: TSmallintField
      FieldName = 'COD_CCOS'
    end
    object QryGnCcostNOM_CCOS: TStringField
      FieldName = 'NOM_CCOS'
      FixedChar = True
      Size = 90
    end
  end
  object QryNmConce: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT COD_CONC, NOM_CONC'#13#10 +
      'FROM NM_CONCE'#13#10 +
      'WHERE (COD_EMPR = :PSM_COD_EMPR) AND'#13#10 +
      '(COD_CONC = :PSM_COD_CONC)'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'PSM_COD_CONC'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmConce'
    RemoteServer = FrmNmZolta.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 136
    Top = 80
    object QryNmConceCOD_CONC: TSmallintField
      FieldName = 'COD_CONC'
    end
    object QryNmConceNOM_CONC: TStringField
      FieldName = 'NOM_CONC'
      FixedChar = True
      Size = 40
    end
  end
  object QryNmNcmco: SClientDataSet
    Aggregates = <>
    CommandText = 
      'SELECT COD_CUEN, NOM_CUEN'#13#10 +
      'FROM NM_NCMCO'#13#10 +
      'WHERE (COD_EMPR = :PSM_COD_EMPR) AND'#13#10 +
      '(COD_CUEN = :PST_COD_CUEN)'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'PST_COD_CUEN'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmNcmco'
    RemoteServer = FrmNmZolta.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 232
    Top = 80
    object QryNmNcmcoCOD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      FixedChar = True
      Size = 30
    end
    object QryNmNcmcoNOM_CUEN: TStringField
      FieldName = 'NOM_CUEN'
      FixedChar = True
      Size = 60
    end
  end
  object QryNmZoltaAgr: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPNmZoltaAgr'
    RemoteServer = FrmNmZolta.DCOMCnction
    OnCalcFields = QryNmZoltaAgrCalcFields
    Company = 0
    SAuditFields = False
    Left = 328
    Top = 80
    object QryNmZoltaAgrCOD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      FixedChar = True
      Size = 30
    end
    object QryNmZoltaAgrCOD_EMPO: TSmallintField
      FieldName = 'COD_EMPO'
    end
    object QryNmZoltaAgrCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object QryNmZoltaAgrCOD_EMPD: TSmallintField
      FieldName = 'COD_EMPD'
    end
    object QryNmZoltaAgrCOD_CCOS: TSmallintField
      FieldName = 'COD_CCOS'
    end
    object QryNmZoltaAgrVAL_TRAN: TFloatField
      FieldName = 'VAL_TRAN'
    end
    object QryNmZoltaAgrDtfNmbEmpr: TStringField
      DisplayLabel = 'Nombre Empresa Origen'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbEmpr'
      Size = 80
      Calculated = True
    end
    object QryNmZoltaAgrDtfNmbEmpd: TStringField
      DisplayLabel = 'Nombre Empresa Destino'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbEmpd'
      Size = 80
      Calculated = True
    end
    object QryNmZoltaAgrDtfNmbCcos: TStringField
      DisplayLabel = 'Nombre Centro de Costos'
      FieldKind = fkCalculated
      FieldName = 'DtfNmbCcos'
      Size = 90
      Calculated = True
    end
    object QryNmZoltaAgrDtfNmbEmpl: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNmbEmpl'
      Size = 65
      Calculated = True
    end
  end
  object PrinterSetupDialog: TPrinterSetupDialog
    Left = 400
    Top = 160
  end
end
