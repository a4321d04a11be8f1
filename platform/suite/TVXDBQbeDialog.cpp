/*
 * Builds a modal form at run time from a list of columns and turns the texts typed into it into a
 * QbeQuery. The constructor stacks the rows from top to bottom and fills rows_, which the later
 * methods walk. Accepting and saving each parse the texts afresh through buildQuery, wrapped in
 * reportingMistakes, so a text that does not parse ends in a message box. Accepting alone stores
 * its result in query_. Inputs hands back the raw texts, which the caller can pass to the
 * constructor of the next showing.
 */
#include "platform/suite/TVXDBQbeDialog.h"

#include "platform/db/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/PlaceControl.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Interaction.h"
#include "platform/vcl/Label.h"

namespace {

constexpr int kRowHeight = 26;
constexpr int kEditLeft = 170;

// The query's name from what the save dialog gave: no folder, no extension.
std::string queryName(const std::string& chosen) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // kept. "C:\Q\Ventas.VQB" becomes "Ventas.VQB" here and "Ventas" after the next line.
    std::string name = chosen.substr(chosen.find_last_of("\\/") + 1);
    if (name.size() > 4 && SameText(name.substr(name.size() - 4), ".vqb")) name.resize(name.size() - 4);
    return Trim(name);
}

}  // namespace

TVXDBQbeDialog::TVXDBQbeDialog(TComponent* owner, std::vector<Column> columns,
                               const std::map<std::string, std::string>& inputs, const std::string& order,
                               const std::string& datePattern, std::string folder)
    : TForm(owner), folder_(std::move(folder)) {
    SetName("VXDBQbeDialog");
    SetCaption("Query By Example");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);

    // top is the y position of the next row. With two columns the conditions sit at 8 and 34, the
    // order at 60, the date hint at 86 and the buttons at 112, which gives a client height of 145.
    int top = 8;
    for (const Column& column : columns) {
        auto input = inputs.find(column.name);
        // rows_ has not grown yet at this point, so the edits are numbered from EdtCondicion1 in
        // column order.
        const std::string name = "EdtCondicion" + IntToStr(static_cast<std::int64_t>(rows_.size() + 1));
        // The field is dereferenced here and again in buildQuery, so it must not be null and must
        // outlive the dialog's use.
        rows_.push_back({column, addRow(column.field->DisplayLabel(), name,
                                        input == inputs.end() ? std::string() : input->second, top)});
        top += kRowHeight;
    }
    edtOrden_ = addRow("Ordenar por", "EdtOrden", order, top);
    top += kRowHeight;
    addLabel("Fechas: " + datePattern, top);
    top += kRowHeight;
    addButtons(top);
    // The edits end at 430 and the last button at 432, so 438 leaves a small right margin.
    SetClientWidth(kEditLeft + 268);
    SetClientHeight(top + 33);
}

void TVXDBQbeDialog::addLabel(const std::string& caption, int top) {
    // A 13-pixel label placed 4 pixels down is centred on the 21-pixel edit beside it.
    PlaceControl<TLabel>(*this, "", 8, top + 4, kEditLeft - 16, 13)->SetCaption(caption);
}

TEdit* TVXDBQbeDialog::addRow(const std::string& caption, const std::string& name, const std::string& text, int top) {
    addLabel(caption, top);
    auto* edit = PlaceControl<TEdit>(*this, name, kEditLeft, top, 260, 21);
    edit->SetText(text);
    return edit;
}

void TVXDBQbeDialog::addButtons(int top) {
    btnAceptar_ = addButton("BtnAceptar", "&Aceptar", 8, top);
    btnAceptar_->SetDefault(true);
    btnAceptar_->SetOnClick([this](TObject*) { accept(); });
    TButton* cancel = addButton("BtnCancelar", "&Cancelar", 116, top);
    // Cancelling needs no handler: the modal result ends the dialog and query_ stays as it was.
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    btnGuardar_ = addButton("BtnGuardar", "&Guardar...", 224, top);
    btnGuardar_->SetOnClick([this](TObject*) { save(); });
    btnLimpiar_ = addButton("BtnLimpiar", "&Limpiar", 332, top);
    btnLimpiar_->SetOnClick([this](TObject*) { clear(); });
}

TButton* TVXDBQbeDialog::addButton(const std::string& name, const std::string& caption, int left, int top) {
    auto* button = PlaceControl<TButton>(*this, name, left, top, 100, 25);
    button->SetCaption(caption);
    return button;
}

// Letter case is ignored, and the first row wins if two columns share a name.
TEdit* TVXDBQbeDialog::Condicion(const std::string& name) const {
    for (const Row& row : rows_)
        if (SameText(row.column.name, name)) return row.edit;
    return nullptr;
}

// The texts are returned as typed, without parsing, so an unfinished condition survives to the
// next showing. With a repeated column name the last row's text is kept.
std::map<std::string, std::string> TVXDBQbeDialog::Inputs() const {
    std::map<std::string, std::string> inputs;
    for (const Row& row : rows_) inputs[row.column.name] = row.edit->Text();
    return inputs;
}

// Parses every row and then the order. The first text that does not fit raises out of here, so a
// caller gets a complete query or none.
QbeQuery TVXDBQbeDialog::buildQuery() const {
    QbeQuery query;
    std::vector<std::string> names;
    for (const Row& row : rows_) {
        QbeCondition condition = ParseQbeCondition(*row.column.field, row.column.name, row.edit->Text());
        // A condition with no SQL restricts nothing and is left out of the query.
        if (!condition.sql.empty()) query.conditions.push_back(std::move(condition));
        // Every column's name is collected, also one without a condition, so the order can be
        // checked against the full list.
        names.push_back(row.column.name);
    }
    query.sorts = ParseQbeOrder(edtOrden_->Text(), names);
    return query;
}

template <class Action>
void TVXDBQbeDialog::reportingMistakes(Action action) {
    // Only EConvertError is turned into a message; other exceptions pass on to the caller.
    try {
        action();
    } catch (const EConvertError& mistake) {
        MessageDlg(mistake.Message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0);
    }
}

void TVXDBQbeDialog::accept() {
    reportingMistakes([this] {
        // The assignment happens only after buildQuery has returned, so a mistake leaves query_
        // unchanged and skips the modal result, which keeps the dialog open.
        query_ = buildQuery();
        SetModalResult(mrOk);
    });
}

void TVXDBQbeDialog::save() {
    reportingMistakes([this] {
        // The query is built before a name is asked for, so a mistake is reported without opening
        // the save dialog.
        const QbeQuery query = buildQuery();
        FileDialogRequest request;
        request.kind = FileDialogKind::Save;
        request.title = "Guardar consulta";
        request.filter = "Consultas (*.vqb)|*.vqb";
        request.defaultExt = "vqb";
        request.initialDir = folder_;
        if (!CurrentInteraction().ChooseFile(request)) return;
        // Only the file name is taken from the choice: the query goes to folder_ whatever folder
        // was browsed to. A name that is blank after trimming saves nothing.
        const std::string name = queryName(request.fileName);
        if (!name.empty()) query.SaveToFile(folder_ + "\\" + name + ".vqb");
    });
}

void TVXDBQbeDialog::clear() {
    for (const Row& row : rows_) row.edit->SetText("");
    edtOrden_->SetText("");
}
