object frmBase: TfrmBase
  Left = 0
  Top = 0
  BorderStyle = bsNone
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = 'Base'
  ClientHeight = 300
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'Arial'
  Font.Style = []
  KeyPreview = True
  Menu = mnuMain
  OldCreateOrder = False
  Visible = True
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 14
  object pnlTop: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 40
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 1
    object btnSave: TSpeedButton
      Left = 3
      Top = 4
      Width = 28
      Height = 28
      Hint = 'Guardar'
      Flat = True
      Glyph.Data = {
        4E000000424D4E00000000000000360000002800000002000000030000000100
        18000000000018000000130B0000130B000000000000000000000000FF0000FF
        00000000FF0000FF00000000FF0000FF0000
      }
      NumGlyphs = 2
      ParentShowHint = False
      ShowHint = True
      OnClick = btnSaveClick
      OnMouseEnter = ObjectMouseEnter
    end
  end
  object pnlBody: TPanel
    Left = 0
    Top = 40
    Width = 400
    Height = 260
    Align = alClient
    Color = $00FBFBFB
    ParentColor = False
    TabOrder = 0
    object lblName: TLabel
      Left = 8
      Top = 8
      Caption = 'Nombre'
      FocusControl = edtName
      Font.Style = [fsBold, fsItalic]
    end
    object edtName: TEdit
      Left = 8
      Top = 24
      MaxLength = 8
      TabOrder = 1
      Text = 'Jos'#233
    end
    object edtCode: TEdit
      Left = 8
      Top = 56
      CharCase = ecUpperCase
      TabOrder = 0
    end
  end
  object stbStatus: TStatusBar
    Panels = <
      item
        Text = 'uno'
        Width = 50
      end
      item
        Bevel = pbRaised
        Width = 80
      end>
  end
  object rdgKind: TRadioGroup
    Items.Strings = (
      'Adici'#243'n'
      'Modific'#243)
    ItemIndex = -1
    Columns = 3
  end
  object mnuMain: TMainMenu
    Left = 10
    Top = 10
    object mniFile: TMenuItem
      Caption = '&Archivo'
      object mniPrint: TMenuItem
        Caption = 'Imprimir ...'
        ShortCut = 16464
        OnClick = mniPrintClick
      end
    end
  end
  object memNotes: TMemo
    Lines.Strings = (
      'line one' +
        ' continued'
      'it''s two')
  end
end
