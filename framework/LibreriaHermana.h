#pragma once

#include "platform/win/Libraries.h"

// A sibling library of the suite: its file name and the error raised when
// it cannot be loaded.
struct LibreriaHermana {
    const char* archivo;
    const char* textoFallo;
};

// An entry point of the library, which is loaded into `handle` by its file
// name while the handle is empty. A failed load leaves the handle empty (so
// the next use tries again) and raises the library's text. Null when the
// library has no such entry point.
void* EntradaLibreria(HMODULE& handle, const LibreriaHermana& libreria, const char* entrada);

// The entry point typed as the caller declares it.
template <class Entrada>
Entrada EntradaLibreria(HMODULE& handle, const LibreriaHermana& libreria, const char* entrada) {
    return reinterpret_cast<Entrada>(EntradaLibreria(handle, libreria, entrada));
}
