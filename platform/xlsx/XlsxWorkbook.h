#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <xlsxwriter.h>

// A workbook written at `file` with libxlsxwriter, for the exports that make
// spreadsheets. libxlsxwriter keeps a sheet's rows in temporary files of its
// own until the workbook is closed; they go to the file's folder, where the
// workbook needs the room anyway, never to the system's temporary folder.
// Every failure raises Exception saying what failed, without naming the file.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const std::filesystem::path& file);
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    lxw_workbook* Get() const { return book_.get(); }
    // A new sheet; raises when the name is not a valid sheet name.
    lxw_worksheet* AddSheet(const std::string& name);
    lxw_format* AddFormat();
    // Writes the file; the workbook is finished either way.
    void Close();

    // Raises for any result of a libxlsxwriter call other than LXW_NO_ERROR.
    static void Check(lxw_error error);

private:
    std::string folder_;
    // A workbook left unfinished by a failure is closed all the same.
    struct CloseBook {
        void operator()(lxw_workbook* book) const { workbook_close(book); }
    };
    std::unique_ptr<lxw_workbook, CloseBook> book_;
};
