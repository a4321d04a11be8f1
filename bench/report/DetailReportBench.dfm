object DetailReportBench: TDataModule
  object Rows: TClientDataSet
    object RowsCOD_EMPO: TSmallintField
      FieldName = 'COD_EMPO'
    end
    object RowsCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object RowsCOD_EMPD: TSmallintField
      FieldName = 'COD_EMPD'
    end
    object RowsNOM_EMPD: TStringField
      FieldName = 'NOM_EMPD'
      Size = 40
    end
    object RowsCOD_CCOS: TSmallintField
      FieldName = 'COD_CCOS'
    end
    object RowsNOM_CCOS: TStringField
      FieldName = 'NOM_CCOS'
      Size = 40
    end
    object RowsCOD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      Size = 20
    end
    object RowsNOM_CUEN: TStringField
      FieldName = 'NOM_CUEN'
      Size = 40
    end
    object RowsCOD_CONC: TSmallintField
      FieldName = 'COD_CONC'
    end
    object RowsNOM_CONC: TStringField
      FieldName = 'NOM_CONC'
      Size = 40
    end
    object RowsFEC_PROC: TDateTimeField
      FieldName = 'FEC_PROC'
    end
    object RowsPOR_DIST: TFloatField
      FieldName = 'POR_DIST'
    end
    object RowsVAL_TRAN: TFloatField
      FieldName = 'VAL_TRAN'
    end
  end
  object DtsRows: TReportDBDataSet
    DataSet = Rows
    UserName = 'H'
  end
  object Detail: TReport
    DataSets.Strings = (
      'DtsRows')
    object DetailPage: TReportPage
      PaperWidth = 330
      PaperHeight = 216
      object DetailHeader: TReportPageHeader
        Height = 25
        object DetailPageNumber: TReportMemo
          Left = 280
          Width = 26
          Height = 4
          Memo.Strings = (
            'Página: [PAGE#]')
        end
      end
      object DetailCompany: TReportGroupHeader
        Height = 13
        Condition = 'H."COD_EMPO"'
        KeepTogether = True
        object DetailCompanyText: TReportMemo
          Width = 196
          Height = 5
          Memo.Strings = (
            '[H."COD_EMPO"]')
        end
      end
      object DetailEmployee: TReportGroupHeader
        Height = 26
        Condition = 'H."COD_EMPL"'
        KeepTogether = True
        object DetailEmployeeText: TReportMemo
          Width = 31
          Height = 4
          Memo.Strings = (
            '[H."COD_EMPL"]')
        end
      end
      object DetailRow: TReportMasterData
        Height = 4
        Stretched = True
        DataSet = DtsRows
        object DetailShade: TReportMemo
          Width = 310
          Height = 4
          StretchMode = smMaxHeight
          HighlightCondition = '<line#>mod 2'
          HighlightColor = 15329769
        end
        object DetailCOD_EMPD: TReportMemo
          Left = 0
          Width = 60
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."COD_EMPD"] - [H."NOM_EMPD"]')
        end
        object DetailCOD_CCOS: TReportMemo
          Left = 60
          Width = 60
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."COD_CCOS"] - [H."NOM_CCOS"]')
        end
        object DetailCOD_CUEN: TReportMemo
          Left = 120
          Width = 60
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."COD_CUEN"] - [H."NOM_CUEN"]')
        end
        object DetailCOD_CONC: TReportMemo
          Left = 180
          Width = 60
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."COD_CONC"] - [H."NOM_CONC"]')
        end
        object DetailFEC_PROC: TReportMemo
          Left = 240
          Width = 20
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."FEC_PROC"]')
        end
        object DetailPOR_DIST: TReportMemo
          Left = 260
          Width = 20
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."POR_DIST"]')
        end
        object DetailVAL_TRAN: TReportMemo
          Left = 280
          Width = 30
          Height = 4
          Font.Size = 7
          StretchMode = smMaxHeight
          Memo.Strings = (
            '[H."VAL_TRAN"]')
        end
      end
      object DetailEmployeeTotal: TReportGroupFooter
        Height = 5
        object DetailEmployeeTotalText: TReportMemo
          Left = 280
          Width = 30
          Height = 4
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[SUM(<H."VAL_TRAN">)]')
        end
      end
      object DetailCompanyTotal: TReportGroupFooter
        Height = 6
        object DetailCompanyTotalText: TReportMemo
          Left = 280
          Width = 30
          Height = 4
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[SUM(<H."VAL_TRAN">)]')
        end
      end
      object DetailFooter: TReportPageFooter
        Height = 4
        object DetailFooterText: TReportMemo
          Width = 40
          Height = 4
          Memo.Strings = (
            'VorliX')
        end
      end
    end
  end
  object CrossTab: TReport
    DataSets.Strings = (
      'DtsRows')
    object CrossTabPage: TReportPage
      Orientation = poLandscape
      PaperWidth = 2000
      PaperHeight = 216
      object CrossTabBand: TReportMasterData
        Height = 20
        DataSet = DtsRows
        object CrossTabTable: TReportCrossTab
          DataSet = DtsRows
          RowFields.Strings = (
            'COD_CUEN'
            'COD_EMPL')
          ColumnFields.Strings = (
            'NOM_EMPD'
            'NOM_CCOS')
          RowTitles.Strings = (
            'CUENTA'
            'EMPLEADO')
          RowSubtotalLevels.Strings = (
            '0')
          ColumnSubtotalLevels.Strings = (
            '0')
          CellField = 'VAL_TRAN'
          CellFormat = '%2.2m'
          CornerText = 'VAL_TRAN'
          ColumnCornerText = 'DATOS'
          SubtotalColor = 15790320
          GrandTotalColor = 14211288
          HeadingColor = 14211288
        end
      end
    end
  end
  object XlsExport: TReportXLSExport
    ShowDialog = False
    PageBreaks = False
  end
  object PdfExport: TReportPDFExport
    ShowDialog = False
    Title = 'Detalle'
  end
end
