#pragma once

#include "platform/vcl/Form.h"

class TButton;
class TEdit;
class TMemo;
class TVNotas;

// The modal list of a record's notes, captioned with the button's
// TituloForma: one line per note ("date time user: text", oldest first) in
// a read-only memo, or "Sin notas"; an edit and the button Agregar, which
// adds the typed text as a note and lists the notes again; and Cerrar.
class TVNotasDialog : public TForm {
public:
    TVNotasDialog(TComponent* owner, TVNotas& notas);

    TMemo* MemNotas() const { return memNotas_; }
    TEdit* EdtNueva() const { return edtNueva_; }
    TButton* BtnAgregar() const { return btnAgregar_; }
    TButton* BtnCerrar() const { return btnCerrar_; }

private:
    TButton* addButton(const std::string& name, const std::string& caption, int left);
    void listNotes();
    void addNote();

    TVNotas& notas_;
    TMemo* memNotas_;
    TEdit* edtNueva_;
    TButton* btnAgregar_;
    TButton* btnCerrar_;
};
