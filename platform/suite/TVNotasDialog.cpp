#include "platform/suite/TVNotasDialog.h"

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"

TVNotasDialog::TVNotasDialog(TComponent* owner, const std::string& caption, const std::vector<TNota>& notas)
    : TForm(owner), memNotas_(new TMemo(this)), btnCerrar_(new TButton(this)) {
    SetCaption(caption);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(260);

    memNotas_->SetName("MemNotas");
    memNotas_->SetParent(this);
    memNotas_->SetBounds(8, 8, 404, 208);
    memNotas_->SetReadOnly(true);
    for (const TNota& nota : notas)
        memNotas_->Lines().Add(DateTimeToStr(nota.fecha) + " " + nota.usuario + ": " + nota.texto);
    if (notas.empty()) memNotas_->Lines().Add("Sin notas");

    btnCerrar_->SetName("BtnCerrar");
    btnCerrar_->SetParent(this);
    btnCerrar_->SetBounds(172, 224, 75, 25);
    btnCerrar_->SetCaption("&Cerrar");
    btnCerrar_->SetModalResult(mrOk);
    btnCerrar_->SetDefault(true);
    btnCerrar_->SetCancel(true);
}
