#include "platform/gnforms/SpreadsheetFile.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include <xlsxwriter.h>

#include "platform/db/DataSet.h"
#include "platform/db/DataSetRows.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// What failed, in the words of the export's messages; the system's reason
// is added for the library's file operations.
std::string FailureReason(lxw_error error, int systemError) {
    std::string reason;
    switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED: return "no hay memoria suficiente";
        case LXW_ERROR_CREATING_XLSX_FILE: reason = "no se pudo crear el libro"; break;
        case LXW_ERROR_CREATING_TMPFILE: reason = "no se pudo crear un archivo de trabajo del libro"; break;
        case LXW_ERROR_READING_TMPFILE: reason = "no se pudo leer un archivo de trabajo del libro"; break;
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_PARAMETER_ERROR:
        case LXW_ERROR_ZIP_BAD_ZIP_FILE:
        case LXW_ERROR_ZIP_INTERNAL_ERROR:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE: reason = "no se pudo escribir el libro comprimido"; break;
        case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
        case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
        case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
        case LXW_ERROR_SHEETNAME_ALREADY_USED: return "el nombre de la hoja no es válido";
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return "un texto es más largo de lo que admite una celda";
        default: return "la biblioteca de hojas de cálculo falló (error " + std::to_string(error) + ")";
    }
    return systemError == 0 ? reason : reason + ": " + SysErrorMessage(systemError);
}

[[noreturn]] void Fail(lxw_error error) {
    throw Exception(FailureReason(error, errno));
}

// The workbook and the formats its cells use.
class Workbook {
public:
    // The library's own temporary files go to the workbook's folder, where
    // the workbook needs the room anyway, never to the system's.
    Workbook(const std::filesystem::path& file, const std::string& sheet)
        : folder_(file.has_parent_path() ? file.parent_path().string() : std::string(".")) {
        lxw_workbook_options options{};
        options.tmpdir = folder_.data();
        errno = 0;
        book_.reset(workbook_new_opt(file.c_str(), &options));
        if (!book_) Fail(LXW_ERROR_CREATING_XLSX_FILE);
        check(workbook_validate_sheet_name(book_.get(), sheet.c_str()));
        sheet_ = workbook_add_worksheet(book_.get(), sheet.c_str());
        if (!sheet_) Fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
        header_ = format("");
        format_set_bold(header_);
        date_ = format("dd/mm/yyyy");
        time_ = format("hh:mm:ss");
        dateTime_ = format("dd/mm/yyyy hh:mm:ss");
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void Header(lxw_col_t column, const TField& field) {
        constexpr double narrowest = 8, widest = 60;
        check(worksheet_write_string(sheet_, 0, column, field.DisplayLabel().c_str(), header_));
        const double width = std::clamp(static_cast<double>(field.DisplayWidth()), narrowest, widest);
        check(worksheet_set_column(sheet_, column, column, width, nullptr));
    }

    void Cell(lxw_row_t row, lxw_col_t column, const TField& field) {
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
            case TFieldType::ftDate: return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), date_));
            case TFieldType::ftTime: return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), time_));
            case TFieldType::ftDateTime:
                return check(worksheet_write_number(sheet_, row, column, field.AsDateTime(), dateTime_));
            case TFieldType::ftFixedChar:
                return check(worksheet_write_string(sheet_, row, column, TrimRight(field.AsString()).c_str(), nullptr));
            default: return check(worksheet_write_string(sheet_, row, column, field.AsString().c_str(), nullptr));
        }
    }

    // Writes the file; the workbook is finished either way.
    void Close() {
        errno = 0;
        const lxw_error error = workbook_close(book_.release());
        check(error);
    }

private:
    lxw_format* format(const char* numberFormat) {
        lxw_format* created = workbook_add_format(book_.get());
        if (!created) Fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
        if (*numberFormat) format_set_num_format(created, numberFormat);
        return created;
    }
    static void check(lxw_error error) {
        if (error != LXW_NO_ERROR) Fail(error);
    }

    std::string folder_;
    // A workbook left unfinished by a failure is closed all the same.
    struct CloseBook {
        void operator()(lxw_workbook* book) const { workbook_close(book); }
    };
    std::unique_ptr<lxw_workbook, CloseBook> book_;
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
    lxw_row_t row = 0;
    ForEachRow(
        dataSet,
        [&] {
            ++row;
            for (std::size_t column = 0; column < fields.size(); ++column)
                book.Cell(row, static_cast<lxw_col_t>(column), *fields[column]);
        },
        WalkReading(fields));
    book.Close();
}
