/*
 * Writes a dataset as a one-sheet workbook through libxlsxwriter. Workbook holds the open book,
 * its sheet and the shared cell formats, and passes the result of each write to check, so a
 * refused value ends the export. WriteSpreadsheet puts the headers in row 0, adds a row per record
 * and closes the book last.
 */
#include "platform/gnforms/SpreadsheetFile.h"

#include <algorithm>
#include <string>

#include "platform/db/DataSet.h"
#include "platform/db/DataSetRows.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xlsx/XlsxWorkbook.h"

namespace {

// The workbook and the formats its cells use.
class Workbook {
public:
    // sheet_ is made from book_, so book_ must stay declared before it. The sheet and the formats
    // belong to the workbook and are not freed here.
    Workbook(const std::filesystem::path& file, const std::string& sheet) : book_(file), sheet_(book_.AddSheet(sheet)) {
        header_ = format("");
        format_set_bold(header_);
        date_ = format("dd/mm/yyyy");
        time_ = format("hh:mm:ss");
        // Spreadsheet formats read mm as minutes directly after hh, and as the month elsewhere.
        dateTime_ = format("dd/mm/yyyy hh:mm:ss");
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void Header(lxw_col_t column, const TField& field) {
        constexpr double narrowest = 8, widest = 60;
        check(worksheet_write_string(sheet_, 0, column, field.DisplayLabel().c_str(), header_));
        // Keeps the column readable whatever the field asks for: a display width of 3 becomes 8,
        // 20 stays 20 and 200 becomes 60.
        const double width = std::clamp(static_cast<double>(field.DisplayWidth()), narrowest, widest);
        check(worksheet_set_column(sheet_, column, column, width, nullptr));
    }

    void Cell(lxw_row_t row, lxw_col_t column, const TField& field) {
        // Writing no cell keeps a null distinct from 0 or FALSE.
        if (field.IsNull()) return;
        switch (field.DataType()) {
            case TFieldType::ftSmallint:
            case TFieldType::ftInteger:
            case TFieldType::ftLargeint:
            case TFieldType::ftFloat:
            case TFieldType::ftCurrency:
                return check(worksheet_write_number(sheet_, row, column, field.AsFloat(), nullptr));
            case TFieldType::ftBoolean:
                return check(worksheet_write_boolean(sheet_, row, column, field.AsBoolean(), nullptr));
            // The date number goes in unconverted and only the format makes it readable: 45292.5
            // under dateTime_ shows as 01/01/2024 12:00:00.
            case TFieldType::ftDate: return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), date_));
            case TFieldType::ftTime: return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), time_));
            case TFieldType::ftDateTime:
                return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), dateTime_));
            case TFieldType::ftFixedChar:
                return check(worksheet_write_string(sheet_, row, column, TrimRight(field.AsString()).c_str(), nullptr));
            // The library refuses a text of more than 32,767 characters.
            default: return check(worksheet_write_string(sheet_, row, column, field.AsString().c_str(), nullptr));
        }
    }

    void Close() { book_.Close(); }

private:
    lxw_format* format(const char* numberFormat) {
        lxw_format* created = book_.AddFormat();
        if (*numberFormat) format_set_num_format(created, numberFormat);
        return created;
    }
    static void check(lxw_error error) { XlsxWorkbook::Check(error); }

    XlsxWorkbook book_;
    lxw_worksheet* sheet_;
    lxw_format* header_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* time_ = nullptr;
    lxw_format* dateTime_ = nullptr;
};

}  // namespace

void WriteSpreadsheet(const std::filesystem::path& file, const std::string& sheet, TDataSet& dataSet,
                      const std::vector<TField*>& fields) {
    Workbook book(file, sheet);
    for (std::size_t column = 0; column < fields.size(); ++column)
        book.Header(static_cast<lxw_col_t>(column), *fields[column]);
    lxw_row_t row = 0;
    ForEachRow(
        dataSet,
        [&] {
            // Row 0 holds the headers, so the first record lands in row 1, and an empty dataset
            // leaves just the headers.
            ++row;
            for (std::size_t column = 0; column < fields.size(); ++column)
                book.Cell(row, static_cast<lxw_col_t>(column), *fields[column]);
        },
        WalkReading(fields));
    // The library assembles the file at this point, so closing must follow the last cell, and an
    // explicit call lets a failure reach the caller.
    book.Close();
}
