#include "platform/report/ReportPdfExport.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportGui.h"
#include "platform/report/ReportPagePainter.h"
#include "platform/report/ReportQt.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/win/ReplacedFile.h"

// The document is drawn in memory and then written beside the file, which
// it replaces only once it is whole: Qt's writer does not report a file
// that could not be written to the end.
void TReportPDFExport::Write(const std::filesystem::path& file, const PreparedReport& report) {
    EnsureReportGui();
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setResolution(static_cast<int>(kLayoutDotsPerMillimetre * 25.4 + 0.5));
    writer.setTitle(ToQString(title_));
    writer.setCreator("VorliX");
    if (!ReportPagePainter().DrawPages(writer, report)) throw EReportError("Cannot draw " + file.string());
    const QByteArray& bytes = document.data();
    WriteReplacing(file, [&](const std::filesystem::path& temporary) {
        WriteWholeFile(temporary, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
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
