/*
 * Holds the page and zoom a preview is at and passes its print and export buttons on to the
 * report, once the preview options are seen to offer them. It also keeps the function that shows
 * the form in a window, one for the process, replaced by each call that sets it.
 */
#include "platform/report/ReportPreview.h"

#include <algorithm>

#include "platform/report/ReportExportFilter.h"

namespace {

ReportPreviewShower& shower() {
    static ReportPreviewShower installed;
    return installed;
}

}  // namespace

void SetReportPreviewShower(ReportPreviewShower installed) { shower() = std::move(installed); }

const ReportPreviewShower& CurrentReportPreviewShower() { return shower(); }

TReportPreviewForm::TReportPreviewForm(TComponent* owner, TReport& report)
    : TForm(owner), report_(report), zoom_(report.PreviewOptions().Zoom()) {
    SetName("ReportPreview");
    SetCaption("Preview");
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(800);
    SetClientHeight(600);
}

// Index 5 of 3 pages becomes 2. The inner max keeps the upper bound at 0 when there are no pages,
// as std::clamp needs low <= high; CurrentPage then throws from at().
void TReportPreviewForm::SetPageIndex(int index) { pageIndex_ = std::clamp(index, 0, std::max(0, PageCount() - 1)); }

const PreparedPage& TReportPreviewForm::CurrentPage() const { return Prepared().pages.at(static_cast<std::size_t>(pageIndex_)); }

void TReportPreviewForm::SetZoom(double zoom) { zoom_ = std::clamp(zoom, 0.1, 8.0); }

std::vector<TReportExportFilter*> TReportPreviewForm::ExportFilters() const {
    std::vector<TReportExportFilter*> filters;
    for (int i = 0; report_.Owner() && i < report_.Owner()->ComponentCount(); ++i)
        if (auto* filter = dynamic_cast<TReportExportFilter*>(report_.Owner()->Components(i))) filters.push_back(filter);
    return filters;
}

bool TReportPreviewForm::PrintButton() { return Offers(TPreviewButton::pbPrint) && report_.Print(); }

bool TReportPreviewForm::ExportButton(TReportExportFilter& filter) {
    return Offers(TPreviewButton::pbExport) && report_.Export(filter);
}
