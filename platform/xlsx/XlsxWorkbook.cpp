/*
 * Wraps a libxlsxwriter workbook and turns the library's error codes into Exceptions with Spanish
 * messages. Check and the null tests after creating calls lead to Fail, which reads errno and lets
 * FailureReason choose the words. Because errno keeps old values, the constructor and Close clear
 * it just before the library call whose failure may quote it.
 */
#include "platform/xlsx/XlsxWorkbook.h"

#include <cerrno>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// What failed, in the words of the exports' messages; the system's reason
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
    // Cases that break arrive here and gain the system's text, while those that return skip it,
    // since errno says nothing about a bad sheet name. With errno 0 the reason stands alone,
    // without a trailing colon.
    return systemError == 0 ? reason : reason + ": " + SysErrorMessage(systemError);
}

[[noreturn]] void Fail(lxw_error error) {
    throw Exception(FailureReason(error, errno));
}

}  // namespace

XlsxWorkbook::XlsxWorkbook(const std::filesystem::path& file)
    : folder_(file.has_parent_path() ? file.parent_path().string() : std::string(".")) {
    lxw_workbook_options options{};
    options.tmpdir = folder_.data();
    errno = 0;
    book_.reset(workbook_new_opt(file.c_str(), &options));
    if (!book_) Fail(LXW_ERROR_CREATING_XLSX_FILE);
}

lxw_worksheet* XlsxWorkbook::AddSheet(const std::string& name) {
    // Checking the name first gives a refusal its exact code; a null sheet after that is reported
    // as lack of memory.
    Check(workbook_validate_sheet_name(book_.get(), name.c_str()));
    lxw_worksheet* sheet = workbook_add_worksheet(book_.get(), name.c_str());
    if (!sheet) Fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return sheet;
}

lxw_format* XlsxWorkbook::AddFormat() {
    lxw_format* format = workbook_add_format(book_.get());
    if (!format) Fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return format;
}

void XlsxWorkbook::Close() {
    errno = 0;
    // workbook_close frees the workbook even when it fails, so ownership is released first;
    // otherwise CloseBook would close it a second time. Get returns null from here on.
    Check(workbook_close(book_.release()));
}

void XlsxWorkbook::Check(lxw_error error) {
    if (error != LXW_NO_ERROR) Fail(error);
}
