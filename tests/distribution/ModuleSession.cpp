/*
 * Fills the four module globals with objects owned by the application, and later frees them and
 * sets the globals back to null.
 */
#include "ModuleSession.h"

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "lookup/Captura.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"

void CreateModuleForms() {
    DtmNmZolta = new TDtmNmZolta(Application());
    FrmTipRepo = new TFrmTipRepo(Application());
    FrmNmZolta = new TFrmNmZolta(Application());
    Captura = new TCaptura(Application());
}

void FreeModuleForms() {
    FreeAndNil(FrmNmZolta);
    FreeAndNil(Captura);
    Application()->SetOnException(nullptr);
    Application()->SetOnHint(nullptr);
    Screen()->SetOnActiveControlChange(nullptr);
    FreeAndNil(FrmTipRepo);
    // Goes last, so that it still exists while the three forms are destroyed.
    FreeAndNil(DtmNmZolta);
}
