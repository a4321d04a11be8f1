#include "platform/report/ReportPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportGui.h"
#include "platform/report/ReportPagePainter.h"
#include "platform/report/ReportQt.h"

namespace {

std::string& chosenPrinter() {
    static std::string chosen;
    return chosen;
}

}  // namespace

std::vector<std::string> SystemPrinters() {
    EnsureReportGui();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string ReportPrinterName() {
    const std::vector<std::string> printers = SystemPrinters();
    if (std::find(printers.begin(), printers.end(), chosenPrinter()) != printers.end()) return chosenPrinter();
    const std::string system = QPrinterInfo::defaultPrinterName().toStdString();
    if (!system.empty()) return system;
    return printers.empty() ? std::string() : printers.front();
}

void ChooseReportPrinter(const std::string& printer) { chosenPrinter() = printer; }

void PrintReportPages(const PreparedReport& report, const std::string& printer) {
    EnsureReportGui();
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(ToQString(printer));
    device.setFullPage(true);
    device.setDocName(ToQString(report.name));
    if (!device.isValid() || !ReportPagePainter().DrawPages(device, report))
        throw EReportError("Cannot print on " + printer);
}
