// The application-wide error display: every unhandled exception goes to the
// suite's error library with a letter that classifies it.
#include "framework/CursorPorDefecto.h"
#include "framework/MaestroSinEmpresa.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WideStrings.h"

namespace {

using MostrarErrorFn = void (*)(std::uint32_t window, BSTR title, BSTR kind, std::int32_t zero, Exception* error);

// The kind letter; EOutOfResources is a kind of EOutOfMemory, so it is asked first.
std::string TipoDeError(const Exception* error) {
    if (!error) return "G";
    if (dynamic_cast<const EOutOfResources*>(error)) return "R";
    if (dynamic_cast<const EDatabaseError*>(error)) return "D";
    if (dynamic_cast<const EConvertError*>(error)) return "C";
    return "X";
}

bool EsFaltaDeMemoria(const Exception* error) {
    return dynamic_cast<const EOutOfMemory*>(error) && !dynamic_cast<const EOutOfResources*>(error);
}

}  // namespace

void TfrmMaestroSinEmpresa::AppException(TObject* /*Sender*/, Exception* E) {
    CursorPorDefecto cursor;
    if (!gHVOpError) gHVOpError = LoadLibrary("VOpError.dll");
    if (!gHVOpError) throw Exception("No se ha sido posible cargar la librería de Errores: VOpError.dll.");
    auto* mostrarError = reinterpret_cast<MostrarErrorFn>(GetProcAddress(gHVOpError, "PGnMostrarError"));
    if (!mostrarError) return;
    if (EsFaltaDeMemoria(E)) throw EOutOfMemory(E->Message);
    const WideString titulo(TituloForma());
    const WideString tipo(TipoDeError(E));
    mostrarError(Handle(), titulo.get(), tipo.get(), 0, E);
}
