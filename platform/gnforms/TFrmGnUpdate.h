#pragma once

#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Form.h"

class TButton;
class TDataSet;
class TEdit;
class TLabel;

// Whether the dialog offers the audit columns (ACT_USUA, ACT_HORA,
// ACT_ESTA), which the update itself stamps.
enum class AuditColumns { Hidden, Offered };

// The suite's group-update form: the field structure a group update works
// on, and the dialog in which the user gives the new values of the rows.
//
// The dialog shows one edit per field of the structure; an edit left empty
// changes nothing. Aceptar needs at least one value (otherwise it says so
// and the dialog stays open); Cancelar ends it without changes. A value
// that does not fit is reported in a message and the dialog stays open.
class TFrmGnUpdate : public TForm {
public:
    explicit TFrmGnUpdate(TComponent* owner);

    // Replaces the lines of `list` by the structure of the dataset's data
    // fields, in field order, one line per field:
    //     NAME=TYPE,SIZE      e.g. COD_EMPO=ftSmallint,0   NRO_CONT=ftString,12
    // NAME is the field name (in upper case with `upperCaseNames`), TYPE the
    // field type's identifier as form resources write it, SIZE the field's
    // size in characters (0 for types without a size). Calculated and
    // lookup fields are left out: an update cannot write them. A dataset
    // without fields (or none) gives an empty list.
    void PLsGn_GenerarEstructura(const TDataSet* dataSet, TStringList& list, bool upperCaseNames);

    // Shows the dialog over the fields of `structure`. True when the user
    // accepted; `changes` then holds the "NAME=value" entries joined by ","
    // in field order (COD_CCOS=5,POR_DIST=10). A value holding a comma is
    // refused, since the entries are told apart by their commas.
    bool FboGn_EstructurarCambios(const TStringList& structure, std::string& changes, AuditColumns audit);

    // Shows the dialog over the fields of `structure`, except those named in
    // `omitted` (null: none). True when the user accepted; `sql` then holds
    // one UPDATE of the rows of the dataset's statement:
    //     UPDATE NM_ZOLTA AS H SET COD_CCOS = 5, ACT_USUA = 'ADMIN',
    //         ACT_HORA = :ACT_HORA, ACT_ESTA = 'M' WHERE H.COD_EMPO = 3
    // The values are literals of their fields' types (see QbeLiteral); the
    // audit columns that the structure has and the user gave no value for
    // are stamped with `user`, the parameter ACT_HORA (the server's time,
    // given when the update runs) and "M". A trailing ORDER BY of the
    // statement is left out.
    //
    // Raises before the dialog when the dataset's statement is not a select
    // over one table with an optional alias and WHERE part, or when it has
    // parameters, whose values the UPDATE would not carry.
    bool FboGn_EstructurarUpdate(const TStringList& structure, const TStringList* omitted, const TDataSet* dataSet,
                                 std::string& sql, const std::string& user, AuditColumns audit);

    // The edit of a field's value; null for a field not shown.
    TEdit* Valor(const std::string& fieldName) const;
    TButton* BtnAceptar() const { return btnAceptar_; }
    TButton* BtnCancelar() const { return btnCancelar_; }

private:
    struct Row {
        std::string field;
        TLabel* caption;
        TEdit* edit;
    };
    struct Change {
        std::string field;
        std::string value;  // the literal in an UPDATE, the text typed otherwise
    };
    enum class ValueForm { Text, Literal };

    void buildRows(const TStringList& structure, const TStringList* omitted, AuditColumns audit);
    void addButtons(int top);
    // Shows the dialog; true when it was accepted.
    bool run(ValueForm form, const TDataSet* dataSet);
    void accept();
    // Raises EConvertError for a value that does not fit.
    std::vector<Change> collect() const;

    std::vector<Row> rows_;
    TButton* btnAceptar_ = nullptr;
    TButton* btnCancelar_ = nullptr;
    ValueForm form_ = ValueForm::Text;
    const TDataSet* dataSet_ = nullptr;
    std::vector<Change> accepted_;
};

// The package's instance, created for one call by its user.
extern TFrmGnUpdate* FrmGnUpdate;
