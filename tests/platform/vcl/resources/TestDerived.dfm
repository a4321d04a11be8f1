inherited frmDerived: TfrmDerived
  Caption = 'Derivada'
  ClientWidth = 500
  OnClose = FormClose
  inherited pnlTop: TPanel
    Height = 50
    inherited btnSave: TSpeedButton
      Hint = 'Guardar cambios'
    end
  end
  inherited pnlBody: TPanel
    object edtExtra: TEdit
      Left = 8
      Top = 88
      TabOrder = 2
    end
  end
  object imgLogo: TImage
    Picture.ResourceName = 'TINY'
    Stretch = True
  end
  object dlgSave: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Texto|*.txt'
  end
end
