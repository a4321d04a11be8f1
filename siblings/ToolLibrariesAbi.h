#pragma once

// The entry points of the mail library (VOpCorreo) and the report manager
// (VOpManRepo), procedures exported by name. Texts are BSTRs that the
// caller owns for the call.
//
// `link` is the connection through which the grid's dataset reaches the
// application server; `statement` is that dataset's command text.

#include <cstdint>

#include "platform/rtl/WideStrings.h"

class TDCOMConnection;

using FGenerarCorreoFn = void (*)(std::uint32_t window, TDCOMConnection* link, BSTR program, BSTR user,
                                  BSTR credential, BSTR statement);
using MostrarPantallaFn = void (*)();
