#pragma once

#include "platform/report/ReportExportFilter.h"

// The PDF export: one PDF page per prepared page, drawn by the page
// painter (ReportPagePainter.h) with the installed faces embedded, so any
// text and picture of the pages is in the file.
class TReportPDFExport : public TReportExportFilter {
public:
    explicit TReportPDFExport(TComponent* owner) : TReportExportFilter(owner) {}

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

protected:
    std::string DialogFilter() const override { return "PDF (*.pdf)|*.pdf"; }
    std::string DefaultExtension() const override { return "pdf"; }
    void Write(const std::filesystem::path& file, const PreparedReport& report) override;

private:
    std::string title_;
};

void RegisterPdfExportClasses(class ClassRegistry& registry);
