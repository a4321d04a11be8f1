#pragma once

#include <string>

#include "platform/vcl/Form.h"

class TDataSet;
class TSaveDialog;

// The suite's export form: writes a dataset's rows to a file that the user
// chooses in its save dialog. Both exports write the dataset's visible
// fields (the audit fields only for a user of type "A", see
// ExportFields.h) and come back to the row that was current; an existing
// file is replaced, and a failed export leaves it as it was. Cancelling
// the dialog exports nothing. A dataset that is not open, or has no field
// to write, raises Exception.
class TFrmExcelex : public TForm {
public:
    explicit TFrmExcelex(TComponent* owner);

    // A spreadsheet workbook (.xlsx) of the rows; binary fields are left out.
    void PStGn_CamposExp(TDataSet* dataSet, const std::string& userType);
    // The desktop database: an SQLite file with one table of the rows.
    void AccessExport(TDataSet* dataSet, const std::string& userType);

    TSaveDialog* SdArchivo() const { return sdArchivo_; }

private:
    // The file chosen in the dialog, or "" when the user cancelled.
    std::string ChooseFile(const std::string& title, const std::string& extension, const std::string& filter);

    TSaveDialog* sdArchivo_;
};

// The package's instance, created for one call by its user.
extern TFrmExcelex* FrmExcelex;
