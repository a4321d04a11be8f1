#include "ModuleSession.h"

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "framework/SessionState.h"
#include "lookup/Captura.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"

void SetAdminSession(const std::string& serverFile) {
    gStProtocolo = "SOCKET";
    gStServidor = serverFile;
    gStParamLogin = "";
    gStFiltro = "";
    gStUsuario = "ADMIN";
    gStClave = "Zolta-Admin-2026";
    gStPerfil = "1CSSSSSSSSS";
    gStGuidDcom = kGuidDcom;
    gStNombreDcom = kNombreDcom;
    gStGuidNet = kGuidNet;
    gStNombreNet = kNombreNet;
    gStTokenNet = kTokenNet;
}

void FreeModuleForms() {
    FreeAndNil(FrmNmZolta);
    FreeAndNil(Captura);
    Application()->SetOnException(nullptr);
    Application()->SetOnHint(nullptr);
    Screen()->SetOnActiveControlChange(nullptr);
    FreeAndNil(FrmTipRepo);
    FreeAndNil(DtmNmZolta);
}
