#pragma once

#include <string>
#include <vector>

#include "platform/report/PreparedReport.h"

// The system's printers, as CUPS knows them. The printer set-up dialog
// chooses one for the process; reports print there, or on the system's
// default printer while none was chosen.

std::vector<std::string> SystemPrinters();
// The printer a report prints on: the chosen one, else the system's
// default, else the first; empty when the system has none.
std::string ReportPrinterName();
void ChooseReportPrinter(const std::string& printer);

// Sends the drawn pages to the printer. Raises EReportError when it cannot be opened.
void PrintReportPages(const PreparedReport& report, const std::string& printer);
