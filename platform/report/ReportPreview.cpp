/*
 * Keeps the current page index within the prepared pages, and passes printing and exporting on to
 * the report when its preview options offer the matching button.
 */
#include "platform/report/ReportPreview.h"

#include <algorithm>

TReportPreviewForm::TReportPreviewForm(TComponent* owner, TReport& report)
    : TForm(owner), report_(report), zoom_(report.PreviewOptions().Zoom()) {
    SetName("ReportPreview");
    SetCaption("Preview");
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(800);
    SetClientHeight(600);
}

// Without pages the upper bound becomes 0 instead of -1, so the clamp range stays valid.
void TReportPreviewForm::SetPageIndex(int index) { pageIndex_ = std::clamp(index, 0, std::max(0, PageCount() - 1)); }

const PreparedPage& TReportPreviewForm::CurrentPage() const { return Prepared().pages.at(static_cast<std::size_t>(pageIndex_)); }

bool TReportPreviewForm::PrintButton() { return offers(TPreviewButton::pbPrint) && report_.Print(); }

bool TReportPreviewForm::ExportButton(TReportExportFilter& filter) {
    return offers(TPreviewButton::pbExport) && report_.Export(filter);
}
