/*
 * Loads a sibling library on first use and looks up its entry points by name.
 */
#include "framework/LibreriaHermana.h"

#include "platform/rtl/Exceptions.h"

void* EntradaLibreria(HMODULE& handle, const LibreriaHermana& libreria, const char* entrada) {
    if (!handle) handle = LoadLibrary(libreria.archivo);
    if (!handle) throw Exception(libreria.textoFallo);
    return GetProcAddress(handle, entrada);
}
