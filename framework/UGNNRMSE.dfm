object frmMaestroSinEmpresa: TfrmMaestroSinEmpresa
  Left = 0
  Top = 0
  Align = alClient
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsNone
  ClientHeight = 495
  ClientWidth = 816
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'Arial'
  Font.Style = []
  KeyPreview = True
  Menu = MMnFrm
  Visible = True
  OnClose = FormClose
  OnDestroy = FormDestroy
  OnKeyPress = FormKeyPress
  OnShow = FormCreate
  PixelsPerInch = 96
  TextHeight = 14
  object GridPanel2: TGridPanel
    Left = 0
    Top = 0
    Width = 816
    Height = 60
    Align = alTop
    ColumnCollection = <
      item
        Value = 100.000000000000000000
      end
      item
        SizeStyle = ssAbsolute
        Value = 185.000000000000000000
      end>
    ControlCollection = <
      item
        Column = 0
        Control = PnlMenu
        Row = 0
      end
      item
        Column = 1
        Control = PnlImagen
        Row = 0
      end>
    RowCollection = <
      item
        Value = 100.000000000000000000
      end>
    TabOrder = 0
    object PnlMenu: TPanel
      Left = 1
      Top = 1
      Width = 629
      Height = 58
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 0
      object SpdBttnCorreo: TSpeedButton
        Left = 3
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Correo Electrónico'
        Flat = True
        Glyph.ResourceName = 'BTNCORREO'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpdBttnCorreoClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpeedButton2: TSpeedButton
        Left = 30
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Copiar Registro'
        Flat = True
        Glyph.ResourceName = 'BTNCOPIAR'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpeedButton2Click
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpeedButton4: TSpeedButton
        Left = 58
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Pegar Registro'
        Flat = True
        Glyph.ResourceName = 'BTNPEGAR'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpeedButton4Click
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object spbReporte: TSpeedButton
        Left = 86
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Imprimir Reporte'
        Flat = True
        Glyph.ResourceName = 'BTNIMPRIMIR'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object spbPreview: TSpeedButton
        Left = 114
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Presentación Preliminar'
        Flat = True
        Glyph.ResourceName = 'BTNPREVIEW'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object DBQbe1: TVXDBQbe
        Left = 395
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Query By Example'
        Flat = True
        Glyph.ResourceName = 'BTNQBE'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        PermiteFiltro = False
        OnClick = DBQbe1Click
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpeedButton1: TSpeedButton
        Left = 423
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Forma / Tabla'
        Flat = True
        Glyph.ResourceName = 'BTNFORMATABLA'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpeedButton1Click
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpdBttnGraph: TSpeedButton
        Left = 451
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Cubos/Graficas'
        Flat = True
        Glyph.ResourceName = 'BTNGRAFICAS'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpdBttnGraphClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object NotasVorlix: TVNotas
        Left = 479
        Top = 4
        Width = 28
        Height = 28
        Flat = True
        Glyph.ResourceName = 'NOTAS'
        NumGlyphs = 2
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpdBttnReportes: TSpeedButton
        Left = 507
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Reportes Dinámicos'
        Flat = True
        Glyph.ResourceName = 'BTNREPORTES'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpdBttnReportesClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpBAyuda: TSpeedButton
        Left = 535
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Combinación Word'
        Flat = True
        Glyph.ResourceName = 'BTNWORD'
        NumGlyphs = 2
        ParentShowHint = False
        ShowHint = True
        OnClick = SpBAyudaClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpExportaExcel: TSpeedButton
        Left = 563
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Exportar Excel'
        Flat = True
        Glyph.ResourceName = 'BTNEXCEL'
        NumGlyphs = 2
        OnClick = SpBExcelClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object spAccessExport: TSpeedButton
        Left = 591
        Top = 4
        Width = 28
        Height = 28
        Hint = 'Exportar MS Access'
        Flat = True
        Glyph.ResourceName = 'BTNACCESS'
        NumGlyphs = 2
        OnClick = spAccessExportClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object SpFiltroFecha: TSpeedButton
        Left = 456
        Top = 33
        Width = 25
        Height = 25
        Hint = 'Seleccionar X Fecha Auditoria'
        Flat = True
        Glyph.ResourceName = 'BTNFILTROFECHA'
        ParentShowHint = False
        ShowHint = True
        OnClick = SpFiltroFechaClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
      object DBNFrm: TDBNavigator
        Left = 142
        Top = 4
        Width = 252
        Height = 28
        DataSource = dtsFrm
        VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel]
        Flat = True
        Hints.Strings = (
          'Primero'
          'Anterior'
          'Siguiente'
          'Ultimo'
          'Nuevo'
          'Borrar'
          'Editar'
          'Aplicar'
          'Descartar'
          'Refrescar')
        ParentShowHint = False
        ShowHint = True
        TabOrder = 0
      end
      object VNvgdrFrm: TVNavegador
        Left = 144
        Top = 4
        Width = 252
        Height = 28
        DataSource = dtsFrm
        VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel]
        Flat = True
        Hints.Strings = (
          'Primero'
          'Anterior'
          'Siguiente'
          'Ultimo'
          'Nuevo'
          'Borrar'
          'Editar'
          'Aplicar'
          'Descartar'
          'Refrescar')
        ParentShowHint = False
        ShowHint = True
        TabOrder = 1
      end
      object PnlFiltQbe: TPanel
        Left = 415
        Top = 34
        Width = 39
        Height = 24
        BevelOuter = bvNone
        TabOrder = 2
        object ToolBar1: TToolBar
          Left = 0
          Top = 0
          Width = 39
          Height = 24
          Align = alClient
          ButtonHeight = 24
          ButtonWidth = 22
          Caption = 'ToolBar1'
          TabOrder = 0
          object TBtnFiltro: TToolButton
            Left = 0
            Top = 0
            Hint = 'Ejecutar Filtros'
            DropdownMenu = PpFiltro
            ImageIndex = 0
            ParentShowHint = False
            ShowHint = True
            Style = tbsDropDown
            OnClick = TBtnFiltroClick
            OnMouseEnter = ObjectMouseEnter
            OnMouseLeave = ObjectMouseLeave
          end
        end
      end
      object PnlFecFilt: TPanel
        Left = 487
        Top = 33
        Width = 210
        Height = 25
        BevelInner = bvLowered
        TabOrder = 3
        Visible = False
      end
    end
    object PnlImagen: TPanel
      Left = 630
      Top = 1
      Width = 185
      Height = 58
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 1
      object ImgVorlix: TImage
        Left = 0
        Top = 0
        Width = 185
        Height = 58
        Hint = 'Acerca de VorliX'
        Align = alClient
        ParentShowHint = False
        Picture.ResourceName = 'LOGOVORLIX'
        ShowHint = True
        Stretch = True
        OnClick = ImgVorliXClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
    end
  end
  object PnlFrmPrncpal: TPanel
    Left = 0
    Top = 60
    Width = 816
    Height = 435
    Align = alClient
    TabOrder = 1
    object Panel2: TPanel
      Left = 1
      Top = 1
      Width = 814
      Height = 433
      Align = alClient
      TabOrder = 0
      object PnlGrdFrm: TPanel
        Left = 1
        Top = 1
        Width = 812
        Height = 368
        Align = alTop
        BevelInner = bvLowered
        BorderWidth = 4
        TabOrder = 0
        object DBGFrm: TVorlixDBgrid
          Left = 6
          Top = 6
          Width = 800
          Height = 356
          Align = alClient
          DataSource = dtsFrm
          DefaultDrawing = False
          Options = [dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit, dgTitleClick, dgTitleHotTrack]
          TabOrder = 0
          TitleFont.Charset = DEFAULT_CHARSET
          TitleFont.Color = clBlack
          TitleFont.Height = -11
          TitleFont.Name = 'Arial'
          TitleFont.Style = []
          OnDblClick = DBGFrmDblClick
          ColorFilaA = 16514043
          ColorFilaB = clInfoBk
          ColorFoco = 12615680
        end
        object ScBFrm: TScrollBox
          Left = 6
          Top = 6
          Width = 800
          Height = 356
          HorzScrollBar.Margin = 6
          HorzScrollBar.Range = 258
          VertScrollBar.Margin = 6
          VertScrollBar.Range = 295
          VertScrollBar.Visible = False
          Align = alClient
          AutoScroll = False
          BorderStyle = bsNone
          TabOrder = 1
        end
      end
      object pnlAuditor: TPanel
        Left = 1
        Top = 369
        Width = 812
        Height = 40
        Align = alTop
        TabOrder = 1
        object LblUsuario: TLabel
          Left = 8
          Top = 14
          Width = 38
          Height = 14
          Caption = 'Usuario'
        end
        object LblFechaHora: TLabel
          Left = 148
          Top = 14
          Width = 54
          Height = 14
          Caption = 'Fecha/Hora'
        end
        object DBEUsuario: TDBEdit
          Left = 52
          Top = 10
          Width = 80
          Height = 22
          Color = clBtnFace
          DataField = 'act_usua'
          DataSource = dtsFrm
          Enabled = False
          MaxLength = 8
          TabOrder = 0
        end
        object DBEFecha: TDBEdit
          Left = 208
          Top = 10
          Width = 140
          Height = 22
          Color = clBtnFace
          DataField = 'act_hora'
          DataSource = dtsFrm
          Enabled = False
          TabOrder = 1
        end
        object dbrgAuditor: TDBRadioGroup
          Left = 364
          Top = 0
          Width = 260
          Height = 37
          Columns = 3
          DataField = 'act_esta'
          DataSource = dtsFrm
          Enabled = False
          Items.Strings = (
            'Adicionó'
            'Modificó'
            'Temporal')
          TabOrder = 2
          Values.Strings = (
            'A'
            'M'
            'T')
        end
      end
      object PnlStatus: TPanel
        Left = 1
        Top = 409
        Width = 812
        Height = 22
        Align = alTop
        TabOrder = 2
        object Panel4: TPanel
          Left = 5
          Top = 3
          Width = 71
          Height = 17
          BevelOuter = bvLowered
          TabOrder = 0
        end
        object PD: TPanel
          Left = 80
          Top = 3
          Width = 217
          Height = 17
          BevelOuter = bvLowered
          Caption = 'Bienvenido a VorliX HCM'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          ParentFont = False
          TabOrder = 1
        end
        object pnlEmpresa: TPanel
          Left = 298
          Top = 3
          Width = 97
          Height = 17
          BevelOuter = bvLowered
          TabOrder = 2
        end
        object pnlUsuario: TPanel
          Left = 396
          Top = 3
          Width = 213
          Height = 17
          BevelOuter = bvLowered
          TabOrder = 3
        end
        object pnlPrograma: TPanel
          Left = 610
          Top = 3
          Width = 73
          Height = 17
          BevelOuter = bvLowered
          TabOrder = 4
        end
        object pnlMotor: TPanel
          Left = 685
          Top = 3
          Width = 9
          Height = 17
          BevelOuter = bvLowered
          TabOrder = 5
        end
      end
    end
  end
  object MMnFrm: TMainMenu
    Left = 24
    Top = 104
    object Archivo1: TMenuItem
      Caption = '&Archivo'
      object Imprimir3: TMenuItem
        Caption = 'Presentacion Preliminar'
      end
      object PrepararPgina1: TMenuItem
        Caption = 'Preparar Página ...'
      end
      object Imprimir1: TMenuItem
        Caption = 'Imprimir ...'
      end
      object GenerarReportes1: TMenuItem
        Caption = 'Generar Reportes'
        OnClick = GenerarReportes1Click
      end
    end
    object Edicion1: TMenuItem
      Caption = '&Edición'
      object Cortar1: TMenuItem
        Caption = 'Cortar Registro'
        Visible = False
      end
      object Copiar1: TMenuItem
        Caption = 'Copiar Registro'
        OnClick = spCopiarClick
      end
      object Pegar1: TMenuItem
        Caption = 'Pegar Registro'
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object QBE1: TMenuItem
        Caption = 'QBE'
        OnClick = QBE1Click
      end
      object Tabla1: TMenuItem
        Caption = 'Tabla'
      end
      object N6: TMenuItem
        Caption = '-'
      end
      object BorradoenGrupo1: TMenuItem
        Caption = 'Borrado en Grupo'
        object LogRegistro1: TMenuItem
          Caption = 'Log Registro'
          OnClick = LogRegistro1Click
        end
        object LogGeneral1: TMenuItem
          Caption = 'Log General'
          OnClick = LogGeneral1Click
        end
      end
      object ActualizacionenGrupo1: TMenuItem
        Caption = 'Actualizacion en Grupo'
        object LogRegistro2: TMenuItem
          Caption = 'Log Registro'
          OnClick = LogRegistro2Click
        end
        object LogGeneral2: TMenuItem
          Caption = 'Log General'
          OnClick = LogGeneral2Click
        end
      end
    end
    object Exportar1: TMenuItem
      Caption = 'E&xportar'
      object Texto1: TMenuItem
        Caption = 'Texto'
        OnClick = Texto1Click
      end
      object MnuIExportXML: TMenuItem
        Caption = 'XML'
        OnClick = MnuIExportXMLClick
      end
    end
    object Correo1: TMenuItem
      Caption = 'Herramientas'
    end
    object N1: TMenuItem
      Caption = '?'
      ShortCut = 16496
      object Ayuda1: TMenuItem
        Caption = 'Ayuda'
        ShortCut = 112
        OnClick = Ayuda1Click
      end
      object N4: TMenuItem
        Caption = '-'
      end
      object zzz1: TMenuItem
        Caption = 'Calculadora'
        ShortCut = 123
        OnClick = zzz1Click
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object AcercadeVorliX1: TMenuItem
        Caption = 'Acerca de VorliX'
        ShortCut = 16457
        OnClick = AcercadeVorliX1Click
      end
    end
    object InfoBde: TMenuItem
    end
  end
  object DCOMCnction: SDCOMConnection
    Left = 64
    Top = 104
  end
  object dtsFrm: TDataSource
    OnDataChange = dtsFrmDataChange
    Left = 104
    Top = 104
  end
  object CdsTemporal: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPTemporal'
    RemoteServer = DCOMCnction
    Left = 144
    Top = 104
  end
  object CdsTmpExpExcel: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPExpExcel'
    RemoteServer = DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 184
    Top = 104
  end
  object VDtstLgFrm: TVDatasetLog
    Enabled = True
    CloseTime = 60000
    Left = 224
    Top = 104
  end
  object CdsGnUempr: SClientDataSet
    Aggregates = <>
    CommandText = 'select * from gn_uempr where cod_usua = :P_COD_USUA'
    Params = <
      item
        DataType = ftString
        Name = 'P_COD_USUA'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnUempr'
    RemoteServer = DCOMCnction
    Left = 264
    Top = 104
  end
  object CdsGnEmpre: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsGnEmpre'
    RemoteServer = DCOMCnction
    Left = 304
    Top = 104
    object CdsGnEmpreCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object CdsGnEmpreINI_EMPR: TStringField
      FieldName = 'INI_EMPR'
      Size = 10
    end
    object CdsGnEmpreNOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      Size = 80
    end
    object CdsGnEmpreBMP_REPO: TBlobField
      FieldName = 'BMP_REPO'
    end
    object CdsGnEmpreNIT_EMPR: TFloatField
      FieldName = 'NIT_EMPR'
    end
    object CdsGnEmprePAI_EMPR: TSmallintField
      FieldName = 'PAI_EMPR'
    end
  end
  object DtsGnEmpre: TDataSource
    DataSet = CdsGnEmpre
    Left = 344
    Top = 104
  end
  object ApplicationEvents: TApplicationEvents
    Left = 384
    Top = 104
  end
  object PpMGrilla: TPopupMenu
    Left = 424
    Top = 104
    object ColorFoco1: TMenuItem
      Caption = 'Color Foco'
      OnClick = ColorFoco1Click
    end
    object DesactivarColores1: TMenuItem
      Caption = 'Desactivar Colores'
      OnClick = DesactivarColores1Click
    end
    object ColoresDefault1: TMenuItem
      Caption = 'Colores Default'
      OnClick = ColoresDefault1Click
    end
    object ColorFilaA1: TMenuItem
      Caption = 'Color Fila A'
      OnClick = ColorFilaA1Click
    end
    object ColorFilaB1: TMenuItem
      Caption = 'Color Fila B'
      OnClick = ColorFilaB1Click
    end
  end
  object PpFiltro: TPopupMenu
    OnPopup = PpFiltroPopup
    Left = 464
    Top = 104
  end
  object ColorGrilla: TColorDialog
    Left = 504
    Top = 104
  end
  object Exportar: TSaveDialog
    Title = 'VorliX - Exportar '
    Left = 544
    Top = 104
  end
end
