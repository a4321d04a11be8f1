/*
 * Exports a dataset to an .xlsx file through libxlsxwriter. WriteSpreadsheet creates a Workbook,
 * writes the header row, lets ForEachRow move the dataset while the same TField pointers are read
 * for each record, and closes the book. The library reports failures as return codes; check turns
 * them into exceptions. Close has to be the last step, because the library assembles the file at
 * that point.
 */
#include "platform/gnforms/SpreadsheetFile.h"

#include <algorithm>

#include <xlsxwriter.h>

#include "platform/db/DataSet.h"
#include "platform/db/DataSetRows.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, lxw_error error) {
    throw Exception("No fue posible exportar a " + file.string() + ": " + lxw_strerror(error));
}

// The workbook and the formats its cells use.
class Workbook {
public:
    // The library creates the file at closing time, so a path that can't be written shows up in
    // Close and not here. Sheet and formats belong to the book and are released with it.
    Workbook(const std::filesystem::path& file, const std::string& sheet)
        : file_(file), book_(workbook_new(file.c_str())) {
        if (!book_) Fail(file_, LXW_ERROR_CREATING_XLSX_FILE);
        sheet_ = workbook_add_worksheet(book_, sheet.c_str());
        header_ = format("");
        format_set_bold(header_);
        date_ = format("dd/mm/yyyy");
        time_ = format("hh:mm:ss");
        dateTime_ = format("dd/mm/yyyy hh:mm:ss");
    }
    // Reached with an open book when an exception cut the export short. Closing is how the library
    // frees its memory; the result is dropped because a destructor must not throw.
    ~Workbook() {
        if (book_) workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void Header(lxw_col_t column, const TField& field) {
        constexpr double narrowest = 8, widest = 60;
        check(worksheet_write_string(sheet_, 0, column, field.DisplayLabel().c_str(), header_));
        // Widths are in characters: a field 3 wide gets 8, one 200 wide gets 60.
        const double width = std::clamp(static_cast<double>(field.DisplayWidth()), narrowest, widest);
        check(worksheet_set_column(sheet_, column, column, width, nullptr));
    }

    void Cell(lxw_row_t row, lxw_col_t column, const TField& field) {
        // Returning before the switch keeps a null from being written as 0, False or an empty
        // text.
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
            // A spreadsheet date is a day count with the time as its fraction, and the format
            // alone makes it read as a date: 45292.5 shows as 01/01/2024 12:00:00 under dateTime_.
            case TFieldType::ftDate: return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), date_));
            case TFieldType::ftTime: return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), time_));
            case TFieldType::ftDateTime:
                return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), dateTime_));
            case TFieldType::ftFixedChar:
                return check(worksheet_write_string(sheet_, row, column, TrimRight(field.AsString()).c_str(), nullptr));
            // Kinds without a case of their own, memos among them, go out as their text.
            default: return check(worksheet_write_string(sheet_, row, column, field.AsString().c_str(), nullptr));
        }
    }

    // Writes the file; the workbook is finished either way.
    void Close() {
        const lxw_error error = workbook_close(book_);
        // Cleared before check can throw: workbook_close frees the book even on failure, and the
        // destructor would otherwise close it again.
        book_ = nullptr;
        check(error);
    }

private:
    lxw_format* format(const char* numberFormat) {
        lxw_format* created = workbook_add_format(book_);
        // An empty number format leaves the library's general one, as the header needs.
        if (*numberFormat) format_set_num_format(created, numberFormat);
        return created;
    }
    // The library also refuses values beyond the format's limits, such as a text over 32,767
    // characters or a row past 1,048,576; the export then stops instead of losing data silently.
    void check(lxw_error error) const {
        if (error != LXW_NO_ERROR) Fail(file_, error);
    }

    std::filesystem::path file_;
    // Null once Close has run, which tells the destructor that nothing is left to do.
    lxw_workbook* book_;
    lxw_worksheet* sheet_ = nullptr;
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
    // Row 0 holds the headers; the counter goes up before writing, so the first record lands in
    // row 1.
    lxw_row_t row = 0;
    ForEachRow(dataSet, [&] {
        ++row;
        for (std::size_t column = 0; column < fields.size(); ++column)
            book.Cell(row, static_cast<lxw_col_t>(column), *fields[column]);
    });
    // Called explicitly because an error while saving can be raised from here, but not from the
    // destructor.
    book.Close();
}
