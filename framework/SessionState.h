#pragma once

#include <cstdint>
#include <string>

#include "platform/db/DataSet.h"
#include "platform/rtl/Variant.h"

// The module's session: what the load received from the host, the values
// the master form's start-up derives from it, and the record copy buffer.
// One copy for the module; nothing resets them between an unload and a
// later load.

// From the host, stored by the load.
extern std::uint32_t gHndMenu;     // the host window
extern std::string gStProtocolo;   // connection kind; "DCOM" or the local server
extern std::string gStParamLogin;  // first element of the login request
extern std::string gStServidor;    // server computer, or the local server's database
extern std::string gStUsuario;     // user code given by the host
extern std::string gStClave;       // credential given by the host
extern std::string gStPerfil;      // profile: number, type letter, S/N flags
extern std::string gStFiltro;      // start-up condition of the screen's rows
extern std::string gStAcerca1;     // about-box texts
extern std::string gStAcerca2;

// Server identities, set by the load from the constants below.
extern std::string gStGuidDcom;
extern std::string gStNombreDcom;
extern std::string gStGuidNet;
extern std::string gStNombreNet;
extern std::string gStTokenNet;

inline constexpr const char* kGuidDcom = "{4C734BB5-0636-4DB4-A863-0DBC044C80BD}";
inline constexpr const char* kNombreDcom = "VNmZolta.VNmZoltaDmr";
inline constexpr const char* kGuidNet = "{B0352240-628B-4BE6-85DA-909FE690D9F4}";
inline constexpr const char* kNombreNet = "VNmZoltaBD.VNmZolta";
// Public key token of our local server object's assembly.
inline constexpr const char* kTokenNet = "5e7c1a9d3b2f4086";

// Derived by the master form's start-up.
extern std::string gStCodUsua;      // user code in force
extern std::string gStClaUsua;      // credential in force
extern std::string gStNumPerfil;    // profile number: the text before the type letter
extern std::string gStTipUsua;      // user-type letter C, D or A
extern std::int16_t gSmPosTipUsua;  // 1-based place of that letter in the profile text
extern std::string gStIpCliente;    // first IPv4 address of this computer
extern std::string gStUsuarioRed;   // the session's user name
extern bool gBoFiltroCampo;         // the start-up filter names a field; cleared by the first opening
extern bool gBoVinculo;             // the same, kept for the connection-user check
extern std::string gStSqlBase;      // the master dataset's statement before any start-up suffix

// Set by the screen.
extern std::string gStNomProg;  // program name

// Permissions, decided once at start-up.
extern bool gBoTipoA;               // the user is of type A
extern std::string gStPermModificar;  // "S" or "N"
extern std::string gStPermBorrar;     // "S" or "N"

// The master dataset's after-open handler from before the start-up
// installed its own; may be empty.
extern TDataSetNotifyEvent gEvAfterOpenPrevio;

// The record copy buffer: one element per field of the copied record.
extern Variant gVrCopiaRegistro;
