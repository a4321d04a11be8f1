/*
 * Asks the user for new field values in a dialog and returns them either as a plain list of
 * changes or as one UPDATE over the grid's rows. A structure list of "name=type,size" lines
 * decides which fields get an edit. Both entry points call buildRows and then run, which shows the
 * form modally; while it is open, accept calls collect and stores the result in accepted_, which
 * the entry point reads afterwards. The form can be used again, as rows and accepted changes are
 * reset for each run.
 */
#include "platform/gnforms/TFrmGnUpdate.h"

#include "platform/db/DataSet.h"
#include "platform/db/ClientDataSet.h"
#include "platform/gnforms/GroupUpdateStatement.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/PlaceControl.h"
#include "platform/suite/QbeCondition.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"

TFrmGnUpdate* FrmGnUpdate = nullptr;

namespace {

constexpr int kRowHeight = 26;
constexpr int kEditLeft = 170;
// A named parameter and not a value: it stays in the finished SQL, and whoever executes the
// statement has to bind it.
constexpr const char* kTimeParameter = ":ACT_HORA";

const char* typeName(TFieldType type) {
    switch (type) {
        case TFieldType::ftUnknown: return "ftUnknown";
        case TFieldType::ftString: return "ftString";
        case TFieldType::ftFixedChar: return "ftFixedChar";
        case TFieldType::ftWideString: return "ftWideString";
        case TFieldType::ftSmallint: return "ftSmallint";
        case TFieldType::ftInteger: return "ftInteger";
        case TFieldType::ftLargeint: return "ftLargeint";
        case TFieldType::ftBoolean: return "ftBoolean";
        case TFieldType::ftFloat: return "ftFloat";
        case TFieldType::ftCurrency: return "ftCurrency";
        case TFieldType::ftDate: return "ftDate";
        case TFieldType::ftTime: return "ftTime";
        case TFieldType::ftDateTime: return "ftDateTime";
        case TFieldType::ftMemo: return "ftMemo";
        case TFieldType::ftBlob: return "ftBlob";
    }
    // Reached for a value outside the enumerators; the switch has no default case.
    return "ftUnknown";
}

bool isAuditColumn(const std::string& name) {
    for (const char* audit : {"ACT_USUA", "ACT_HORA", "ACT_ESTA"})
        if (SameText(name, audit)) return true;
    return false;
}

// The stamps of the audit columns that the structure has and no value was given for.
template <class Changes>
std::vector<std::string> auditStamps(const TStringList& structure, const std::string& user, const Changes& given) {
    const std::pair<const char*, std::string> stamps[] = {
        {"ACT_USUA", QuotedStr(user)}, {"ACT_HORA", kTimeParameter}, {"ACT_ESTA", "'M'"}};
    std::vector<std::string> assignments;
    for (const auto& [column, value] : stamps) {
        bool isGiven = false;
        // A value typed by the user wins over the stamp, since a column may be assigned just once
        // in an UPDATE.
        for (const auto& change : given) isGiven = isGiven || SameText(change.field, column);
        if (structure.IndexOfName(column) >= 0 && !isGiven) assignments.push_back(std::string(column) + " = " + value);
    }
    return assignments;
}

// The rows of the dataset's statement, refused before the dialog when the
// UPDATE could not name them.
GridSelection selectionOf(const TDataSet* dataSet) {
    // The cast gives null both for a null dataset and for one of another class, so a single test
    // covers the two.
    const auto* client = dynamic_cast<const TClientDataSet*>(dataSet);
    if (!client) throw Exception("La actualización en grupo necesita la consulta de la grilla.");
    // Just the command text is carried over to the UPDATE; parameter values would be lost on the
    // way.
    if (client->Params().Count() > 0)
        throw Exception("La actualización en grupo no admite una consulta con parámetros.");
    return ParseGridSelection(client->CommandText());
}

}  // namespace

TFrmGnUpdate::TFrmGnUpdate(TComponent* owner) : TForm(owner) {
    SetName("FrmGnUpdate");
    SetCaption("Actualización en Grupo");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
}

// Produces the lines that the two dialog methods take as their structure, such as
// "NOMBRE=ftString,40". A null dataset gives an empty list.
void TFrmGnUpdate::PLsGn_GenerarEstructura(const TDataSet* dataSet, TStringList& list, bool upperCaseNames) {
    list.Clear();
    if (!dataSet) return;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const TField* field = dataSet->Fields(i);
        // Calculated and lookup fields have no column of their own in the table, so they can't be
        // updated.
        if (field->FieldKind() != TFieldKind::fkData) continue;
        const std::string name = upperCaseNames ? UpperCase(field->FieldName()) : field->FieldName();
        list.Add(name + "=" + typeName(field->DataType()) + "," + IntToStr(field->Size()));
    }
}

bool TFrmGnUpdate::FboGn_EstructurarCambios(const TStringList& structure, std::string& changes, AuditColumns audit) {
    buildRows(structure, nullptr, audit);
    if (!run(ValueForm::Text, nullptr)) return false;
    // Cleared after the dialog, so cancelling leaves the caller's text untouched. Two changes come
    // out as "A=5,B=x".
    changes.clear();
    for (const Change& change : accepted_) changes += (changes.empty() ? "" : ",") + change.field + "=" + change.value;
    return true;
}

