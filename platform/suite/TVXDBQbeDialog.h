#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/suite/QbeQuery.h"
#include "platform/vcl/Form.h"

class TButton;
class TEdit;
class TField;

// The query-by-example dialog: one condition edit per field of the query
// (the forms are those of QbeCondition.h), an edit for the order ("COD_EMPL
// DESC, FEC_PROC"), and the buttons Aceptar (checks every condition and
// ends the dialog with mrOk), Cancelar, Guardar (saves the query as a
// ".vqb" file in the form's folder, under a name the save dialog asks for)
// and Limpiar (empties every edit). A condition that does not fit its field
// is reported in an error message and the dialog stays open.
class TVXDBQbeDialog : public TForm {
public:
    struct Column {
        TField* field;
        std::string name;  // as the statement names it
    };

    // `inputs` are the texts of an earlier showing, by column name;
    // `datePattern` is shown as the form dates are typed in; `folder` is
    // the Windows path of the form's saved queries.
    TVXDBQbeDialog(TComponent* owner, std::vector<Column> columns, const std::map<std::string, std::string>& inputs,
                   const std::string& order, const std::string& datePattern, std::string folder);

    // The edit of a column's condition; null for a name not listed.
    TEdit* Condicion(const std::string& name) const;
    TEdit* EdtOrden() const { return edtOrden_; }
    TButton* BtnAceptar() const { return btnAceptar_; }
    TButton* BtnGuardar() const { return btnGuardar_; }
    TButton* BtnLimpiar() const { return btnLimpiar_; }

    // What was accepted (valid once the dialog ended with mrOk).
    const QbeQuery& Query() const { return query_; }
    // The texts typed, by column name, for the next showing.
    std::map<std::string, std::string> Inputs() const;

private:
    struct Row {
        Column column;
        TEdit* edit;
    };

    void addLabel(const std::string& caption, int top);
    // A caption and its edit, on one row.
    TEdit* addRow(const std::string& caption, const std::string& name, const std::string& text, int top);
    void addButtons(int top);
    TButton* addButton(const std::string& name, const std::string& caption, int left, int top);
    // Raises EConvertError for a condition or an order that does not fit.
    QbeQuery buildQuery() const;
    void accept();
    void save();
    void clear();
    // Runs `action`, reporting a condition that does not fit instead of raising.
    template <class Action>
    void reportingMistakes(Action action);

    std::vector<Row> rows_;
    std::string folder_;
    TEdit* edtOrden_ = nullptr;
    TButton* btnAceptar_ = nullptr;
    TButton* btnGuardar_ = nullptr;
    TButton* btnLimpiar_ = nullptr;
    QbeQuery query_;
};
