inherited FrmPrueba: TFrmPrueba
  Caption = 'Prueba del maestro'
  inherited GridPanel2: TGridPanel
    inherited PnlMenu: TPanel
      inherited NotasVorlix: TVNotas
        TituloForma = 'Prueba del Maestro'
      end
    end
  end
  inherited PnlFrmPrncpal: TPanel
    inherited Panel2: TPanel
      inherited PnlGrdFrm: TPanel
        inherited ScBFrm: TScrollBox
          object DBEdtCodEmpo: TDBEdit
            Left = 8
            Top = 8
            Width = 60
            Height = 22
            DataField = 'COD_EMPO'
            DataSource = dtsFrm
            TabOrder = 0
          end
          object DBEdtNroCont: TDBEdit
            Left = 8
            Top = 36
            Width = 100
            Height = 22
            DataField = 'NRO_CONT'
            DataSource = dtsFrm
            TabOrder = 1
          end
        end
      end
    end
  end
  object QryPrueba: SClientDataSet
    CommandText = 'SELECT * FROM NM_ZOLTA'
    ProviderName = 'DtsPNmZolta'
    RemoteServer = DCOMCnction
    object QryPruebaACT_USUA: TStringField
      FieldName = 'act_usua'
      FixedChar = True
      Size = 8
    end
    object QryPruebaACT_HORA: TDateTimeField
      FieldName = 'act_hora'
    end
    object QryPruebaACT_ESTA: TStringField
      FieldName = 'act_esta'
      FixedChar = True
      Size = 1
    end
    object QryPruebaCOD_EMPO: TSmallintField
      FieldName = 'COD_EMPO'
    end
    object QryPruebaCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object QryPruebaNRO_CONT: TStringField
      FieldName = 'NRO_CONT'
      FixedChar = True
      Size = 12
    end
    object QryPruebaCOD_EMPD: TSmallintField
      FieldName = 'COD_EMPD'
    end
    object QryPruebaCOD_CCOS: TSmallintField
      FieldName = 'COD_CCOS'
    end
    object QryPruebaFEC_PROC: TDateTimeField
      FieldName = 'FEC_PROC'
    end
    object QryPruebaCOD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      FixedChar = True
      Size = 30
    end
    object QryPruebaCOD_CONC: TSmallintField
      FieldName = 'COD_CONC'
    end
    object QryPruebaPOR_DIST: TFloatField
      FieldName = 'POR_DIST'
    end
    object QryPruebaVAL_TRAN: TFloatField
      FieldName = 'VAL_TRAN'
    end
  end
end
