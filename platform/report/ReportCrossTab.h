#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/report/ReportObjects.h"

// One cell of a laid-out cross-tab row; places in millimetres from the
// cross-tab's left edge. A heading that spans several rows is one piece per
// row: the first holds the text, the frame closes only above the first
// piece and below the last.
struct CrossTabCell {
    double left = 0;
    double width = 0;
    std::string text;
    std::optional<double> number;
    bool bold = false;
    TColor fill = clNone;
    THAlign align = THAlign::haCenter;
    TFrameLines frame;
};

struct CrossTabLayout {
    double rowHeight = 0;
    std::vector<std::vector<CrossTabCell>> rows;  // heading rows first
    std::size_t headingRows = 0;
};

// A cross-tab over every row of its dataset: row headings from RowFields
// and column headings from ColumnFields, each level in ascending order of
// its texts; cells sum CellField. Subtotals follow the groups of the
// levels listed in RowSubtotalLevels and ColumnSubtotalLevels (0 the
// outermost; the innermost level has none); a grand total row and column
// close the table. Headings are centred, cells right-aligned and formatted
// with CellFormat; every cell is framed.
class TReportCrossTab : public TReportView {
public:
    explicit TReportCrossTab(TComponent* owner);

    TReportDBDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TReportDBDataSet* dataSet);
    TStringList& RowFields() { return rowFields_; }
    TStringList& ColumnFields() { return columnFields_; }
    TStringList& RowTitles() { return rowTitles_; }
    TStringList& RowSubtotalLevels() { return rowSubtotalLevels_; }
    TStringList& ColumnSubtotalLevels() { return columnSubtotalLevels_; }
    void SetCellField(const std::string& field) { cellField_ = field; }
    const std::string& CellFormat() const { return cellFormat_; }
    void SetCellFormat(const std::string& format) { cellFormat_ = format; }
    // Above the row headings, and above the column headings.
    void SetCornerText(const std::string& text) { cornerText_ = text; }
    void SetColumnCornerText(const std::string& text) { columnCornerText_ = text; }
    void SetSubtotalText(const std::string& text) { subtotalText_ = text; }
    void SetRowGrandTotalText(const std::string& text) { rowGrandTotalText_ = text; }
    void SetColumnGrandTotalText(const std::string& text) { columnGrandTotalText_ = text; }
    void SetSubtotalColor(TColor color) { subtotalColor_ = color; }
    void SetGrandTotalColor(TColor color) { grandTotalColor_ = color; }
    // The fill of the row titles, the column corner and the outermost headings.
    void SetHeadingColor(TColor color) { headingColor_ = color; }
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    // Reads every row of the dataset (opening it when closed) and lays out the table.
    CrossTabLayout Build() const;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class CrossTabBuilder;

    TReportDBDataSet* dataSet_ = nullptr;
    TStringList rowFields_, columnFields_, rowTitles_, rowSubtotalLevels_, columnSubtotalLevels_;
    std::string cellField_, cellFormat_, cornerText_, columnCornerText_;
    std::string subtotalText_ = "Total", rowGrandTotalText_ = "Total", columnGrandTotalText_ = "Total";
    TColor subtotalColor_ = clNone, grandTotalColor_ = clNone, headingColor_ = clNone;
    TFont font_;
};

void RegisterCrossTabClasses(class ClassRegistry& registry);
