object dmReferences: TDataModule
  object mnuShared: TPopupMenu
    Images = frmIcons.imlIcons
  end
end
