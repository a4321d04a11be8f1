object ReportFixture: TReportFixture
  object Rows: TClientDataSet
    object RowsEMPRESA: TSmallintField
      FieldName = 'EMPRESA'
    end
    object RowsEMPLEADO: TStringField
      FieldName = 'EMPLEADO'
      Size = 20
    end
    object RowsDESTINO: TStringField
      FieldName = 'DESTINO'
      Size = 5
    end
    object RowsCENTRO: TStringField
      FieldName = 'CENTRO'
      Size = 5
    end
    object RowsVALOR: TFloatField
      FieldName = 'VALOR'
    end
  end
  object DtsRows: TReportDBDataSet
    DataSet = Rows
    UserName = 'T'
  end
  object RptDetalle: TReport
    DataSets.Strings = (
      'DtsRows')
    Variables.Strings = (
      ' Globales'
      'gStUsuario'
      'gSinRespuesta')
    OnGetValue = RptGetValue
    PrintOptions.ShowDialog = False
    PreviewOptions.Buttons = [pbPrint, pbExport, pbNavigator]
    object PagDetalle: TReportPage
      Orientation = poLandscape
      PaperWidth = 100
      PaperHeight = 60
      LeftMargin = 5
      RightMargin = 5
      TopMargin = 5
      BottomMargin = 5
      object CabPagina: TReportPageHeader
        Height = 5
        object MemPagina: TReportMemo
          Width = 40
          Height = 5
          Memo.Strings = (
            'Página [PAGE#]')
        end
      end
      object GrpEmpresa: TReportGroupHeader
        Height = 5
        Condition = 'T."EMPRESA"'
        object MemEmpresa: TReportMemo
          Width = 40
          Height = 5
          Memo.Strings = (
            'Empresa [T."EMPRESA"]')
        end
      end
      object GrpEmpleado: TReportGroupHeader
        Height = 5
        Condition = 'T."EMPLEADO"'
        object MemEmpleado: TReportMemo
          Width = 40
          Height = 5
          Memo.Strings = (
            'Empleado [T."EMPLEADO"]')
        end
      end
      object Detalle: TReportMasterData
        Height = 5
        DataSet = DtsRows
        object MemFondo: TReportMemo
          Width = 90
          Height = 5
          HighlightCondition = '<line#> mod 2'
          HighlightColor = 15329769
        end
        object MemValor: TReportMemo
          Left = 50
          Width = 40
          Height = 5
          HAlign = haRight
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[T."VALOR"]')
        end
      end
      object PieEmpleado: TReportGroupFooter
        Height = 5
        object MemTotalEmpleado: TReportMemo
          Left = 50
          Width = 40
          Height = 5
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[SUM(<T."VALOR">)]')
        end
      end
      object PieEmpresa: TReportGroupFooter
        Height = 5
        object MemTotalEmpresa: TReportMemo
          Left = 50
          Width = 40
          Height = 5
          DisplayFormat = '%2.2m'
          Memo.Strings = (
            '[SUM(<T."VALOR">)]')
        end
      end
      object PiePagina: TReportPageFooter
        Height = 5
        object MemUsuario: TReportMemo
          Width = 60
          Height = 5
          Memo.Strings = (
            'Usuario: [gStUsuario]')
        end
      end
    end
  end
  object RptCruce: TReport
    DataSets.Strings = (
      'DtsRows')
    object PagCruce: TReportPage
      PaperWidth = 300
      PaperHeight = 200
      object CabCruce: TReportPageHeader
        Height = 8
        object MemTitulo: TReportMemo
          Width = 100
          Height = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'DISTRIBUCIÓN')
        end
      end
      object DatCruce: TReportMasterData
        Height = 20
        DataSet = DtsRows
        object CruCruce: TReportCrossTab
          DataSet = DtsRows
          RowFields.Strings = (
            'EMPRESA'
            'EMPLEADO')
          ColumnFields.Strings = (
            'DESTINO'
            'CENTRO')
          RowTitles.Strings = (
            'EMPRESA'
            'EMPLEADO')
          RowSubtotalLevels.Strings = (
            '0')
          ColumnSubtotalLevels.Strings = (
            '0')
          CellField = 'VALOR'
          CellFormat = '%2.2m'
          CornerText = 'VALOR'
          ColumnCornerText = 'DATOS'
          SubtotalText = 'Total'
          RowGrandTotalText = 'TOTAL GENERAL'
          ColumnGrandTotalText = 'TOTAL'
          SubtotalColor = 15790320
          GrandTotalColor = 14211288
          HeadingColor = 14211288
        end
      end
    end
  end
  object XlsExport: TReportXLSExport
    OverwritePrompt = False
    OpenAfterExport = True
    PageBreaks = False
  end
  object PdfExport: TReportPDFExport
    Title = 'Distribución'
    Subject = 'Prueba'
  end
end