bool TFrmGnUpdate::FboGn_EstructurarUpdate(const TStringList& structure, const TStringList* omitted,
                                           const TDataSet* dataSet, std::string& sql, const std::string& user,
                                           AuditColumns audit) {
    // Done first so that an unsuitable query raises before the user has typed anything.
    const GridSelection selection = selectionOf(dataSet);
    buildRows(structure, omitted, audit);
    if (!run(ValueForm::Literal, dataSet)) return false;
    std::vector<std::string> assignments;
    for (const Change& change : accepted_) assignments.push_back(change.field + " = " + change.value);
    // Stamps follow the user's changes: with table T, the change A = 5 and ACT_HORA in the
    // structure, the result is "UPDATE T SET A = 5, ACT_HORA = :ACT_HORA".
    for (std::string& stamp : auditStamps(structure, user, accepted_)) assignments.push_back(std::move(stamp));
    sql = GroupUpdateStatement(selection, assignments);
    return true;
}

// Replaces the rows of an earlier run with one caption and edit per admitted field, then fits the
// buttons and the form to them. Pointers obtained from Valor before this call are no longer valid.
void TFrmGnUpdate::buildRows(const TStringList& structure, const TStringList* omitted, AuditColumns audit) {
    for (Row& row : rows_) {
        delete row.caption;
        delete row.edit;
    }
    rows_.clear();
    int top = 8;
    for (int i = 0; i < structure.Count(); ++i) {
        const std::string field = structure.Names(i);
        // Lines without a "name=" part give an empty name and are skipped, as are fields the
        // caller omits.
        if (field.empty() || (omitted && omitted->IndexOf(field) >= 0)) continue;
        if (audit == AuditColumns::Hidden && isAuditColumn(field)) continue;
        auto* caption = PlaceControl<TLabel>(*this, "", 8, top + 4, kEditLeft - 16, 13);
        caption->SetCaption(field);
        rows_.push_back({field, caption, PlaceControl<TEdit>(*this, "EdtValor" + field, kEditLeft, top, 260, 21)});
        top += kRowHeight;
    }
    addButtons(top);
    SetClientWidth(kEditLeft + 268);
    // Three rows give top = 8 + 3 * 26 = 86 and a height of 119: buttons of 25 and a margin of 8
    // below.
    SetClientHeight(top + 33);
}

// The buttons are made once and just moved on later runs, unlike the rows, which are made anew.
void TFrmGnUpdate::addButtons(int top) {
    if (!btnAceptar_) {
        btnAceptar_ = PlaceControl<TButton>(*this, "BtnAceptar", 8, top, 100, 25);
        btnAceptar_->SetCaption("&Aceptar");
        btnAceptar_->SetDefault(true);
        // This button gets no modal result of its own; accept sets it once the values have passed,
        // so a mistake keeps the dialog open.
        btnAceptar_->SetOnClick([this](TObject*) { accept(); });
        btnCancelar_ = PlaceControl<TButton>(*this, "BtnCancelar", 116, top, 100, 25);
        btnCancelar_->SetCaption("&Cancelar");
        btnCancelar_->SetModalResult(mrCancel);
        btnCancelar_->SetCancel(true);
    }
    btnAceptar_->SetTop(top);
    btnCancelar_->SetTop(top);
}

// Sets the state that collect reads through the button's handler, so it must be in place before
// ShowModal. The dataset is borrowed, and null for the text form.
bool TFrmGnUpdate::run(ValueForm form, const TDataSet* dataSet) {
    form_ = form;
    dataSet_ = dataSet;
    accepted_.clear();
    return ShowModal() == mrOk;
}

// Ignores letter case and returns null for a field without a row; the form keeps ownership of the
// edit.
TEdit* TFrmGnUpdate::Valor(const std::string& fieldName) const {
    for (const Row& row : rows_)
        if (SameText(row.field, fieldName)) return row.edit;
    return nullptr;
}

// Reads the edits in row order according to form_. It throws at the first mistake, so a partial
// list is never returned.
std::vector<TFrmGnUpdate::Change> TFrmGnUpdate::collect() const {
    std::vector<Change> changes;
    for (const Row& row : rows_) {
        const std::string text = Trim(row.edit->Text());
        // A blank edit means that the field stays unchanged, so this dialog can't be used to empty
        // a field.
        if (text.empty()) continue;
        if (form_ == ValueForm::Text) {
            // The comma separates the changes in the text that FboGn_EstructurarCambios returns,
            // so one inside a value would split it.
            if (text.find(',') != std::string::npos)
                throw EConvertError("El valor de " + row.field + " no puede llevar comas.");
            changes.push_back({row.field, text});
            continue;
        }
        // The literal depends on the field's type, which is taken from the dataset and not from
        // the structure line.
        const TField* field = dataSet_ ? dataSet_->FindField(row.field) : nullptr;
        if (!field) throw EConvertError("La consulta de la grilla no tiene el campo " + row.field + ".");
        changes.push_back({row.field, QbeLiteral(*field, text)});
    }
    // This also guarantees GroupUpdateStatement at least one assignment.
    if (changes.empty()) throw EConvertError("No ha definido ningún cambio.");
    return changes;
}

void TFrmGnUpdate::accept() {
    try {
        // If collect throws, accepted_ keeps the empty list from run and the modal result isn't
        // set, so the user can correct the value and try again.
        accepted_ = collect();
        SetModalResult(mrOk);
    } catch (const EConvertError& mistake) {
        MessageDlg(mistake.Message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0);
    }
}
