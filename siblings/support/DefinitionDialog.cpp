/*
 * Builds the modal dialogs in which the user names, fills in or picks a stored definition, and
 * asks before one is deleted. A caller creates a dialog, adds its controls from top to bottom and
 * calls Run last, which puts the buttons below them and fixes the height. The adding methods share
 * top_, the offset for the next control, and the reading methods look controls up by the name they
 * were added with. Accepting closes the dialog only when the caller's check returns empty text.
 */
#include "siblings/support/DefinitionDialog.h"

#include "platform/rtl/SysUtils.h"
#include "platform/suite/FreeingPtr.h"
#include "platform/suite/PlaceControl.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Interaction.h"
#include "platform/vcl/Label.h"
#include "siblings/support/DefinitionStore.h"

namespace {

// Width of the controls alone; with a margin on each side the client area is 376 wide.
constexpr int kWidth = 360;
constexpr int kMargin = 8;

}  // namespace

DefinitionDialog::DefinitionDialog(const std::string& caption) : TForm(nullptr) {
    SetName("FrmDefinicion");
    SetCaption(caption);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(kWidth + 2 * kMargin);
}

// Each control moves top_ down by its height plus a gap of 6, so a label of 13 and an edit of 21
// together take 46. The order of the calls is therefore the order on screen.
template <class Control>
Control* DefinitionDialog::place(const std::string& name, int height) {
    auto* control = PlaceControl<Control>(*this, name, kMargin, top_, kWidth, height);
    top_ += height + 6;
    return control;
}

void DefinitionDialog::addLabel(const std::string& text) {
    place<TLabel>("", 13)->SetCaption(text);
}

void DefinitionDialog::AddName(const std::string& name) {
    addLabel("Nombre");
    name_ = place<TEdit>("EdtNombre", 21);
    name_->SetMaxLength(60);
    name_->SetText(name);
}

void DefinitionDialog::AddFieldChecks(const std::vector<std::string>& fields,
                                      const std::vector<std::string>& checked) {
    addLabel("Campos");
    for (const std::string& field : fields) {
        auto* check = place<TCheckBox>("Chk" + field, 17);
        check->SetCaption(field);
        // Case is ignored, and a wanted name that is not among `fields` has no effect.
        for (const std::string& wanted : checked)
            if (SameText(wanted, field)) check->SetChecked(true);
        checks_.push_back(check);
    }
}

void DefinitionDialog::AddChoice(const std::string& componentName, const std::string& label,
                                 const std::vector<std::string>& items, const std::string& chosen) {
    addLabel(label);
    auto* combo = place<TVxCmbCodigo>(componentName, 21);
    for (const std::string& item : items) {
        combo->Items().Add(item);
        // Needs an exact match; a text that matches no item selects nothing here.
        if (item == chosen) combo->SetItemIndex(combo->Items().Count() - 1);
    }
}

void DefinitionDialog::AddText(const std::string& componentName, const std::string& text) {
    auto* memo = place<TMemo>(componentName, 160);
    memo->Lines().SetText(text);
}

// A dialog without a name control, such as the one in ChooseDefinition, answers with empty text.
std::string DefinitionDialog::Name() const {
    return name_ ? Trim(name_->Text()) : std::string();
}

std::vector<std::string> DefinitionDialog::CheckedFields() const {
    std::vector<std::string> fields;
    for (const TCheckBox* check : checks_)
        if (check->Checked()) fields.push_back(check->Caption());
    return fields;
}

// The name must be one given to AddChoice before, because the control found is used without a
// test.
std::string DefinitionDialog::Chosen(const std::string& componentName) const {
    const auto& combo = *FindComponentAs<TVxCmbCodigo>(*this, componentName);
    return combo.ItemIndex() < 0 ? std::string() : combo.Items()[combo.ItemIndex()];
}

int DefinitionDialog::ChosenIndex(const std::string& componentName) const {
    return FindComponentAs<TVxCmbCodigo>(*this, componentName)->ItemIndex();
}

std::string DefinitionDialog::Text(const std::string& componentName) const {
    return FindComponentAs<TMemo>(*this, componentName)->Text();
}

// Call it once per dialog, after the last control: each call places another pair of buttons.
// Cancel ends at 368, in line with the controls' right edge.
bool DefinitionDialog::Run(std::function<std::string()> refusal) {
    refusal_ = std::move(refusal);
    auto* accept = PlaceControl<TButton>(*this, "BtnAceptar", kWidth + kMargin - 160, top_ + 4, 75, 25);
    accept->SetCaption("&Aceptar");
    accept->SetDefault(true);
    // The button has no modal result of its own, so a click does not close the form; accept()
    // decides that.
    accept->SetOnClick([this](TObject*) { this->accept(); });
    auto* cancel = PlaceControl<TButton>(*this, "BtnCancelar", kWidth + kMargin - 75, top_ + 4, 75, 25);
    cancel->SetCaption("&Cancelar");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    SetClientHeight(top_ + 37);
    return ShowModal() == mrOk;
}

void DefinitionDialog::accept() {
    const std::string why = refusal_ ? refusal_() : std::string();
    if (why.empty()) {
        SetModalResult(mrOk);
        return;
    }
    // No modal result is set on this path, so the dialog stays open with what the user typed.
    Application()->MessageBox(why, Caption(), MB_OK | MB_ICONEXCLAMATION);
}

// Returns a position in `definitions`, not a definition's number, or -1 when the list is empty or
// the user cancels. The items are added one per definition in the same order, which is what makes
// the combo's index valid for the caller's list.
int ChooseDefinition(const std::string& caption, const std::vector<Definition>& definitions) {
    if (definitions.empty()) {
        Application()->MessageBox("No hay definiciones guardadas.", caption, MB_OK | MB_ICONINFORMATION);
        return -1;
    }
    std::vector<std::string> items;
    for (const Definition& definition : definitions)
        items.push_back(IntToStr(definition.number) + " " + definition.name);
    FreeingPtr<DefinitionDialog> dialog(new DefinitionDialog(caption));
    dialog->AddChoice("CmbDefinicion", "Definición", items, "");
    auto* shown = dialog.get();
    const bool accepted = dialog->Run([shown] {
        return shown->ChosenIndex("CmbDefinicion") < 0 ? std::string("Elija una definición.") : std::string();
    });
    return accepted ? dialog->ChosenIndex("CmbDefinicion") : -1;
}

// Any answer other than Yes keeps the definition.
bool ConfirmDeletion(const std::string& caption, const Definition& definition) {
    return Application()->MessageBox("¿Desea eliminar \"" + definition.name + "\"?", caption,
                                     MB_YESNO | MB_ICONQUESTION) == IDYES;
}
