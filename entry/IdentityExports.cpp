// The identity of the local server object, in the two calling forms.
#include "entry/Exports.h"
#include "entry/Frontera.h"
#include "framework/SessionState.h"

namespace {

enum class Identidad { Guid, Nombre, Token };

// UTF-16 copies of the identity constants, with static storage: the W forms
// hand out their addresses.
const std::u16string& Texto(Identidad identidad) {
    static const std::u16string guid = Utf8ToUtf16(kGuidNet);
    static const std::u16string nombre = Utf8ToUtf16(kNombreNet);
    static const std::u16string token = Utf8ToUtf16(kTokenNet);
    switch (identidad) {
        case Identidad::Guid: return guid;
        case Identidad::Nombre: return nombre;
        case Identidad::Token: break;
    }
    return token;
}

// A null variable is left alone.
void Copiar(BSTR* variable, Identidad identidad) {
    EnFrontera([variable, identidad] {
        if (!variable) return;
        const std::u16string& text = Texto(identidad);
        SysFreeString(*variable);
        *variable = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
    });
}

void Direccion(const char16_t** variable, Identidad identidad) {
    EnFrontera([variable, identidad] {
        if (variable) *variable = Texto(identidad).c_str();
    });
}

}  // namespace

extern "C" {

void getServerGuidNet(BSTR* text) { Copiar(text, Identidad::Guid); }
void getServerNameNet(BSTR* text) { Copiar(text, Identidad::Nombre); }
void getServerPublicT(BSTR* text) { Copiar(text, Identidad::Token); }
void getServerGuidNetW(const char16_t** text) { Direccion(text, Identidad::Guid); }
void getServerNameNetW(const char16_t** text) { Direccion(text, Identidad::Nombre); }
void getServerPublicTW(const char16_t** text) { Direccion(text, Identidad::Token); }

}
