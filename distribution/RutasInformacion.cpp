/*
 * Splits a comma text taken from a server answer and copies its items into a variant array sized
 * from their count.
 */
#include "distribution/RutasInformacion.h"

#include <string>
#include <vector>

#include "platform/rtl/CommaText.h"

Variant RutasInformacion(const Variant& respuesta) {
    const std::vector<std::string> items = SplitCommaText(VarToStr(respuesta[0]));
    Variant rutas = Variant::Array(0, static_cast<int>(items.size()) - 1);
    for (std::size_t i = 0; i < items.size(); ++i) rutas[static_cast<int>(i)] = items[i];
    return rutas;
}
