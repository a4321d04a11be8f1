/*
 * Turns a report component into prepared pages and passes them on to preview, print or export.
 * PrepareReport has BuildReportPages do the layout and stores the pages in prepared_, and the
 * other outputs read that stored result without laying anything out again, so preparation must
 * come first. During layout the builder calls back into Pages, FindDataSet and IsVariable to find
 * the report's parts by owner, name and declaration. The end of the code registers the report
 * classes and their properties by name.
 */
#include "platform/report/Report.h"

#include "platform/db/DataSet.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportCrossTab.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportObjects.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportPrinter.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Interaction.h"
#include "platform/vcl/PropertyKinds.h"

TReport::~TReport() = default;

// Pages come in the order of the owner's component list, which is also the order they are laid out
// in. The owner may hold several reports, so the parent test keeps out the pages of the others;
// without an owner the result is empty.
std::vector<TReportPage*> TReport::Pages() const {
    std::vector<TReportPage*> pages;
    for (int i = 0; Owner() && i < Owner()->ComponentCount(); ++i)
        if (auto* page = dynamic_cast<TReportPage*>(Owner()->Components(i)); page && page->GetParentComponent() == this)
            pages.push_back(page);
    return pages;
}

// The list holds component names while the search is by user name, so each entry is resolved
// through the owner first. An entry that resolves to no report dataset throws when the search
// reaches it, even if a later entry would match; a match before it returns first.
TReportDBDataSet* TReport::FindDataSet(const std::string& userName) const {
    for (const std::string& name : dataSets_) {
        auto* dataSet = Owner() ? dynamic_cast<TReportDBDataSet*>(Owner()->FindComponent(name)) : nullptr;
        if (!dataSet) throw EReportError("The report dataset " + name + " of " + Name() + " was not found");
        if (SameText(dataSet->UserName(), userName)) return dataSet;
    }
    return nullptr;
}

bool TReport::IsVariable(const std::string& name) const {
    // Group lines start with a blank and are passed over, as are empty lines, so a group's name
    // does not count as a variable.
    for (const std::string& line : variables_)
        if (!line.empty() && line.front() != ' ' && SameText(line, name)) return true;
    return false;
}

bool TReport::PrepareReport(bool clearLastReport) {
    // The old pages go before the layout runs, so if the layout throws, the report is left with no
    // pages. When pages are appended instead, PAGE# in the new ones starts again at 1, since the
    // builder counts its own pages.
    if (clearLastReport) prepared_.pages.clear();
    prepared_.name = Name();
    for (PreparedPage& page : BuildReportPages(*this)) prepared_.pages.push_back(std::move(page));
    return !prepared_.pages.empty();
}

void TReport::ShowPreparedReport() {
    TReportPreviewForm* preview = new TReportPreviewForm(nullptr, *this);
    try {
        const ReportPreviewShower& shower = CurrentReportPreviewShower();
        // A shower that returns true has already shown the preview; with none set, or one that
        // returns false, the form runs modally here. The form is freed right afterwards, so a
        // shower must be done with it when it returns.
        if (!shower || !shower(*preview)) preview->ShowModal();
    } catch (...) {
        preview->Free();
        throw;
    }
    preview->Free();
}

void TReport::ShowReport() {
    if (PrepareReport()) ShowPreparedReport();
}

namespace {

const char* const kNoPrinter =
    "No hay ninguna impresora instalada en el sistema. Instale una impresora (CUPS) o exporte el reporte a un "
    "archivo PDF.";

}  // namespace

bool TReport::Print() {
    // Cancelling ends here, before a printer is looked up, so no message appears. With ShowDialog
    // off the set-up is skipped.
    if (printOptions_.ShowDialog() && !CurrentInteraction().PrinterSetup()) return false;
    const ReportPrintTarget target = ReportPrintTargetFor(printOptions_.Printer());
    if (target.Empty()) {
        CurrentInteraction().MessageDialog(kNoPrinter, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, 0);
        return false;
    }
    PrintReportPages(prepared_, target);
    return true;
}

bool TReport::Export(TReportExportFilter& filter) { return filter.Execute(prepared_); }

namespace {

void registerReport(ClassRegistry& registry) {
    ClassInfo& report = registry.Register<TReport, TComponent>("TReport");
    StringsProperty(report, "DataSets", &TReport::DataSets);
    StringsProperty(report, "Variables", &TReport::Variables);
    // The two option objects are members held by value, so they are registered as sub-objects of
    // the report, with their own properties listed below.
    report.Event("OnGetValue", &TReport::SetOnGetValue)
        .SubObject("PreviewOptions", &TReport::PreviewOptions)
        .SubObject("PrintOptions", &TReport::PrintOptions);

    ClassInfo& preview = registry.Register<TReportPreviewOptions>("TReportPreviewOptions");
    preview.Property("Zoom", &TReportPreviewOptions::SetZoom).Property("AllowEdit", &TReportPreviewOptions::SetAllowEdit);
    SetProperty(preview, "Buttons", &TReportPreviewOptions::SetButtons,
                EnumNames<TPreviewButton>{{"pbPrint", TPreviewButton::pbPrint}, {"pbLoad", TPreviewButton::pbLoad},
                                          {"pbSave", TPreviewButton::pbSave}, {"pbExport", TPreviewButton::pbExport},
                                          {"pbZoom", TPreviewButton::pbZoom}, {"pbFind", TPreviewButton::pbFind},
                                          {"pbOutline", TPreviewButton::pbOutline},
                                          {"pbPageSetup", TPreviewButton::pbPageSetup},
                                          {"pbTools", TPreviewButton::pbTools}, {"pbEdit", TPreviewButton::pbEdit},
                                          {"pbNavigator", TPreviewButton::pbNavigator},
                                          {"pbExportQuick", TPreviewButton::pbExportQuick}});
    registry.Register<TReportPrintOptions>("TReportPrintOptions")
        .Property("ShowDialog", &TReportPrintOptions::SetShowDialog)
        .Property("Printer", &TReportPrintOptions::SetPrinter);

    registry.Register<TReportDBDataSet, TComponent>("TReportDBDataSet")
        .Reference("DataSet", &TReportDBDataSet::SetDataSet)
        .Property("UserName", &TReportDBDataSet::SetUserName)
        .Property("CloseDataSource", &TReportDBDataSet::SetCloseDataSource);
}

}  // namespace

VORLIX_REGISTER_CLASSES(Report) {
    registerReport(registry);
    RegisterReportObjectClasses(registry);
    RegisterCrossTabClasses(registry);
    RegisterExportFilterClasses(registry);
}
