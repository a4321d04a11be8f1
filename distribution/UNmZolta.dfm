inherited FrmNmZolta: TFrmNmZolta
  Caption = 'GESTIÓN Y ADMÓN. DE REC. HUMANOS - Nómina - Histórico Informe Distribución por Empleado en Multicompañía'
  ClientHeight = 509
  ClientWidth = 809
  PixelsPerInch = 96
  TextHeight = 14
  inherited GridPanel2: TGridPanel
    Width = 809
    inherited PnlMenu: TPanel
      Width = 622
      inherited spbReporte: TSpeedButton
        OnClick = BtnReporteClick
      end
      inherited spbPreview: TSpeedButton
        OnClick = BtnReporteClick
      end
      inherited DBQbe1: TVXDBQbe
        SQLUpperCase = True
      end
      inherited NotasVorlix: TVNotas
        TituloForma = 'Histórico Informe Distribución por Empleado en Multicompañía'
        Forma = 'FrmNmZolta'
      end
    end
    inherited PnlImagen: TPanel
      Left = 623
      inherited ImgVorlix: TImage
        Width = 185
        Height = 58
      end
    end
  end
  inherited PnlFrmPrncpal: TPanel
    Width = 809
    Height = 449
    inherited Panel2: TPanel
      Width = 807
      Height = 447
      inherited PnlGrdFrm: TPanel
        Width = 805
        inherited DBGFrm: TVorlixDBgrid
          Width = 793
          Options = [dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit]
          OnColEnter = DBGFrmColEnter
          OnEditButtonClick = DBGFrmEditButtonClick
          Columns = <
            item
              ButtonStyle = cbsEllipsis
              Expanded = False
              FieldName = 'COD_EMPO'
              Width = 60
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'DtfNmbEmpr'
              ReadOnly = True
              Width = 180
              Visible = True
            end
            item
              ButtonStyle = cbsEllipsis
              Expanded = False
              FieldName = 'COD_EMPL'
              Width = 80
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'DtfNmbEmpl'
              ReadOnly = True
              Width = 120
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'DtfApeEmpl'
              ReadOnly = True
              Width = 140
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'NRO_CONT'
              ReadOnly = True
              Width = 80
              Visible = True
            end
            item
              ButtonStyle = cbsEllipsis
              Expanded = False
              FieldName = 'COD_EMPD'
              Width = 60
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'DtfNmbEmpd'
              ReadOnly = True
              Width = 180
              Visible = True
            end
            item
              ButtonStyle = cbsEllipsis
              Expanded = False
              FieldName = 'COD_CCOS'
              Width = 60
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'DtfNmbCcos'
              ReadOnly = True
              Width = 180
              Visible = True
            end
            item
              ButtonStyle = cbsEllipsis
              Expanded = False
              FieldName = 'FEC_PROC'
              Width = 80
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CUEN'
              Width = 120
              Visible = True
            end
            item
              ButtonStyle = cbsEllipsis
              Expanded = False
              FieldName = 'COD_CONC'
              Width = 60
              Visible = True
            end
            item
              Color = 15329769
              Expanded = False
              FieldName = 'DtfNmbConc'
              ReadOnly = True
              Width = 160
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'POR_DIST'
              Width = 70
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'VAL_TRAN'
              Width = 100
              Visible = True
            end>
        end
        inherited ScBFrm: TScrollBox
          Width = 793
          object GroupBox1: TGroupBox
            Left = 8
            Top = 7
            Width = 689
            Height = 121
            Caption = ' Datos del Empleado '
            TabOrder = 0
            object LblCodEmpl: TLabel
              Left = 181
              Top = 72
              Width = 63
              Height = 14
              Caption = 'Identificación'
              FocusControl = DBEdtCodEmpl
            end
            object Label1: TLabel
              Left = 301
              Top = 72
              Width = 43
              Height = 14
              Caption = 'Nombres'
            end
            object VPFieldCodEmpl: TVPField
              Left = 646
              Top = 88
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'VPFIELD'
              NumGlyphs = 2
              OnClick = VPFieldCodEmplClick
              DataSet = DtmNmZolta.QryNmZolta
              DataBaseName = 'DBVorlix'
              Titulo = ' Lista de Empleados '
              Titulos.Strings = (
                'Identificación'
                'Nombres'
                'Apellidos'
                'Nro. Contrato'
                'Indicador de Actividad')
              Variables.Strings = (
                'NRO_CONT'
                'COD_EMPL')
              Destino.Strings = (
                'NRO_CONT'
                'COD_EMPL')
              OnAssignSQL = VPFieldCodEmplAssignSQL
            end
            object Label7: TLabel
              Left = 457
              Top = 72
              Width = 44
              Height = 14
              Caption = 'Apellidos'
            end
            object DBEdtCodEmpl: TDBEdit
              Left = 181
              Top = 88
              Width = 121
              Height = 22
              DataField = 'COD_EMPL'
              DataSource = dtsFrm
              TabOrder = 0
              OnEnter = DBEdtCodEmplEnter
            end
            object DBEdit6: TDBEdit
              Left = 301
              Top = 88
              Width = 156
              Height = 22
              Color = 15329769
              DataField = 'DtfNmbEmpl'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 1
            end
            object DBEdit7: TDBEdit
              Left = 457
              Top = 88
              Width = 188
              Height = 22
              Color = 15329769
              DataField = 'DtfApeEmpl'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 2
            end
            object Label2: TLabel
              Left = 21
              Top = 72
              Width = 64
              Height = 14
              Caption = 'Nro. Contrato'
              FocusControl = DBEdtNroCont
            end
            object DBEdtNroCont: TDBEdit
              Left = 21
              Top = 88
              Width = 121
              Height = 22
              Color = clBtnFace
              DataField = 'NRO_CONT'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 3
            end
            object VNotas: TVNotas
              Left = 143
              Top = 88
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'NOTAS'
              NumGlyphs = 2
              DataSet = DtmNmZolta.QryNmZolta
              Campo = 'COD_EMPL'
              Forma = 'FrmNmZolta'
              TituloForma = 'Histórico Informe Distribución por Empleado en Multicompañía'
            end
            object LblCodEmpo: TLabel
              Left = 80
              Top = 24
              Width = 77
              Height = 14
              Caption = 'Empresa Origen'
              FocusControl = DBEdtCodEmpo
            end
            object VPFieldCodEmpo: TVPField
              Left = 586
              Top = 40
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'VPFIELD'
              NumGlyphs = 2
              OnClick = VPFieldCodEmpoClick
              DataSet = DtmNmZolta.QryNmZolta
              DataBaseName = 'DBVorlix'
              Titulo = ' Lista de Empresas '
              Titulos.Strings = (
                'Código'
                'Nombre'
                'NIT')
              Variables.Strings = (
                'COD_EMPR')
              Destino.Strings = (
                'COD_EMPO')
              OnAssignSQL = VPFieldCodEmpoAssignSQL
            end
            object DBEdtCodEmpo: TDBEdit
              Left = 80
              Top = 40
              Width = 73
              Height = 22
              DataField = 'COD_EMPO'
              DataSource = dtsFrm
              TabOrder = 4
            end
            object DBEdit2: TDBEdit
              Left = 152
              Top = 40
              Width = 433
              Height = 22
              Color = 15329769
              DataField = 'DtfNmbEmpr'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 5
            end
          end
          object GroupBox2: TGroupBox
            Left = 8
            Top = 133
            Width = 689
            Height = 177
            Caption = ' Datos de la Distribución '
            TabOrder = 1
            object LblCodEmpd: TLabel
              Left = 8
              Top = 24
              Width = 81
              Height = 14
              Caption = 'Empresa Destino'
              FocusControl = DBEdtCodEmpd
            end
            object VPFieldCodEmpd: TVPField
              Left = 514
              Top = 40
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'VPFIELD'
              NumGlyphs = 2
              OnClick = VPFieldCodEmpdClick
              DataSet = DtmNmZolta.QryNmZolta
              DataBaseName = 'DBVorlix'
              Titulo = ' Lista de Empresas '
              Titulos.Strings = (
                'Código'
                'Nombre'
                'NIT')
              Variables.Strings = (
                'COD_EMPR')
              Destino.Strings = (
                'COD_EMPD')
              OnAssignSQL = VPFieldCodEmpdAssignSQL
            end
            object DBEdtCodEmpd: TDBEdit
              Left = 8
              Top = 40
              Width = 73
              Height = 22
              DataField = 'COD_EMPD'
              DataSource = dtsFrm
              TabOrder = 0
            end
            object DBEdit4: TDBEdit
              Left = 80
              Top = 40
              Width = 433
              Height = 22
              Color = 15329769
              DataField = 'DtfNmbEmpd'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 1
            end
            object Label4: TLabel
              Left = 552
              Top = 24
              Width = 73
              Height = 14
              Caption = 'Fecha Proceso'
              FocusControl = DBEdtFecProc
            end
            object DBEdtFecProc: TDBEdit
              Left = 552
              Top = 40
              Width = 73
              Height = 22
              DataField = 'FEC_PROC'
              DataSource = dtsFrm
              TabOrder = 2
            end
            object VxFecProc: TVxFecha
              Left = 626
              Top = 40
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'FECHA'
              NumGlyphs = 2
              DataSource = dtsFrm
              DatField = 'FEC_PROC'
            end
            object VPFieldCodCcos: TVPField
              Left = 458
              Top = 88
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'VPFIELD'
              NumGlyphs = 2
              OnClick = VPFieldCodCcosClick
              DataSet = DtmNmZolta.QryNmZolta
              DataBaseName = 'DBVorlix'
              Titulo = ' Lista de Centros de Costo '
              Titulos.Strings = (
                'Código'
                'Nombre')
              Variables.Strings = (
                'COD_CCOS')
              Destino.Strings = (
                'COD_CCOS')
              OnAssignSQL = VPFieldCodCcosAssignSQL
            end
            object DBEdit1: TDBEdit
              Left = 80
              Top = 88
              Width = 377
              Height = 22
              Color = 15329769
              DataField = 'DtfNmbCcos'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 3
            end
            object DBEdtCodCcos: TDBEdit
              Left = 8
              Top = 88
              Width = 73
              Height = 22
              DataField = 'COD_CCOS'
              DataSource = dtsFrm
              TabOrder = 4
              OnEnter = DBEdtCodCcosEnter
            end
            object LblCodCcos: TLabel
              Left = 8
              Top = 72
              Width = 84
              Height = 14
              Caption = 'Centro de Costos'
              FocusControl = DBEdtCodCcos
            end
            object Label3: TLabel
              Left = 488
              Top = 72
              Width = 89
              Height = 14
              Caption = 'Número de Cuenta'
              FocusControl = DBEdtCodCuen
            end
            object DBEdtCodCuen: TDBEdit
              Left = 488
              Top = 88
              Width = 193
              Height = 22
              DataField = 'COD_CUEN'
              DataSource = dtsFrm
              TabOrder = 5
            end
            object LblCodConc: TLabel
              Left = 8
              Top = 120
              Width = 134
              Height = 14
              Caption = 'Concepto (Empresa Origen)'
              FocusControl = DBEdtCodConc
            end
            object DBEdtCodConc: TDBEdit
              Left = 8
              Top = 136
              Width = 73
              Height = 22
              DataField = 'COD_CONC'
              DataSource = dtsFrm
              TabOrder = 6
              OnEnter = DBEdtCodConcEnter
            end
            object DBEdit5: TDBEdit
              Left = 80
              Top = 136
              Width = 281
              Height = 22
              Color = 15329769
              DataField = 'DtfNmbConc'
              DataSource = dtsFrm
              ReadOnly = True
              TabOrder = 7
            end
            object VPFieldCodConc: TVPField
              Left = 362
              Top = 136
              Width = 22
              Height = 22
              Flat = True
              Glyph.ResourceName = 'VPFIELD'
              NumGlyphs = 2
              OnClick = VPFieldCodConcClick
              DataSet = DtmNmZolta.QryNmZolta
              DataBaseName = 'DBVorlix'
              Titulo = ' Lista de Conceptos '
              Titulos.Strings = (
                'Código'
                'Nombre')
              Variables.Strings = (
                'COD_CONC')
              Destino.Strings = (
                'COD_CONC')
              OnAssignSQL = VPFieldCodConcAssignSQL
            end
            object Label6: TLabel
              Left = 400
              Top = 120
              Width = 110
              Height = 14
              Caption = 'Porcentaje Distribución'
              FocusControl = DBEdtPorDist
            end
            object DBEdtPorDist: TDBEdit
              Left = 400
              Top = 136
              Width = 113
              Height = 22
              DataField = 'POR_DIST'
              DataSource = dtsFrm
              TabOrder = 8
            end
            object Label8: TLabel
              Left = 528
              Top = 120
              Width = 25
              Height = 14
              Caption = 'Valor'
              FocusControl = DBEdtValTran
            end
            object DBEdtValTran: TDBEdit
              Left = 528
              Top = 136
              Width = 153
              Height = 22
              DataField = 'VAL_TRAN'
              DataSource = dtsFrm
              TabOrder = 9
            end
          end
        end
      end
      inherited pnlAuditor: TPanel
        Width = 805
        inherited DBEUsuario: TDBEdit
          MaxLength = 0
        end
        inherited dbrgAuditor: TDBRadioGroup
          Top = -4
          Height = 33
        end
      end
      inherited PnlStatus: TPanel
        Width = 805
      end
    end
  end
  inherited DCOMCnction: SDCOMConnection
    ServerGUID = '{4C734BB5-0636-4DB4-A863-0DBC044C80BD}'
    ServerName = 'VNmZolta.VNmZoltaDmr'
  end
  inherited dtsFrm: TDataSource
    OnStateChange = dtsFrmStateChange
  end
  object BtmExportar: TBatchMove
    Left = 184
    Top = 200
  end
  object TblExportar: TTable
    Left = 224
    Top = 200
  end
  object VInfoAyuda: TVInfoAyuda
    Left = 64
    Top = 200
  end
  object QryPermiso: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPPermiso'
    RemoteServer = DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 104
    Top = 200
  end
  object qryError: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPError'
    RemoteServer = DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 144
    Top = 200
  end
  object MMnFrm1: TMainMenu
    Left = 24
    Top = 152
    object Archivo2: TMenuItem
      Caption = '&Archivo'
      object Imprimir2: TMenuItem
        Caption = 'Presentacion Preliminar'
      end
      object PrepararPgina2: TMenuItem
        Caption = 'Preparar Página ...'
      end
      object Imprimir4: TMenuItem
        Caption = 'Imprimir ...'
      end
      object GenerarReportes2: TMenuItem
        Caption = 'Generar Reportes'
      end
    end
    object Edicion2: TMenuItem
      Caption = '&Edición'
      object Cortar2: TMenuItem
        Caption = 'Cortar Registro'
        Visible = False
      end
      object Copiar2: TMenuItem
        Caption = 'Copiar Registro'
        OnClick = spCopiarClick
      end
      object Pegar2: TMenuItem
        Caption = 'Pegar Registro'
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object QBE2: TMenuItem
        Caption = 'QBE'
        OnClick = QBE1Click
      end
      object Tabla2: TMenuItem
        Caption = 'Tabla'
      end
      object N7: TMenuItem
        Caption = '-'
      end
      object BorradoenGrupo2: TMenuItem
        Caption = 'Borrado en Grupo'
        object LogRegistro3: TMenuItem
          Caption = 'Log Registro'
        end
        object LogGeneral3: TMenuItem
          Caption = 'Log General'
        end
      end
      object ActualizacionenGrupo2: TMenuItem
        Caption = 'Actualizacion en Grupo'
        object LogRegistro4: TMenuItem
          Caption = 'Log Registro'
        end
        object LogGeneral4: TMenuItem
          Caption = 'Log General'
        end
      end
    end
    object Exportar2: TMenuItem
      Caption = 'E&xportar'
      object Texto2: TMenuItem
        Caption = 'Texto'
        OnClick = Texto1Click
      end
      object MnuIExportXML1: TMenuItem
        Caption = 'XML'
        OnClick = MnuIExportXMLClick
      end
    end
    object Correo2: TMenuItem
      Caption = 'Herramientas'
    end
    object N8: TMenuItem
      Caption = '?'
      ShortCut = 16496
      object Ayuda2: TMenuItem
        Caption = 'Ayuda'
        ShortCut = 112
        OnClick = Ayuda1Click
      end
      object N9: TMenuItem
        Caption = '-'
      end
      object zzz2: TMenuItem
        Caption = 'Calculadora'
        ShortCut = 123
      end
      object N10: TMenuItem
        Caption = '-'
      end
      object AcercadeVorliX2: TMenuItem
        Caption = 'Acerca de VorliX'
        ShortCut = 16457
        OnClick = AcercadeVorliX1Click
      end
    end
    object InfoBde1: TMenuItem
    end
  end
end
