#pragma once

#include "platform/rtl/WideStrings.h"
#include "platform/vcl/Form.h"

class TButton;
class TLabel;

// The suite's about box. Its user creates it, fills it with PGn_Acercade,
// shows it modally and frees it; Aceptar closes it.
class TFrmGnAcerc : public TForm {
public:
    explicit TFrmGnAcerc(TComponent* owner);

    // The texts of the box, as the caller's COM strings (null reads as
    // empty): the calling form's title (also in the caption), the program,
    // the two lines of the product's notice, and the server's date and
    // version.
    void PGn_Acercade(BSTR title, BSTR program, BSTR notice2, BSTR notice1, BSTR serverDate, BSTR serverVersion);

    TLabel* LblTitulo() const { return lblTitulo_; }
    TLabel* LblPrograma() const { return lblPrograma_; }
    TLabel* LblAviso1() const { return lblAviso1_; }
    TLabel* LblAviso2() const { return lblAviso2_; }
    TLabel* LblServidor() const { return lblServidor_; }
    TButton* BtnAceptar() const { return btnAceptar_; }

private:
    TLabel* addLabel(const std::string& name, int top);

    TLabel* lblTitulo_;
    TLabel* lblPrograma_;
    TLabel* lblAviso1_;
    TLabel* lblAviso2_;
    TLabel* lblServidor_;
    TButton* btnAceptar_;
};

// The package's instance, created for one call by its user.
extern TFrmGnAcerc* FrmGnAcerc;
