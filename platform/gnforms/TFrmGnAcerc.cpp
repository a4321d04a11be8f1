/*
 * Builds a fixed-size about box and fills in its texts. The constructor lays out five empty labels
 * and one button; PGn_Acercade converts the caller's COM strings to UTF-8 and sets the captions,
 * so it has to run before the box is shown.
 */
#include "platform/gnforms/TFrmGnAcerc.h"

#include "platform/suite/PlaceControl.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Label.h"

TFrmGnAcerc* FrmGnAcerc = nullptr;

// The controls are placed from the initializer list, which works because the TForm base is already
// constructed by then.
TFrmGnAcerc::TFrmGnAcerc(TComponent* owner)
    : TForm(owner),
      lblTitulo_(addLabel("LblTitulo", 12)),
      lblPrograma_(addLabel("LblPrograma", 40)),
      lblAviso1_(addLabel("LblAviso1", 64)),
      lblAviso2_(addLabel("LblAviso2", 88)),
      lblServidor_(addLabel("LblServidor", 116)),
      btnAceptar_(PlaceControl<TButton>(*this, "BtnAceptar", 152, 148, 75, 25)) {
    SetName("FrmGnAcerc");
    SetCaption("Acerca de VorliX");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(380);
    SetClientHeight(184);
    btnAceptar_->SetCaption("&Aceptar");
    // The modal result closes the box without a click handler; Default and Cancel let Enter and
    // Escape do the same.
    btnAceptar_->SetModalResult(mrOk);
    btnAceptar_->SetDefault(true);
    btnAceptar_->SetCancel(true);
}

TLabel* TFrmGnAcerc::addLabel(const std::string& name, int top) {
    // A left edge of 12 and a width of 356 leave 12 at the right of the 380 wide client area.
    auto* label = PlaceControl<TLabel>(*this, name, 12, top, 356, 17);
    label->SetCaption("");
    return label;
}

// The second notice comes before the first in the parameter list, so mind the order when calling.
void TFrmGnAcerc::PGn_Acercade(BSTR title, BSTR program, BSTR notice2, BSTR notice1, BSTR serverDate,
                               BSTR serverVersion) {
    const std::string titulo = BStrToUtf8(title);
    SetCaption("Acerca de " + titulo);
    lblTitulo_->SetCaption(titulo);
    lblPrograma_->SetCaption("Programa: " + BStrToUtf8(program));
    lblAviso1_->SetCaption(BStrToUtf8(notice1));
    lblAviso2_->SetCaption(BStrToUtf8(notice2));
    lblServidor_->SetCaption("Servidor: versión " + BStrToUtf8(serverVersion) + " del " + BStrToUtf8(serverDate));
}
