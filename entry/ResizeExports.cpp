// The host's resize calls, forwarded to the screen.
#include "entry/Exports.h"
#include "entry/Formas.h"
#include "entry/Frontera.h"
#include "framework/MaestroSinEmpresa.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Holds a reference on a text of the host's runtime for the length of a
// call (a constant is never counted).
class ReferenciaTexto {
public:
    explicit ReferenciaTexto(const char16_t* text) : text_(text) { HostStrAddRef(text_); }
    ~ReferenciaTexto() { HostStrRelease(text_); }
    ReferenciaTexto(const ReferenciaTexto&) = delete;
    ReferenciaTexto& operator=(const ReferenciaTexto&) = delete;

    int32_t Entero() const { return StrToInt(HostStrToUtf8(text_)); }

private:
    const char16_t* text_;
};

}  // namespace

extern "C" {

// Without a loaded screen the resize calls do nothing.
void CambiarAltura(int32_t alto) {
    EnFrontera([alto] {
        if (gFrmPrincipal) gFrmPrincipal->CambiarAltura(alto);
    });
}

void CambiarTamano(int32_t alto, int32_t ancho) {
    EnFrontera([alto, ancho] {
        if (gFrmPrincipal) gFrmPrincipal->CambiarTamano(alto, ancho);
    });
}

// A text that is no decimal integer is shown as a conversion error and
// changes neither maximum.
void CambiarTamanoW(const char16_t* alto, const char16_t* ancho) {
    EnFrontera([alto, ancho] {
        const ReferenciaTexto textoAlto(alto);
        const ReferenciaTexto textoAncho(ancho);
        const int32_t altura = textoAlto.Entero();
        const int32_t anchura = textoAncho.Entero();
        CambiarTamano(altura, anchura);
    });
}

}
