/*
 * Gives the session variables their single definition, so all code including the header shares
 * them; texts start empty and flags false.
 */
#include "framework/SessionState.h"

std::uint32_t gHndMenu = 0;
std::string gStProtocolo;
std::string gStParamLogin;
std::string gStServidor;
std::string gStUsuario;
std::string gStClave;
std::string gStPerfil;
std::string gStFiltro;
std::string gStAcerca1;
std::string gStAcerca2;

std::string gStGuidDcom;
std::string gStNombreDcom;
std::string gStGuidNet;
std::string gStNombreNet;
std::string gStTokenNet;

std::string gStCodUsua;
std::string gStClaUsua;
std::string gStNumPerfil;
std::string gStTipUsua;
// Zero lies outside the 1-based places, so it marks no position.
std::int16_t gSmPosTipUsua = 0;
std::string gStIpCliente;
std::string gStUsuarioRed;
bool gBoFiltroCampo = false;
bool gBoVinculo = false;
std::string gStSqlBase;

std::string gStNomProg;

bool gBoTipoA = false;
std::string gStPermModificar;
std::string gStPermBorrar;

// Filled by AsignarEventosAplicacion, handed back in BeforeDestruction.
TDataSetNotifyEvent gEvAfterOpenPrevio;

Variant gVrCopiaRegistro;
