/*
 * Finds where a report prints and sends its pages there through QPrinter. ReportPrintTargetFor
 * weighs the process-wide choice held by chosen() against the printers the system has, and
 * PrintReportPages opens the target it is given and has ReportPagePainter draw on it.
 */
#include "platform/report/ReportPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportGui.h"
#include "platform/report/ReportPagePainter.h"
#include "platform/report/ReportQt.h"

namespace {

ReportPrintTarget& chosen() {
    static ReportPrintTarget target;
    return target;
}

bool hasPrinter(const std::vector<std::string>& printers, const std::string& name) {
    return !name.empty() && std::find(printers.begin(), printers.end(), name) != printers.end();
}

}  // namespace

std::vector<std::string> SystemPrinters() {
    EnsureReportGui();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

void ChooseReportPrintTarget(ReportPrintTarget target) { chosen() = std::move(target); }

ReportPrintTarget ReportPrintTargetFor(const std::string& requested) {
    if (!chosen().file.empty()) return {"", chosen().file};
    const std::vector<std::string> printers = SystemPrinters();
    // The first name the system knows wins: with `requested` not installed and the chosen printer
    // installed, the chosen one is taken. Unset names are empty, and hasPrinter turns those down.
    for (const std::string& name : {requested, chosen().printer, QPrinterInfo::defaultPrinterName().toStdString()})
        if (hasPrinter(printers, name)) return {name, ""};
    return {printers.empty() ? std::string() : printers.front(), ""};
}

void PrintReportPages(const PreparedReport& report, const ReportPrintTarget& target) {
    EnsureReportGui();
    QPrinter device(QPrinter::HighResolution);
    if (target.file.empty()) {
        device.setPrinterName(ToQString(target.printer));
    } else {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(ToQString(target.file));
    }
    // Puts the painter's origin at the corner of the paper, not of the printable area, so
    // positions on the page are measured from the paper's edge.
    device.setFullPage(true);
    device.setDocName(ToQString(report.name));
    if (!device.isValid() || !ReportPagePainter().DrawPages(device, report))
        throw EReportError("Cannot print on " + (target.file.empty() ? target.printer : target.file));
}
