#pragma once

#include <string>

#include "framework/SessionState.h"

// The session texts the load would store for the demo user ADMIN of type C
// on that database file ("" for the default demo database).
inline void SetAdminSession(const std::string& serverFile) {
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
