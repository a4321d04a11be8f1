#pragma once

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
    const TPreviewButtons& Buttons() const { return report_.PreviewOptions().Buttons(); }

    // The print and export buttons; false when the report does not offer
    // them or the user cancelled.
    bool PrintButton();
    bool ExportButton(TReportExportFilter& filter);

private:
    bool offers(TPreviewButton button) const { return Buttons().count(button) > 0; }

    TReport& report_;
    int pageIndex_ = 0;
    double zoom_;
};
