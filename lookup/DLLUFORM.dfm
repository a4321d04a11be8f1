object Captura: TCaptura
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'Lista de Valores'
  ClientHeight = 409
  ClientWidth = 721
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Panel2: TPanel
    Left = 565
    Top = 50
    Width = 145
    Height = 148
    BevelOuter = bvLowered
    TabOrder = 0
    object BitBtnAceptar: TBitBtn
      Left = 26
      Top = 13
      Width = 92
      Height = 29
      Caption = 'Aceptar'
      Default = True
      Glyph.ResourceName = 'BTNACEPTAR'
      ModalResult = 1
      NumGlyphs = 2
      TabOrder = 0
      OnClick = BitBtnAceptarClick
    end
    object BitBtn2: TBitBtn
      Left = 26
      Top = 44
      Width = 92
      Height = 29
      Cancel = True
      Caption = 'Cancelar'
      Glyph.ResourceName = 'BTNCANCELAR'
      ModalResult = 2
      NumGlyphs = 2
      TabOrder = 1
    end
    object VXDBQbe1: TVXDBQbe
      Left = 26
      Top = 76
      Width = 92
      Height = 29
      Hint = 'Query By Example'
      Caption = 'Query     '
      Flat = True
      Glyph.ResourceName = 'BTNQBE'
      NumGlyphs = 2
      ParentShowHint = False
      ShowHint = True
      PermiteFiltro = False
      Refrescar = True
      SQLUpperCase = True
    end
    object BitBtn3: TBitBtn
      Left = 26
      Top = 107
      Width = 92
      Height = 29
      Caption = 'Ayuda'
      Glyph.ResourceName = 'BTNAYUDA'
      NumGlyphs = 2
      TabOrder = 2
    end
  end
  object sistemas: TPanel
    Left = 565
    Top = 199
    Width = 145
    Height = 117
    BevelOuter = bvLowered
    TabOrder = 1
    object ImgSistemas: TImage
      Left = 8
      Top = 6
      Width = 129
      Height = 40
      Picture.ResourceName = 'LOGOVORLIX'
      Stretch = True
    end
    object LblSistemas: TLabel
      Left = 8
      Top = 52
      Width = 129
      Height = 13
      Alignment = taCenter
      AutoSize = False
      Caption = 'VorliX HCM'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -11
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object LblDerechos: TLabel
      Left = 8
      Top = 67
      Width = 129
      Height = 12
      Alignment = taCenter
      AutoSize = False
      Caption = 'Gestión Humana y Nómina'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Arial'
      Font.Style = []
      ParentFont = False
    end
    object LblVersion: TLabel
      Left = 39
      Top = 83
      Width = 67
      Height = 12
      Alignment = taCenter
      Caption = 'Versión'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Arial'
      Font.Style = []
      ParentFont = False
    end
  end
  object Datos1: TDataSource
    DataSet = CdsTmp
    OnDataChange = Datos1DataChange
    Left = 40
    Top = 96
  end
  object CmbCampos: TVxCmbCodigo
    Left = 13
    Top = 23
    Width = 190
    Height = 21
    DropDownCount = 15
    ItemHeight = 13
    TabOrder = 2
    Text = 'CmbCampos'
    OnClick = CmbCamposClick
  end
  object Label3: TLabel
    Left = 13
    Top = 7
    Width = 33
    Height = 13
    Caption = 'Campo'
  end
  object edtBusqueda: TEdit
    Left = 203
    Top = 23
    Width = 356
    Height = 21
    TabOrder = 3
    Text = 'edtBusqueda'
    OnChange = edtBusquedaChange
    OnKeyPress = edtBusquedaKeyPress
  end
  object Label4: TLabel
    Left = 203
    Top = 7
    Width = 106
    Height = 13
    Caption = 'Busqueda Incremental'
  end
  object edtValor: TEdit
    Left = 560
    Top = 23
    Width = 121
    Height = 21
    TabOrder = 4
    Text = 'edtValor'
  end
  object Label5: TLabel
    Left = 560
    Top = 7
    Width = 93
    Height = 13
    Caption = 'Busqueda por Valor'
  end
  object SpeedButton1: TSpeedButton
    Left = 681
    Top = 19
    Width = 28
    Height = 28
    Flat = True
    Glyph.ResourceName = 'BTNBUSCAR'
    NumGlyphs = 2
    OnClick = SpeedButton1Click
  end
  object CdsTmp: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPTemporal'
    StoreDefs = True
    AfterOpen = CdsTmpAfterOpen
    Company = 0
    SAuditFields = False
    Left = 80
    Top = 96
  end
  object VNavegador1: TVNavegador
    Left = 291
    Top = 378
    Width = 268
    Height = 28
    DataSource = Datos1
    VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast]
    Flat = True
    TabOrder = 5
  end
  object DBGrid1: TVorlixDBgrid
    Left = 13
    Top = 50
    Width = 546
    Height = 327
    DataSource = Datos1
    DefaultDrawing = False
    Options = [dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit]
    TabOrder = 6
    TitleFont.Charset = DEFAULT_CHARSET
    TitleFont.Color = clWindowText
    TitleFont.Height = -11
    TitleFont.Name = 'MS Sans Serif'
    TitleFont.Style = []
    OnDblClick = DBGrid1DblClick
    ColorFilaA = clWhite
    ColorFilaB = clInfoBk
    ColorFoco = clHighlight
  end
end
