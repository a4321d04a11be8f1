#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/report/PreparedReport.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Variant.h"

class TReportDBDataSet;
class TReportExportFilter;
class TReportPage;

// Asked for the value of a declared variable that a text uses; the handler
// writes the value or leaves it untouched (then the variable is empty).
using TReportGetValueEvent = std::function<void(const std::string& VarName, Variant& Value)>;

enum class TPreviewButton {
    pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator,
    pbExportQuick
};
using TPreviewButtons = std::set<TPreviewButton>;

class TReportPreviewOptions : public TPersistent {
public:
    const TPreviewButtons& Buttons() const { return buttons_; }
    void SetButtons(const TPreviewButtons& buttons) { buttons_ = buttons; }
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom) { zoom_ = zoom; }
    bool AllowEdit() const { return allowEdit_; }
    void SetAllowEdit(bool allow) { allowEdit_ = allow; }

private:
    TPreviewButtons buttons_{TPreviewButton::pbPrint, TPreviewButton::pbExport, TPreviewButton::pbZoom,
                             TPreviewButton::pbNavigator};
    double zoom_ = 1;
    bool allowEdit_ = false;
};

class TReportPrintOptions : public TPersistent {
public:
    // Printing first asks the print dialog (the interaction's printer set-up).
    bool ShowDialog() const { return showDialog_; }
    void SetShowDialog(bool show) { showDialog_ = show; }
    const std::string& Printer() const { return printer_; }
    void SetPrinter(const std::string& printer) { printer_ = printer; }

private:
    bool showDialog_ = true;
    std::string printer_ = "Default";
};

// A report: its pages (TReportPage components whose parent it is), the
// report datasets its texts read, its declared variables and the event
// that answers them. PrepareReport lays the pages out; the prepared result
// is previewed, printed or exported.
class TReport : public TComponent {
public:
    explicit TReport(TComponent* owner) : TComponent(owner) {}
    ~TReport() override;

    // Names of report datasets of the report's owner.
    TStringList& DataSets() { return dataSets_; }
    // Declared variable names; a line that begins with a blank names a group of variables.
    TStringList& Variables() { return variables_; }
    const TReportGetValueEvent& OnGetValue() const { return onGetValue_; }
    void SetOnGetValue(TReportGetValueEvent handler) { onGetValue_ = std::move(handler); }
    TReportPreviewOptions& PreviewOptions() { return previewOptions_; }
    TReportPrintOptions& PrintOptions() { return printOptions_; }

    std::vector<TReportPage*> Pages() const;
    // The report dataset of that user name (without regard to case); null when the report has none.
    TReportDBDataSet* FindDataSet(const std::string& userName) const;
    bool IsVariable(const std::string& name) const;

    // Lays out the pages from the datasets' rows; with `clearLastReport`
    // the earlier result goes first, otherwise the new pages follow it.
    // True when there is at least one page.
    bool PrepareReport(bool clearLastReport = true);
    const PreparedReport& Prepared() const { return prepared_; }
    // Shows the prepared pages in the preview window and returns when it closes.
    void ShowPreparedReport();
    // Prepares and shows.
    void ShowReport();
    // Prints the prepared pages where the printer set-up chose, else on the
    // printer of the print options (the system's default for "Default");
    // false when the print dialog was cancelled or there is nowhere to print
    // (a message says so).
    bool Print();
    // Exports the prepared pages through the filter; false when it was cancelled.
    bool Export(TReportExportFilter& filter);

private:
    TStringList dataSets_;
    TStringList variables_;
    TReportGetValueEvent onGetValue_;
    TReportPreviewOptions previewOptions_;
    TReportPrintOptions printOptions_;
    PreparedReport prepared_;
};
