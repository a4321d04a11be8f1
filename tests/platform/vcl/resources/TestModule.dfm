object dmTest: TdmTest
  OldCreateOrder = False
  OnCreate = ModuleCreate
  OnDestroy = ModuleDestroy
  Height = 150
  Width = 215
  object mnuOptions: TPopupMenu
    Left = 16
    Top = 8
    object mniOne: TMenuItem
      Caption = 'Uno'
    end
  end
end
