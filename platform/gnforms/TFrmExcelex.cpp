/*
 * Runs the two exports of the form, to a workbook and to an SQLite file. Both take the same path:
 * pick the fields, ask for a file, show the hourglass, then let the writer fill a temporary file
 * that replaces the chosen one. They share a single save dialog, which ChooseFile sets up anew for
 * each call.
 */
#include "platform/gnforms/TFrmExcelex.h"

#include <vector>

#include "platform/db/DataSet.h"
#include "platform/gnforms/DesktopDatabaseFile.h"
#include "platform/gnforms/ExportFields.h"
#include "platform/win/ReplacedFile.h"
#include "platform/gnforms/SpreadsheetFile.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Paths.h"

TFrmExcelex* FrmExcelex = nullptr;

namespace {

// Refuses a null or closed dataset before ExportedFields reads it, so callers may dereference the
// dataset afterwards.
std::vector<TField*> FieldsToWrite(TDataSet* dataSet, const std::string& userType, BinaryFields binaries) {
    if (!dataSet || !dataSet->Active()) throw Exception("No hay datos abiertos para exportar.");
    std::vector<TField*> fields = ExportedFields(*dataSet, userType, binaries);
    if (fields.empty()) throw Exception("No hay campos visibles para exportar.");
    return fields;
}

// The hourglass while the rows are written, the default cursor afterwards.
class ExportCursor {
public:
    ExportCursor() { Screen()->SetCursor(crHourGlass); }
    ExportCursor(const ExportCursor&) = delete;
    ExportCursor& operator=(const ExportCursor&) = delete;
    // Runs on an exception too, so a failed export does not leave the hourglass on.
    ~ExportCursor() { Screen()->SetCursor(crDefault); }
};

}  // namespace

// The dialog is owned by the form, which frees it.
TFrmExcelex::TFrmExcelex(TComponent* owner) : TForm(owner), sdArchivo_(new TSaveDialog(this)) {
    SetName("FrmExcelex");
    SetCaption("Exportar");
    sdArchivo_->SetName("SdArchivo");
}

void TFrmExcelex::PStGn_CamposExp(TDataSet* dataSet, const std::string& userType) {
    // The fields are picked before the dialog opens, so a dataset with nothing to export raises
    // before the user is asked for a name.
    const std::vector<TField*> fields = FieldsToWrite(dataSet, userType, BinaryFields::Leave);
    const std::string file = ChooseFile("VorliX - Exportar a Excel", "xlsx", "Libro de Excel|*.xlsx");
    if (file.empty()) return;
    ExportCursor cursor;
    WriteReplacing(ResolvePath(file), [&](const std::filesystem::path& temporary) {
        WriteSpreadsheet(temporary, ExportName(*dataSet), *dataSet, fields);
    });
}

void TFrmExcelex::AccessExport(TDataSet* dataSet, const std::string& userType) {
    // Keeps binary fields, since the SQLite table has a BLOB type for them.
    const std::vector<TField*> fields = FieldsToWrite(dataSet, userType, BinaryFields::Keep);
    const std::string file =
        ChooseFile("VorliX - Exportar a Base de Datos", "sqlite", "Base de datos SQLite|*.sqlite");
    if (file.empty()) return;
    ExportCursor cursor;
    // The writer gets just the temporary path; the chosen file is replaced after it returns.
    WriteReplacing(ResolvePath(file), [&](const std::filesystem::path& temporary) {
        WriteDesktopDatabase(temporary, ExportName(*dataSet), *dataSet, fields);
    });
}

std::string TFrmExcelex::ChooseFile(const std::string& title, const std::string& extension,
                                    const std::string& filter) {
    sdArchivo_->SetTitle(title);
    sdArchivo_->SetDefaultExt(extension);
    sdArchivo_->SetFilter(filter);
    // Clears the name left by an earlier export, which may carry the other format's extension.
    sdArchivo_->SetFileName("");
    return sdArchivo_->Execute() ? sdArchivo_->FileName() : std::string();
}
