#pragma once

#include <string>
#include <vector>

#include "platform/report/PreparedReport.h"

// Where printed pages go: a printer of the system (CUPS), or a file that
// takes them as PDF (the printer set-up's "print to file").
struct ReportPrintTarget {
    std::string printer;
    std::string file;
    bool Empty() const { return printer.empty() && file.empty(); }
};

std::vector<std::string> SystemPrinters();
// The printer set-up's choice, kept for the process until the next one.
void ChooseReportPrintTarget(ReportPrintTarget target);
// Where a report prints: into the file chosen; else on `requested` when the
// system has that printer; else on the printer chosen, the system's default
// or its first; empty when there is nowhere.
ReportPrintTarget ReportPrintTargetFor(const std::string& requested);

// Sends the drawn pages there. Raises EReportError when it cannot be opened.
void PrintReportPages(const PreparedReport& report, const ReportPrintTarget& target);
