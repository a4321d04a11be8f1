// The grid's spreadsheet export of 10,000 rows with their seven names: the
// rows read again through the data module and written by the suite's export
// form, as the screen's button does on a grid just opened, against one JOIN
// of the same tables straight on SQLite whose rows libxlsxwriter writes into
// the same cells with the same formats. Before the timing each side writes
// its workbook once and their sheets are compared, so that the yardstick
// writes what the export writes.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/distribution/DistributionModule.h"
#include "bench/distribution/NamesJoin.h"
#include "platform/db/Field.h"
#include "platform/db/FieldKinds.h"
#include "platform/gnforms/ExportFields.h"
#include "platform/gnforms/TFrmExcelex.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Interaction.h"
#include "tests/support/ZipArchive.h"

namespace {

constexpr int kRows = 10000;

const std::string& DatabaseFile() {
    static const std::string file = DistributionDatabase(kRows);
    return file;
}

std::filesystem::path Scratch(const char* name) { return std::filesystem::temp_directory_path() / name; }

// The export form on the grid's rows, opened again first.
class ScreenExport {
public:
    ScreenExport() { SetInteraction(&interaction_); }
    ~ScreenExport() { SetInteraction(nullptr); }
    ScreenExport(const ScreenExport&) = delete;
    ScreenExport& operator=(const ScreenExport&) = delete;

    void Write(const std::filesystem::path& file) {
        SClientDataSet& rows = *module_.dtm->QryNmZolta;
        rows.Close();
        rows.Open();
        interaction_.AnswerFile(file.string());
        auto* form = new TFrmExcelex(module_.root);
        form->PStGn_CamposExp(&rows, "C");
        form->Free();
        interaction_.TakeShown();
    }

    TDataSet& Rows() const { return *module_.dtm->QryNmZolta; }
    // The widths of the look-up fields the seven names come from, in the JOIN's order.
    std::vector<int> NameWidths() const {
        const TDtmNmZolta& dtm = *module_.dtm;
        std::vector<int> widths;
        for (const TStringField* field : {dtm.QryGnEmpreNOM_EMPR, dtm.QryBiEmpleNOM_EMPL, dtm.QryBiEmpleAPE_EMPL,
                                    dtm.QryGnEmpreNOM_EMPR, dtm.QryGnCcostNOM_CCOS, dtm.QryNmConceNOM_CONC,
                                    dtm.QryNmNcmcoNOM_CUEN})
            widths.push_back(field->Size());
        return widths;
    }

private:
    HeadlessInteraction interaction_;
    DistributionModule module_{DatabaseFile()};
};

// How a JOIN column goes into its cell, as the export writes its field.
enum class Cell { Number, DateTime, Text, Name };
struct Column {
    int join;
    Cell cell;
};
// The exported fields of a type C user: the grid's fields without the audit
// fields, then the seven names.
const std::vector<Column> kColumns = {
    {3, Cell::Number},  {4, Cell::Number}, {5, Cell::Text},    {6, Cell::Number},  {7, Cell::Number},
    {8, Cell::DateTime}, {9, Cell::Text},  {10, Cell::Number}, {11, Cell::Number}, {12, Cell::Number},
    {13, Cell::Name},   {14, Cell::Name},  {15, Cell::Name},   {16, Cell::Name},   {17, Cell::Name},
    {18, Cell::Name},   {19, Cell::Name}};

// A name as the look-up's fixed-width field holds it: padded with blanks to
// its width in characters.
std::string Padded(const char* text, int width) {
    std::string padded(text);
    int characters = 0;
    for (unsigned char c : padded) characters += (c & 0xC0) != 0x80;
    if (characters < width) padded.append(static_cast<std::size_t>(width - characters), ' ');
    return padded;
}

struct Heading {
    std::string label;
    double width;
};

// The JOIN's rows written straight, under the headings the export writes.
void WriteStraight(const NamesJoin& join, const std::vector<Heading>& headings, const std::vector<int>& nameWidths,
                   const std::filesystem::path& file) {
    const std::string folder = file.parent_path().string();
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(folder.c_str());
    lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "QryNmZolta");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    for (std::size_t column = 0; column < headings.size(); ++column) {
        const auto at = static_cast<lxw_col_t>(column);
        worksheet_write_string(sheet, 0, at, headings[column].label.c_str(), bold);
        worksheet_set_column(sheet, at, at, headings[column].width, nullptr);
    }
    sqlite3_stmt* statement = join.Statement();
    for (lxw_row_t row = 1; join.Step(); ++row)
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            const int from = kColumns[column].join;
            const auto at = static_cast<lxw_col_t>(column);
            if (sqlite3_column_type(statement, from) == SQLITE_NULL) continue;
            switch (kColumns[column].cell) {
                case Cell::Number: worksheet_write_number(sheet, row, at, sqlite3_column_double(statement, from), nullptr); break;
                case Cell::DateTime: worksheet_write_number(sheet, row, at, sqlite3_column_double(statement, from), dateTime); break;
                case Cell::Text:
                    worksheet_write_string(sheet, row, at, reinterpret_cast<const char*>(sqlite3_column_text(statement, from)), nullptr);
                    break;
                case Cell::Name: {
                    const int name = from - kNamesJoinValues;
                    worksheet_write_string(sheet, row, at, Padded(join.Name(name), nameWidths[name]).c_str(), nullptr);
                    break;
                }
            }
        }
    join.Reset();
    workbook_close(book);
}

std::vector<Heading> HeadingsOf(TDataSet& rows) {
    std::vector<Heading> headings;
    for (TField* field : ExportedFields(rows, "C", BinaryFields::Leave))
        headings.push_back({field->DisplayLabel(), std::clamp(static_cast<double>(field->DisplayWidth()), 8.0, 60.0)});
    return headings;
}

// Whether the two workbooks hold the same cells, strings and formats.
bool SameSheets(const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto first = ReadZipEntries(a), second = ReadZipEntries(b);
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml"})
        if (first.at(part) != second.at(part)) return false;
    return true;
}

const std::filesystem::path kScreenFile = Scratch("vorlix-bench-export-screen.xlsx");
const std::filesystem::path kStraightFile = Scratch("vorlix-bench-export-straight.xlsx");

void SpreadsheetExportThroughTheExportForm(benchmark::State& state) {
    ScreenExport screen;
    for (auto _ : state) screen.Write(kScreenFile);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(SpreadsheetExportThroughTheExportForm)->Unit(benchmark::kMillisecond);

void OneJoinWrittenStraightWithLibxlsxwriter(benchmark::State& state) {
    const NamesJoin join(DatabaseFile());
    std::vector<Heading> headings;
    std::vector<int> nameWidths;
    {
        ScreenExport screen;
        screen.Write(kScreenFile);
        headings = HeadingsOf(screen.Rows());
        nameWidths = screen.NameWidths();
    }
    WriteStraight(join, headings, nameWidths, kStraightFile);
    if (!SameSheets(kScreenFile, kStraightFile)) state.SkipWithError("the two workbooks hold other cells");
    for (auto _ : state) WriteStraight(join, headings, nameWidths, kStraightFile);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OneJoinWrittenStraightWithLibxlsxwriter)->Unit(benchmark::kMillisecond);

}  // namespace
