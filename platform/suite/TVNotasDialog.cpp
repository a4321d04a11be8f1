/*
 * Builds the notes dialog in code and fills it through the TVNotas button it was given. The button
 * is held by reference and must outlive the dialog. Each listing asks the button for the notes
 * again, so after an addition the memo shows what the server returns, not a local copy.
 */
#include "platform/suite/TVNotasDialog.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/PlaceControl.h"
#include "platform/suite/TVNotas.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"

TVNotasDialog::TVNotasDialog(TComponent* owner, TVNotas& notas)
    : TForm(owner),
      notas_(notas),
      memNotas_(PlaceControl<TMemo>(*this, "MemNotas", 8, 8, 404, 178)),
      edtNueva_(PlaceControl<TEdit>(*this, "EdtNueva", 8, 194, 404, 21)),
      btnAgregar_(addButton("BtnAgregar", "&Agregar", 256)),
      btnCerrar_(addButton("BtnCerrar", "&Cerrar", 337)) {
    SetName("VNotasDialog");
    SetCaption(notas.TituloForma());
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(260);

    memNotas_->SetReadOnly(true);

    btnAgregar_->SetOnClick([this](TObject*) { addNote(); });
    btnCerrar_->SetModalResult(mrOk);
    // Esc presses this button too, so it also closes the dialog with mrOk.
    btnCerrar_->SetCancel(true);
    listNotes();
}

// The buttons share one row and width: 337 + 75 = 412, the right edge of the memo and the edit (8
// + 404).
TButton* TVNotasDialog::addButton(const std::string& name, const std::string& caption, int left) {
    auto* button = PlaceControl<TButton>(*this, name, left, 226, 75, 25);
    button->SetCaption(caption);
    return button;
}

void TVNotasDialog::listNotes() {
    memNotas_->Lines().Clear();
    for (const TNota& nota : notas_.Notas())
        memNotas_->Lines().Add(DateTimeToStr(nota.fecha) + " " + nota.usuario + ": " + nota.texto);
    if (memNotas_->Lines().Count() == 0) memNotas_->Lines().Add("Sin notas");
}

void TVNotasDialog::addNote() {
    const std::string text = Trim(edtNueva_->Text());
    if (text.empty()) return;
    notas_.AgregarNota(text);
    // Cleared only after the note was added, so the typed text stays in the edit if AgregarNota
    // raises.
    edtNueva_->SetText("");
    listNotes();
}
