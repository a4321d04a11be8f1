#include "platform/report/ReportPdfExport.h"

#include <QPdfWriter>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportGui.h"
#include "platform/report/ReportPagePainter.h"
#include "platform/report/ReportQt.h"
#include "platform/rtl/ClassRegistry.h"

void TReportPDFExport::Write(const std::filesystem::path& file, const PreparedReport& report) {
    EnsureReportGui();
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setResolution(static_cast<int>(kLayoutDotsPerMillimetre * 25.4 + 0.5));
    writer.setTitle(ToQString(title_));
    writer.setCreator("VorliX");
    if (!ReportPagePainter().DrawPages(writer, report)) throw EReportError("Cannot write " + file.string());
}

void RegisterPdfExportClasses(ClassRegistry& registry) {
    registry.Register<TReportPDFExport, TReportExportFilter>("TReportPDFExport")
        .Property("Title", &TReportPDFExport::SetTitle)
        // Qt's PDF writer keeps a title but no subject.
        .Ignored("Subject")
        // The pages have no background of their own (a paper colour or
        // picture); the objects' fills are always drawn.
        .Ignored("Background")
        // Pictures are written as they are, without recompression.
        .Ignored("Quality")
        // No outline is written.
        .Ignored("Outline")
        // Tags are read when the report is prepared.
        .Ignored("HTMLTags")
        // The file is not protected, so every use of it is permitted.
        .Ignored("ProtectionFlags");
}
