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
  object frxDBDtsNmZolta: TReportDBDataSet
    DataSet = QryNmZolta
    UserName = 'QryNmZolta'
    CloseDataSource = False
    Left = 40
    Top = 224
  end
  object frxDBDtsNmZoltaAgr: TReportDBDataSet
    DataSet = QryNmZoltaAgr
    UserName = 'QryNmZoltaAgr'
    CloseDataSource = False
    Left = 136
    Top = 224
  end
  object frxDBDtsGnEmpre: TReportDBDataSet
    DataSet = QryGnEmpre
    UserName = 'QryGnEmpre'
    CloseDataSource = False
    Left = 232
    Top = 224
  end
  object frxXLSExport: TReportXLSExport
    UseFileCache = True
    ShowProgress = True
    OverwritePrompt = False
    DataOnly = False
    OpenAfterExport = True
    AsText = False
    Background = True
    PageBreaks = False
    EmptyLines = True
    SuppressPageHeadersFooters = False
    Left = 328
    Top = 224
  end
  object frxPDFExport: TReportPDFExport
    Title = 'Histórico Distribución de Gastos en Multicompañía'
    Subject = 'Histórico Distribución de Gastos en Multicompañía'
    UseFileCache = True
    ShowProgress = True
    OverwritePrompt = False
    Quality = 95
    Outline = False
    Background = False
    HTMLTags = True
    ProtectionFlags = [ePrint, eModify, eCopy, eAnnot]
    Left = 400
    Top = 224
  end
  object frxRptNmZolta: TReport
    DataSets.Strings = (
      'frxDBDtsGnEmpre'
      'frxDBDtsNmZolta')
    Variables.Strings = (
      ' Globales'
      'gStNomProg'
      'gStDateFormat'
      'gStCodUsua'
      'gSmCodEmpr'
      ' Reporte')
    OnGetValue = frxRptExcelGetValue
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PrintOptions.Printer = 'Default'
    Left = 40
    Top = 160
    object RptNmZoltaPagina: TReportPage
      Orientation = poLandscape
      PaperWidth = 330
      PaperHeight = 216
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object RptNmZoltaCabecera: TReportPageHeader
        Height = 25
        object RptNmZoltaLogo: TReportPicture
          Width = 40
          Height = 25
          DataSet = frxDBDtsGnEmpre
          DataField = 'BMP_REPO'
          Center = True
        end
        object RptNmZoltaNomEmpr: TReportMemo
          Left = 40
          Top = 3
          Width = 185
          Height = 5
          Font.Size = 10
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryGnEmpre."NOM_EMPR"]')
        end
        object RptNmZoltaTitulo: TReportMemo
          Left = 40
          Top = 8
          Width = 100
          Height = 4
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Nómina - Histórico Distribución de Gastos en Multicompañía')
        end
        object RptNmZoltaSubtitulo: TReportMemo
          Left = 40
          Top = 12
          Width = 100
          Height = 4
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Definición Histórico Distribución de Gastos en Multicompañía')
        end
        object RptNmZoltaNit: TReportMemo
          Left = 175
          Top = 8
          Width = 50
          Height = 4
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'NIT: [QryGnEmpre."NIT_EMPR"]')
        end
        object RptNmZoltaPaginaNro: TReportMemo
          Left = 280
          Top = 8
          Width = 26
          Height = 4
          Font.Size = 6
          Font.Style = [fsBold]
          Memo.Strings = (
            'Página: [PAGE#]')
        end
        object RptNmZoltaFecha: TReportMemo
          Left = 280
          Top = 12
          Width = 26
          Height = 4
          Font.Size = 6
          Font.Style = [fsBold]
          Memo.Strings = (
            'Fecha: [DATE]')
        end
        object RptNmZoltaHora: TReportMemo
          Left = 280
          Top = 16
          Width = 26
          Height = 4
          Font.Size = 6
          Font.Style = [fsBold]
          Memo.Strings = (
            'Hora: [TIME]')
        end
      end
      object RptNmZoltaGrupoEmpresa: TReportGroupHeader
        Height = 13
        Condition = 'QryNmZolta."COD_EMPO"'
        KeepTogether = True
        object RptNmZoltaEmpresaOrigen: TReportMemo
          Top = 1
          Width = 310
          Height = 6
          Font.Size = 10
          Font.Style = [fsBold]
          HAlign = haCenter
          Color = clSilver
          Frame = [ftTop, ftBottom]
          FrameWidth = 0.2
          Memo.Strings = (
            'EMPRESA ORIGEN')
        end
        object RptNmZoltaCodEmpo: TReportMemo
          Top = 8
          Width = 196
          Height = 5
          Font.Size = 8
          Memo.Strings = (
            '[QryNmZolta."COD_EMPO"] - [QryNmZolta."DtfNmbEmpr"]')
        end
      end
      object RptNmZoltaGrupoEmpleado: TReportGroupHeader
        Height = 26
        Condition = 'QryNmZolta."COD_EMPL"'
        KeepTogether = True
        object RptNmZoltaDatosEmpleado: TReportMemo
          Top = 1
          Width = 310
          Height = 5
          Font.Size = 8
          Font.Style = [fsBold]
          Color = clSilver
          Frame = [ftTop, ftBottom]
          Memo.Strings = (
            'DATOS DEL EMPLEADO')
        end
        object RptNmZoltaTitIdentificacion: TReportMemo
          Left = 2
          Top = 8
          Width = 31
          Height = 4
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Identificación')
        end
        object RptNmZoltaCodEmpl: TReportMemo
          Left = 2
          Top = 12
          Width = 31
          Height = 4
          Font.Size = 8
          Memo.Strings = (
            '[QryNmZolta."COD_EMPL"]')
        end
        object RptNmZoltaTitNombres: TReportMemo
          Left = 37
          Top = 8
          Width = 83
          Height = 4
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Nombres y Apellidos')
        end
        object RptNmZoltaNombres: TReportMemo
          Left = 37
          Top = 12
          Width = 83
          Height = 4
          Font.Size = 8
          Memo.Strings = (
            '[QryNmZolta."DtfNmbEmpl"] [QryNmZolta."DtfApeEmpl"]')
        end
        object RptNmZoltaTitContrato: TReportMemo
          Left = 123
          Top = 8
          Width = 31
          Height = 4
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Nro. Contrato')
        end
        object RptNmZoltaNroCont: TReportMemo
          Left = 123
          Top = 12
          Width = 31
          Height = 4
          Font.Size = 8
          Memo.Strings = (
            '[QryNmZolta."NRO_CONT"]')
        end
        object RptNmZoltaDetalles: TReportMemo
          Top = 17
          Width = 310
          Height = 5
          Font.Size = 8
          Font.Style = [fsBold]
          HAlign = haCenter
          Frame = [ftTop, ftBottom]
          Memo.Strings = (
            'DETALLES DE LA DISTRIBUCIÓN')
        end
        object RptNmZoltaTitEmpd: TReportMemo
          Top = 22
          Width = 60
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Empresa Destino')
        end
        object RptNmZoltaTitCcos: TReportMemo
          Left = 60
          Top = 22
          Width = 60
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Centro de Costos')
        end
        object RptNmZoltaTitCuen: TReportMemo
          Left = 120
          Top = 22
          Width = 60
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Cuenta')
        end
        object RptNmZoltaTitConc: TReportMemo
          Left = 180
          Top = 22
          Width = 60
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Concepto')
        end
        object RptNmZoltaTitFecha: TReportMemo
          Left = 240
          Top = 22
          Width = 20
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Fecha')
        end
        object RptNmZoltaTitPorcentaje: TReportMemo
          Left = 260
          Top = 22
          Width = 20
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Porcentaje')
        end
        object RptNmZoltaTitValor: TReportMemo
          Left = 280
          Top = 22
          Width = 30
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haCenter
          Memo.Strings = (
            'Valor')
        end
      end
      object RptNmZoltaDetalle: TReportMasterData
        Height = 4
        Stretched = True
        DataSet = frxDBDtsNmZolta
        object RptNmZoltaFondo: TReportMemo
          Width = 310
          Height = 4
          StretchMode = smMaxHeight
          HighlightCondition = '<line#>mod 2'
          HighlightColor = 15329769
        end
        object RptNmZoltaEmpd: TReportMemo
          Width = 60
          Height = 4
          Font.Size = 7
          HAlign = haBlock
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."COD_EMPD"] - [QryNmZolta."DtfNmbEmpd"]')
        end
        object RptNmZoltaCcos: TReportMemo
          Left = 60
          Width = 60
          Height = 4
          Font.Size = 7
          HAlign = haBlock
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."COD_CCOS"] - [QryNmZolta."DtfNmbCcos"]')
        end
        object RptNmZoltaCuen: TReportMemo
          Left = 120
          Width = 60
          Height = 4
          Font.Size = 7
          HAlign = haBlock
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."COD_CUEN"] - [QryNmZolta."DtfNmbCuen"]')
        end
        object RptNmZoltaConc: TReportMemo
          Left = 180
          Width = 60
          Height = 4
          Font.Size = 7
          HAlign = haBlock
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."COD_CONC"] - [QryNmZolta."DtfNmbConc"]')
        end
        object RptNmZoltaFecProc: TReportMemo
          Left = 240
          Width = 20
          Height = 4
          Font.Size = 7
          HAlign = haCenter
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."FEC_PROC"]')
        end
        object RptNmZoltaPorDist: TReportMemo
          Left = 260
          Width = 20
          Height = 4
          Font.Size = 7
          HAlign = haCenter
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."POR_DIST"]')
        end
        object RptNmZoltaValTran: TReportMemo
          Left = 280
          Width = 30
          Height = 4
          Font.Size = 7
          HAlign = haRight
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[QryNmZolta."VAL_TRAN"]')
        end
      end
      object RptNmZoltaPieEmpleado: TReportGroupFooter
        Height = 5
        object RptNmZoltaLineaEmpleado: TReportLine
          Left = 246
          Top = 1
          Width = 64
        end
        object RptNmZoltaTitTotalEmpleado: TReportMemo
          Left = 246
          Top = 1
          Width = 34
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haRight
          Memo.Strings = (
            'Total por Empleado:')
        end
        object RptNmZoltaTotalEmpleado: TReportMemo
          Left = 280
          Top = 1
          Width = 30
          Height = 4
          Font.Size = 7
          Font.Style = [fsBold]
          HAlign = haRight
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[SUM(<QryNmZolta."VAL_TRAN">)]')
        end
      end
      object RptNmZoltaPieEmpresa: TReportGroupFooter
        Height = 6
        object RptNmZoltaLineaEmpresa: TReportLine
          Left = 200
          Top = 1
          Width = 110
          FrameWidth = 0.2
        end
        object RptNmZoltaTitTotalEmpresa: TReportMemo
          Left = 230
          Top = 1
          Width = 42
          Height = 5
          Font.Size = 10
          Font.Style = [fsBold]
          HAlign = haRight
          Memo.Strings = (
            'TOTAL POR EMPRESA:')
        end
        object RptNmZoltaTotalEmpresa: TReportMemo
          Left = 272
          Top = 1
          Width = 38
          Height = 5
          Font.Size = 10
          Font.Style = [fsBold]
          HAlign = haRight
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[SUM(<QryNmZolta."VAL_TRAN">)]')
        end
      end
      object RptNmZoltaPie: TReportPageFooter
        Height = 4
        object RptNmZoltaPrograma: TReportMemo
          Width = 40
          Height = 4
          Font.Size = 8
          HAlign = haRight
          Memo.Strings = (
            'VorliX: [gStNomProg]')
        end
        object RptNmZoltaUsuario: TReportMemo
          Left = 60
          Width = 50
          Height = 4
          Font.Size = 8
          Memo.Strings = (
            'Usuario: [gStCodUsua]')
        end
        object RptNmZoltaFormatoFecha: TReportMemo
          Left = 110
          Width = 50
          Height = 4
          Font.Size = 8
          Memo.Strings = (
            '[gStDateFormat]')
        end
        object RptNmZoltaLeyenda: TReportMemo
          Left = 160
          Width = 36
          Height = 4
          Font.Size = 8
          Font.Style = [fsItalic]
          Memo.Strings = (
            'Nómina Multicompañía')
        end
      end
    end
  end
  object frxRptExcel: TReport
    DataSets.Strings = (
      'frxDBDtsNmZoltaAgr')
    Variables.Strings = (
      ' Globales'
      'gStNomProg'
      'gStDateFormat'
      'gStCodUsua'
      'gSmCodEmpr'
      ' Reporte'
      'gDtFecInic'
      'gDtFecFina')
    OnGetValue = frxRptExcelGetValue
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PrintOptions.Printer = 'Default'
    Left = 136
    Top = 160
    object RptExcelPagina: TReportPage
      Orientation = poLandscape
      PaperWidth = 2000
      PaperHeight = 215.9
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object RptExcelCabecera: TReportPageHeader
        Height = 20
        object RptExcelTitulo: TReportMemo
          Width = 270
          Height = 8
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'DISTRIBUCIÓN CONTABLE GRUPO DISTRIBUCIÓN'
            
              '[Uppercase(FormatDateTime(''MMMM "DE" YYYY'', <gDtFecInic>))] A ' +
              '[Uppercase(FormatDateTime(''MMMM "DE" YYYY'', <gDtFecFina>))]')
        end
        object RptExcelPaginaNro: TReportMemo
          Top = 8
          Width = 30
          Height = 4
          Font.Size = 6
          Font.Style = [fsBold]
          Memo.Strings = (
            'Página: [PAGE#]')
        end
        object RptExcelFecha: TReportMemo
          Top = 12
          Width = 30
          Height = 4
          Font.Size = 6
          Font.Style = [fsBold]
          Memo.Strings = (
            'Fecha: [DATE]')
        end
        object RptExcelHora: TReportMemo
          Top = 16
          Width = 30
          Height = 4
          Font.Size = 6
          Font.Style = [fsBold]
          Memo.Strings = (
            'Hora: [TIME]')
        end
      end
      object RptExcelGrupoCuenta: TReportGroupHeader
        Height = 0
        Condition = 'QryNmZoltaAgr."COD_CUEN"'
      end
      object RptExcelDatos: TReportMasterData
        Height = 20
        DataSet = frxDBDtsNmZoltaAgr
        object RptExcelCruce: TReportCrossTab
          Width = 270
          Height = 20
          DataSet = frxDBDtsNmZoltaAgr
          RowFields.Strings = (
            'COD_CUEN'
            'DtfNmbEmpl'
            'DtfNmbEmpr')
          ColumnFields.Strings = (
            'DtfNmbEmpd'
            'DtfNmbCcos')
          RowTitles.Strings = (
            'CUENTA'
            'EMPLEADO'
            'EMPRESA')
          RowSubtotalLevels.Strings = (
            '0')
          ColumnSubtotalLevels.Strings = (
            '0')
          CellField = 'VAL_TRAN'
          CellFormat = '%2.2m'
          CornerText = 'VAL_TRAN'
          ColumnCornerText = 'DATOS DE LA DISTRIBUCIÓN'
          SubtotalText = 'Total'
          RowGrandTotalText = 'TOTAL CUENTAS'
          ColumnGrandTotalText = 'TOTAL'
          SubtotalColor = 15790320
          GrandTotalColor = 14211288
          HeadingColor = 14211288
          Font.Name = 'Arial'
          Font.Size = 6
        end
      end
      object RptExcelPie: TReportPageFooter
        Height = 4
        object RptExcelPiePagina: TReportMemo
          Width = 270
          Height = 4
          Font.Size = 8
          HAlign = haBlock
          AllowHTMLTags = True
          Memo.Strings = (
            
              '                                        VorliX: [gStNomProg]     ' +
              '                              Usuario: [gStCodUsua]              ' +
              '                [gStDateFormat]                                  ' +
              '  <i>Nómina Multicompañía</i>')
        end
      end
    end
  end
end
