// The outputs of the two reports over 10,000 rows against plain code that
// writes the same things with the same libraries:
// - the detail report to PDF (prepared and drawn by the page painter, and
//   drawn alone) ÷ a loop that draws the prepared texts with QPainter
//   straight into a QPdfWriter;
// - the cross-tab to XLSX (prepared and exported, and exported alone) ÷
//   libxlsxwriter writing the same cells, with a money and a text format.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "bench/report/BenchReports.h"
#include "platform/report/ReportCrossTab.h"
#include "platform/report/ReportGui.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/report/ReportXlsExport.h"
#include "platform/vcl/Form.h"

namespace {

std::string scratch(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Finds the export filter by its component name and points it at a file in the temporary folder.
// The benchmarks of one format share the same filter object and the same path.
template <class Filter>
Filter& filterOf(BenchReports& reports, const char* name, const char* file) {
    auto* filter = FindComponentAs<Filter>(reports.module, name);
    filter->SetFileName(scratch(file));
    return *filter;
}

void DetailReportToPdf(benchmark::State& state) {
    BenchReports& reports = SharedBenchReports();
    auto& pdf = filterOf<TReportPDFExport>(reports, "PdfExport", "vorlix-bench-detail.pdf");
    for (auto _ : state) {
        // Preparing is inside the loop here, so the time covers laying out the pages as well as
        // writing them.
        reports.detail->PrepareReport();
        reports.detail->Export(pdf);
    }
    state.counters["pages"] = static_cast<double>(reports.detail->Prepared().pages.size());
}
BENCHMARK(DetailReportToPdf)->Unit(benchmark::kMillisecond);

void PreparedDetailReportToPdf(benchmark::State& state) {
    BenchReports& reports = SharedBenchReports();
    auto& pdf = filterOf<TReportPDFExport>(reports, "PdfExport", "vorlix-bench-detail.pdf");
    // Prepared once, outside the timing; each pass then exports the same finished pages.
    reports.detail->PrepareReport();
    for (auto _ : state) reports.detail->Export(pdf);
}
BENCHMARK(PreparedDetailReportToPdf)->Unit(benchmark::kMillisecond);

// The prepared texts drawn one by one, each in its face at its place.
void PlainQPainterPdf(benchmark::State& state) {
    BenchReports& reports = SharedBenchReports();
    reports.detail->PrepareReport();
    const PreparedReport& prepared = reports.detail->Prepared();
    // Qt needs its GUI application before fonts and text drawing work, so this comes before the
    // first QFont or QPainter.
    EnsureReportGui();
    // Dots in a millimetre at the writer's 1200 dots an inch, about 47.24. A text 10 mm from the
    // left edge is drawn at dot 472.4. It must change together with setResolution.
    constexpr double dots = 1200 / 25.4;
    for (auto _ : state) {
        QPdfWriter writer(QString::fromStdString(scratch("vorlix-bench-plain.pdf")));
        writer.setResolution(1200);
        // The size is given upright; landscape turns it into a page 330 mm wide and 216 mm high.
        // Size, orientation and margins are set before the painter starts, so they hold from the
        // first page on.
        writer.setPageSize(QPageSize(QSizeF(216, 330), QPageSize::Millimeter));
        writer.setPageOrientation(QPageLayout::Landscape);
        // Without margins the origin is the corner of the paper, from which the objects' places
        // are measured.
        writer.setPageMargins(QMarginsF());
        // Declared after the writer, so it is destroyed first: painting ends and the PDF is
        // finished while the writer still exists.
        QPainter painter(&writer);
        // One font for each size and weight, kept for a single pass, so that the texts of a pass
        // share them.
        std::map<std::tuple<double, bool>, QFont> fonts;
        for (std::size_t page = 0; page < prepared.pages.size(); ++page) {
            // The painter starts on an open first page; a call for page 0 too would leave a blank
            // page in front.
            if (page > 0) writer.newPage();
            for (const PreparedObject& object : prepared.pages[page].objects) {
                // Only texts with content are drawn; the other kinds of object are left out of
                // this yardstick.
                if (object.kind != PreparedObject::Kind::Text || object.text.empty()) continue;
                QFont& font = fonts[{object.font.size, object.font.bold}];
                if (font.family().isEmpty()) {
                    font.setFamily("Liberation Sans");
                    // Points to millimetres to dots, rounded to the nearest: 10 points are 3.53
                    // mm, or 166.67 dots, which gives 167.
                    font.setPixelSize(static_cast<int>(object.font.size * 25.4 / 72 * dots + 0.5));
                    font.setBold(object.font.bold);
                }
                painter.setFont(font);
                painter.drawText(QRectF(object.left * dots, object.top * dots, object.width * dots, object.height * dots),
                                 Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(object.text));
            }
        }
    }
}
BENCHMARK(PlainQPainterPdf)->Unit(benchmark::kMillisecond);

void CrossTabToXlsx(benchmark::State& state) {
    BenchReports& reports = SharedBenchReports();
    auto& xlsx = filterOf<TReportXLSExport>(reports, "XlsExport", "vorlix-bench-cross.xlsx");
    for (auto _ : state) {
        reports.crossTab->PrepareReport();
        reports.crossTab->Export(xlsx);
    }
}
BENCHMARK(CrossTabToXlsx)->Unit(benchmark::kMillisecond);

void PreparedCrossTabToXlsx(benchmark::State& state) {
    BenchReports& reports = SharedBenchReports();
    auto& xlsx = filterOf<TReportXLSExport>(reports, "XlsExport", "vorlix-bench-cross.xlsx");
    reports.crossTab->PrepareReport();
    for (auto _ : state) reports.crossTab->Export(xlsx);
    // Counted after the loop, from the one preparation made before it.
    state.counters["objects"] = static_cast<double>(reports.crossTab->Prepared().Texts().size());
}
BENCHMARK(PreparedCrossTabToXlsx)->Unit(benchmark::kMillisecond);

// The cross-tab's cells at their row and column, written straight.
void PlainXlsxWriter(benchmark::State& state) {
    BenchReports& reports = SharedBenchReports();
    // The layout is built before the loop, so the timing covers the writing of the workbook and
    // not the summing of the cross-tab.
    const CrossTabLayout layout = FindComponentAs<TReportCrossTab>(reports.module, "CrossTabTable")->Build();
    // Collects the distinct left edges in ascending order; an edge's index becomes its sheet
    // column. Edges 0, 30, 30 and 60 shrink to 0, 30 and 60, so a cell at 30 goes to column 1.
    std::vector<double> lefts;
    for (const auto& row : layout.rows)
        for (const CrossTabCell& cell : row) lefts.push_back(cell.left);
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    for (auto _ : state) {
        lxw_workbook* workbook = workbook_new(scratch("vorlix-bench-plain.xlsx").c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* money = workbook_add_format(workbook);
        format_set_num_format(money, "\"$\"#,##0.00");
        format_set_border(money, LXW_BORDER_THIN);
        lxw_format* text = workbook_add_format(workbook);
        format_set_border(text, LXW_BORDER_THIN);
        for (std::size_t row = 0; row < layout.rows.size(); ++row)
            for (const CrossTabCell& cell : layout.rows[row]) {
                // The cell's own edge is in the list, so lower_bound lands exactly on it and never
                // on the end.
                const auto column = static_cast<lxw_col_t>(
                    std::lower_bound(lefts.begin(), lefts.end(), cell.left) - lefts.begin());
                const auto at = static_cast<lxw_row_t>(row);
                // A cell that holds a number is written as one, with the money format; the others
                // go out as text.
                if (cell.number) worksheet_write_number(sheet, at, column, *cell.number, money);
                else worksheet_write_string(sheet, at, column, cell.text.c_str(), text);
            }
        // Closing writes the file and frees the workbook with its sheet and formats, so each pass
        // has to make them anew.
        workbook_close(workbook);
    }
}
BENCHMARK(PlainXlsxWriter)->Unit(benchmark::kMillisecond);

}  // namespace
