// The load and unload functions: the session texts, then the forms.
#include <array>

#include "entry/ExtraerCondicion.h"
#include "entry/Exports.h"
#include "entry/Frontera.h"
#include "entry/Formas.h"
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"

namespace {

// Texts 2 to 9 of the load, in order.
using TextosCarga = std::array<std::string, 8>;

// Index n holds text n + 2 of the load, so the filter, text 8, is textos[6]. The globals must be
// set before CrearFormas, because the screen's start-up already runs during its construction.
void GuardarTextos(std::uint32_t ventana, const TextosCarga& textos) {
    gHndMenu = ventana;
    Application()->SetHandle(ventana);
    gStServidor = textos[2];
    gStUsuario = textos[3];
    gStClave = textos[4];
    gStPerfil = textos[5];
    gStFiltro = textos[6];
    gStParamLogin = textos[1];
    // A blank filter stays as it came. Any other is cut to its first AND token: x "AND A = 1"
    // becomes AND A = 1, and a filter without such a token becomes empty.
    if (!Trim(gStFiltro).empty()) ExtraerCondicion(gStFiltro);
    gStProtocolo = textos[0];
    gStGuidDcom = kGuidDcom;
    gStNombreDcom = kNombreDcom;
    gStGuidNet = kGuidNet;
    gStNombreNet = kNombreNet;
    gStTokenNet = kTokenNet;
    // At most two parts: the second keeps any further ";".
    const std::string& acerca = textos[7];
    const std::size_t corte = acerca.find(';');
    gStAcerca1 = acerca.substr(0, corte);
    // "a;b;c" gives "a" and "b;c". Without a ";" the first part takes the whole text; the test is
    // needed because npos + 1 wraps to 0 and would copy it here too.
    gStAcerca2 = corte == std::string::npos ? std::string() : acerca.substr(corte + 1);
}

std::uint32_t CargarModulo(std::uint32_t ventana, const TextosCarga& textos) {
    GuardarTextos(ventana, textos);
    CrearFormas();
    return gFrmPrincipal ? gFrmPrincipal->Handle() : 0;
}

}  // namespace

extern "C" {

uint32_t VOpLoadDll(uint32_t window, BSTR connection, BSTR loginParam, BSTR server, BSTR user,
                    BSTR credential, BSTR profile, BSTR filter, BSTR about) {
    // The texts are converted inside the lambda, so a failure there is also shown and returns 0.
    return EnFrontera(0u, [&] {
        return CargarModulo(window, {BStrToUtf8(connection), BStrToUtf8(loginParam), BStrToUtf8(server),
                                     BStrToUtf8(user), BStrToUtf8(credential), BStrToUtf8(profile),
                                     BStrToUtf8(filter), BStrToUtf8(about)});
    });
}

uint32_t VOpLoadDllW(uint32_t window, const char16_t* connection, const char16_t* loginParam,
                     const char16_t* server, const char16_t* user, const char16_t* credential,
                     const char16_t* profile, const char16_t* filter, const char16_t* about) {
    return EnFrontera(0u, [&] {
        return CargarModulo(window, {Utf16ToUtf8(connection), Utf16ToUtf8(loginParam), Utf16ToUtf8(server),
                                     Utf16ToUtf8(user), Utf16ToUtf8(credential), Utf16ToUtf8(profile),
                                     Utf16ToUtf8(filter), Utf16ToUtf8(about)});
    });
}

void VOpUnLoadDll() {
    // Also clears up after a load that failed halfway, since each form is freed only if it exists.
    EnFrontera(LiberarFormas);
}

}
