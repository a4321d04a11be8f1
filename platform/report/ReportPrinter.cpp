/*
 * Writes a prepared report as numbered text files in a printer's spool folder, with report and
 * printer names reduced to plain characters before they enter a path.
 */
#include "platform/report/ReportPrinter.h"

#include <cctype>
#include <fstream>

#include "platform/report/ReportExpression.h"
#include "platform/win/Paths.h"

namespace {

// Letters, digits, blanks, '-' and '_' stay; anything else becomes '_'.
std::string safeFileName(const std::string& name) {
    std::string safe;
    for (char c : name)
        safe += std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' ? c : '_';
    // An empty name becomes "_", so a printer without a name still gets a folder of its own below
    // "spool".
    return safe.empty() ? "_" : safe;
}

std::filesystem::path nextSpoolFile(const std::filesystem::path& folder, const std::string& report) {
    // Takes the lowest free number: with Sales-1.txt and Sales-3.txt present, the next file is
    // Sales-2.txt.
    for (int n = 1;; ++n) {
        std::filesystem::path file = folder / (safeFileName(report) + "-" + std::to_string(n) + ".txt");
        if (!std::filesystem::exists(file)) return file;
    }
}

}  // namespace

std::filesystem::path SpoolFolder(const std::string& printer) { return VorlixRoot() / "spool" / safeFileName(printer); }

std::filesystem::path PrintToSpool(const PreparedReport& report, const std::string& printer) {
    const std::filesystem::path folder = SpoolFolder(printer);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = nextSpoolFile(folder, report.name);
    std::ofstream out(file, std::ios::binary);
    for (std::size_t page = 0; page < report.pages.size(); ++page) {
        if (page > 0) out << '\f';
        for (const std::string& line : report.pages[page].Lines()) out << line << '\n';
    }
    // A failed open also ends here, because the stream stays in its failed state.
    if (!out.flush()) throw EReportError("Cannot write " + file.string());
    return file;
}
