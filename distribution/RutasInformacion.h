#pragma once

#include "platform/rtl/Variant.h"

// The paths of the linked programs in the server's answer: its element 0 is
// a comma text, whose items become a variant array from 0 in their order
// (bounds 0 to -1 for an empty text).
Variant RutasInformacion(const Variant& respuesta);
