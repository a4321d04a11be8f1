#pragma once

#include <string>
#include <vector>

#include "platform/suite/TVNotas.h"
#include "platform/vcl/Form.h"

class TMemo;
class TButton;

// The modal list of a record's notes: one line per note ("date time
// user: text", newest last) in a read-only memo, or "Sin notas", and a
// button that closes it.
class TVNotasDialog : public TForm {
public:
    TVNotasDialog(TComponent* owner, const std::string& caption, const std::vector<TNota>& notas);

    TMemo* MemNotas() const { return memNotas_; }
    TButton* BtnCerrar() const { return btnCerrar_; }

private:
    TMemo* memNotas_;
    TButton* btnCerrar_;
};
