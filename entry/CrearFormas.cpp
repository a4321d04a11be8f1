#include "entry/Formas.h"

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "entry/Frontera.h"
#include "lookup/Captura.h"
#include "platform/gnforms/TDtmGnLibre.h"
#include "platform/vcl/Application.h"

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
        // What the close handler raises (the grid colours that cannot be
        // written) is shown while the screen's error display still exists;
        // the unload goes on. Freeing the screen gives the host back its
        // handlers.
        EnFrontera([] { FrmNmZolta->Close(); });
        FreeAndNil(FrmNmZolta);
    }
    gFrmPrincipal = nullptr;
    FreeAndNil(Captura);
    FreeAndNil(DtmGnLibre);
    FreeAndNil(DtmNmZolta);
    // The dialog's code leaves the process with the library: nothing of the
    // module may stay with the host's application object.
    FreeAndNil(FrmTipRepo);
}
