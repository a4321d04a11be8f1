object FrmTipRepo: TFrmTipRepo
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Tipo de Reporte'
  ClientHeight = 145
  ClientWidth = 382
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object RdgTipRepo: TRadioGroup
    Left = 6
    Top = 8
    Width = 370
    Height = 97
    Caption = ' Tipo de Reporte '
    Items.Strings = (
      'Presentación Preliminar'
      'Exportar a Excel')
    TabOrder = 0
    OnClick = RdgTipRepoClick
  end
  object BitBtnAceptar: TBitBtn
    Left = 154
    Top = 112
    Width = 75
    Height = 25
    Caption = '&Aceptar'
    Glyph.ResourceName = 'BTNACEPTAR'
    NumGlyphs = 2
    TabOrder = 2
    OnClick = BitBtnAceptarClick
  end
  object GrbFecPeri: TGroupBox
    Left = 152
    Top = 24
    Width = 217
    Height = 73
    Caption = ' Periodo del Reporte '
    TabOrder = 1
    Visible = False
    object Label1: TLabel
      Left = 8
      Top = 24
      Width = 60
      Height = 13
      Caption = 'Fecha Inicial'
    end
    object Label2: TLabel
      Left = 112
      Top = 24
      Width = 55
      Height = 13
      Caption = 'Fecha Final'
    end
    object VxFecInic: TVxFecha
      Left = 81
      Top = 40
      Width = 22
      Height = 22
      Flat = True
      Glyph.ResourceName = 'FECHA'
      NumGlyphs = 2
      OnClick = VxFecInicClick
      OnMouseDown = VxFecInicMouseDown
    end
    object EdtFecInic: TEdit
      Left = 8
      Top = 40
      Width = 73
      Height = 21
      TabOrder = 0
      OnExit = EdtFecInicExit
    end
    object VxFecFina: TVxFecha
      Left = 185
      Top = 40
      Width = 22
      Height = 22
      Flat = True
      Glyph.ResourceName = 'FECHA'
      NumGlyphs = 2
      OnClick = VxFecFinaClick
      OnMouseDown = VxFecFinaMouseDown
    end
    object EdtFecFina: TEdit
      Left = 112
      Top = 40
      Width = 73
      Height = 21
      TabOrder = 1
      OnExit = EdtFecInicExit
    end
  end
end
