/*
 * Runs the steps common to all exports: settle the file name, create its folder, let the derived
 * filter write, and turn failures into one message for the user. Derived filters supply the dialog
 * filter, the extension and the writing. The document opener is shared by all filters of the
 * process.
 */
#include "platform/report/ReportExportFilter.h"

#include <cerrno>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/report/ReportXlsExport.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Interaction.h"
#include "platform/win/Paths.h"

namespace {
DocumentOpener& opener() {
    // Created on first use, so it can be set during static initialisation in any order.
    static DocumentOpener instance;
    return instance;
}
}  // namespace

void SetDocumentOpener(DocumentOpener newOpener) { opener() = std::move(newOpener); }

TReportExportFilter::~TReportExportFilter() = default;

bool TReportExportFilter::Execute(const PreparedReport& report) {
    if ((showDialog_ || fileName_.empty()) && !chooseFile()) return false;
    const std::filesystem::path file = ResolvePath(fileName_);
    try {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        // Cleared so that a failure in Write that sets no error does not report one left by an
        // earlier call.
        errno = 0;
        Write(file, report);
    } catch (const std::filesystem::filesystem_error& error) {
        // This exception carries its own error code, so errno is not consulted.
        throw EReportError(failureText(error.code().value()));
    } catch (const EReportError&) {
        throw EReportError(failureText(errno));
    } catch (const Exception& error) {
        // A file replaced through WriteReplacing already fails in the screen's words.
        throw EReportError(error.Message);
    } catch (const std::exception&) {
        throw EReportError(failureText(errno));
    }
    // Outside the try block, so a failure to open the file is not reported as a failed export.
    if (openAfterExport_ && opener()) opener()(file);
    return true;
}

// What reaches the screen: the file as the user chose it and the reason, in
// the screen's language, never a writer's own file or message.
std::string TReportExportFilter::failureText(int systemError) const {
    const std::string reason = systemError != 0 ? SysErrorMessage(systemError) : "no se pudo escribir el archivo";
    return "No fue posible exportar el reporte a " + fileName_ + ": " + reason + ".";
}

bool TReportExportFilter::chooseFile() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.fileName = fileName_;
    request.filter = DialogFilter();
    request.defaultExt = DefaultExtension();
    if (!CurrentInteraction().ChooseFile(request)) return false;
    // The choice is kept, so the next dialog starts from it. With the default extension "pdf",
    // "ventas" becomes "ventas.pdf".
    fileName_ = request.fileName;
    if (std::filesystem::path(fileName_).extension().empty()) fileName_ += "." + DefaultExtension();
    return true;
}

std::string TReportExportFilter::Description() const {
    const std::string filter = DialogFilter();
    // The part before the first bar: "PDF (*.pdf)|*.pdf" gives "PDF (*.pdf)". Without a bar the
    // whole filter is returned.
    return filter.substr(0, filter.find('|'));
}

void RegisterExportFilterClasses(ClassRegistry& registry) {
    registry.Register<TReportExportFilter, TComponent>("TReportExportFilter")
        .Property("FileName", &TReportExportFilter::SetFileName)
        .Property("ShowDialog", &TReportExportFilter::SetShowDialog)
        .Property("OpenAfterExport", &TReportExportFilter::SetOpenAfterExport)
        // Exports are written at once, in memory, without a progress window.
        .Ignored("UseFileCache")
        .Ignored("ShowProgress")
        // The file chosen is replaced without asking.
        .Ignored("OverwritePrompt");
    RegisterXlsExportClasses(registry);
    RegisterPdfExportClasses(registry);
}
