#pragma once

#include "platform/report/ReportExportFilter.h"

// The spreadsheet export (.xlsx, written with libxlsxwriter). The full
// layout goes to one sheet, pages one below the other: the edges of all
// objects make the grid of rows and columns, each text fills the cell at
// its top-left corner, merged over the cells it covers when no other text
// is there, with its font, alignment, frame and (with Background) fill.
// Numbers are written as numbers in their display format unless AsText.
class TReportXLSExport : public TReportExportFilter {
public:
    explicit TReportXLSExport(TComponent* owner) : TReportExportFilter(owner) {}

    bool AsText() const { return asText_; }
    void SetAsText(bool asText) { asText_ = asText; }
    bool Background() const { return background_; }
    void SetBackground(bool background) { background_ = background; }
    // Page breaks of the sheet where the report's pages end.
    bool PageBreaks() const { return pageBreaks_; }
    void SetPageBreaks(bool pageBreaks) { pageBreaks_ = pageBreaks; }
    // Without them, grid rows that hold no text are left out.
    bool EmptyLines() const { return emptyLines_; }
    void SetEmptyLines(bool emptyLines) { emptyLines_ = emptyLines; }
    // Either leaves out the objects of page headers and footers.
    bool DataOnly() const { return dataOnly_; }
    void SetDataOnly(bool dataOnly) { dataOnly_ = dataOnly; }
    bool SuppressPageHeadersFooters() const { return suppressPageBands_; }
    void SetSuppressPageHeadersFooters(bool suppress) { suppressPageBands_ = suppress; }

protected:
    std::string DialogFilter() const override { return "Excel (*.xlsx)|*.xlsx"; }
    std::string DefaultExtension() const override { return "xlsx"; }
    void Write(const std::filesystem::path& file, const PreparedReport& report) override;

private:
    bool asText_ = false;
    bool background_ = true;
    bool pageBreaks_ = true;
    bool emptyLines_ = true;
    bool dataOnly_ = false;
    bool suppressPageBands_ = false;
};

void RegisterXlsExportClasses(class ClassRegistry& registry);
