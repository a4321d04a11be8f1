#pragma once

#include "platform/report/ReportExportFilter.h"

// The PDF export: one PDF page per prepared page, texts in the standard
// Helvetica faces (Latin-1; other characters become '?'), frames, lines
// and, with Background, fills. Pictures are not written.
class TReportPDFExport : public TReportExportFilter {
public:
    explicit TReportPDFExport(TComponent* owner) : TReportExportFilter(owner) {}

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Subject() const { return subject_; }
    void SetSubject(const std::string& subject) { subject_ = subject; }
    bool Background() const { return background_; }
    void SetBackground(bool background) { background_ = background; }

protected:
    std::string DialogFilter() const override { return "PDF (*.pdf)|*.pdf"; }
    std::string DefaultExtension() const override { return "pdf"; }
    void Write(const std::filesystem::path& file, const PreparedReport& report) override;

private:
    std::string title_, subject_;
    bool background_ = false;
};

void RegisterPdfExportClasses(class ClassRegistry& registry);
