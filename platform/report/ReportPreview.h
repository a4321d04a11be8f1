#pragma once

#include <functional>
#include <vector>

#include "platform/report/Report.h"
#include "platform/vcl/Form.h"

// The preview window of a prepared report, built in code and shown
// modally; a person (or a test's scripted answer) pages through it, prints
// or exports through its buttons, and closes it. Only the buttons the
// report's preview options offer act.
class TReportPreviewForm : public TForm {
public:
    TReportPreviewForm(TComponent* owner, TReport& report);

    const PreparedReport& Prepared() const { return report_.Prepared(); }
    int PageCount() const { return static_cast<int>(Prepared().pages.size()); }
    // 0-based; kept within the pages.
    int PageIndex() const { return pageIndex_; }
    void SetPageIndex(int index);
    const PreparedPage& CurrentPage() const;
    double Zoom() const { return zoom_; }
    // Kept between a tenth and eight times the page's size.
    void SetZoom(double zoom);
    const TPreviewButtons& Buttons() const { return report_.PreviewOptions().Buttons(); }
    bool Offers(TPreviewButton button) const { return Buttons().count(button) > 0; }
    // The export filters among the report owner's components, in their order.
    std::vector<TReportExportFilter*> ExportFilters() const;

    // The print and export buttons; false when the report does not offer
    // them or the user cancelled.
    bool PrintButton();
    bool ExportButton(TReportExportFilter& filter);

private:
    TReport& report_;
    int pageIndex_ = 0;
    double zoom_;
};

// A windowing view shows the preview in a window of its own (the Qt view:
// the pages drawn, with their navigation, zoom, print and export buttons)
// and returns when it closes; false when it cannot (no window system is
// running), and the form is then shown modally through the interaction.
using ReportPreviewShower = std::function<bool(TReportPreviewForm&)>;
void SetReportPreviewShower(ReportPreviewShower shower);
const ReportPreviewShower& CurrentReportPreviewShower();
