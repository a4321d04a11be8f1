#include "entry/Formas.h"

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "lookup/Captura.h"
#include "platform/gnforms/TDtmGnLibre.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"

TfrmMaestroSinEmpresa* gFrmPrincipal = nullptr;

void CrearFormas() {
    // A constructor that raises leaves its reference empty and the load to
    // the host; what was created before stays.
    DtmNmZolta = new TDtmNmZolta(Application());
    FrmTipRepo = new TFrmTipRepo(Application());
    FrmNmZolta = new TFrmNmZolta(Application());
    DtmGnLibre = new TDtmGnLibre(Application());
    Captura = new TCaptura(Application());
    gFrmPrincipal = FrmNmZolta;
}

void LiberarFormas() {
    if (FrmNmZolta) {
        FrmNmZolta->Close();
        FreeAndNil(FrmNmZolta);
        // The handlers the start-up installed belong to the screen just
        // freed: withdraw them, so nothing calls into a form that is gone.
        Application()->SetOnException(nullptr);
        Application()->SetOnHint(nullptr);
        Screen()->SetOnActiveControlChange(nullptr);
    }
    gFrmPrincipal = nullptr;
    FreeAndNil(Captura);
    FreeAndNil(DtmGnLibre);
    FreeAndNil(DtmNmZolta);
}
