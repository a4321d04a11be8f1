object frmIcons: TForm
  object imlIcons: TImageList
    Width = 24
    Height = 24
  end
end
