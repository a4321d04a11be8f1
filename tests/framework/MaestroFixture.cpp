/*
 * Brings the program's global state to a known start before each test and reads back what the
 * screen left behind. SetUp clears handlers, scripted dialogs, registry keys and the handover
 * text; Arrancar then creates the form, whose start-up reads that state, so a test must place its
 * session or handover values before calling it. TearDown frees the form and turns each dialog
 * nobody had scripted into a failure.
 */
#include "MaestroFixture.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "framework/SessionState.h"
#include "platform/rtl/WideStrings.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Libraries.h"
#include "platform/win/Registry.h"
#include "tests/support/AdminSession.h"

namespace {

const char* kClaveTareas = "\\SOFTWARE\\VORLIX\\VNmZolta";

// VOpParams as the module finds it, beside the module's library.
HMODULE Traspaso() {
    // Loaded once, on the first call. RTLD_NOLOAD only finds a module that is already in the
    // process, and its link map gives the path whose folder holds VOpParams.
    static const HMODULE libreria = [] {
        link_map* modulo = nullptr;
        dlinfo(dlopen("libVNmZolta.so", RTLD_NOLOAD | RTLD_LAZY), RTLD_DI_LINKMAP, &modulo);
        return LoadLibrary((std::filesystem::path(modulo->l_name).parent_path() / "VOpParams.dll").string());
    }();
    return libreria;
}

}  // namespace

void MaestroTest::SetUp() {
    SesionInicial();
}

void MaestroTest::SesionInicial() {
    Application()->SetOnException(nullptr);
    Application()->SetOnHint(nullptr);
    Headless().Reset();
    TFrmPrueba::conConsulta = true;
    TRegistry registro;
    registro.DeleteKey("\\SOFTWARE\\VORLIX");
    registro.DeleteKey("CoSymUndoAsq");
    DejarTraspasoLibreria("");
    SetAdminSession("");
}

void MaestroTest::TearDown() {
    // The form goes first, so that a dialog shown while it is being destroyed is still reported
    // below.
    FreeAndNil(forma_);
    for (const ShownDialog& dialogo : Headless().TakeUnexpected()) ADD_FAILURE() << dialogo.Describe();
}

void MaestroTest::Sesion(const std::string& usuario, const std::string& clave, const std::string& perfil) {
    gStUsuario = usuario;
    gStClave = clave;
    gStPerfil = perfil;
}

TFrmPrueba& MaestroTest::Arrancar() {
    forma_ = new TFrmPrueba(Application());
    return *forma_;
}

void MaestroTest::DejarTraspasoLibreria(const std::string& texto) {
    auto* setParams = reinterpret_cast<void (*)(BSTR)>(GetProcAddress(Traspaso(), "SetParams"));
    ASSERT_NE(setParams, nullptr) << LastLibraryError();
    const WideString ancho(texto);
    setParams(ancho.get());
}

std::string MaestroTest::TraspasoLibreria() {
    auto* getParams = reinterpret_cast<void (*)(BSTR*)>(GetProcAddress(Traspaso(), "GetParams"));
    BSTR texto = nullptr;
    getParams(&texto);
    // Adopt takes over the string that GetParams allocated, so it is released here.
    return WideString::Adopt(texto).ToUtf8();
}

void MaestroTest::DejarTraspasoRegistro(const std::string& texto) {
    TRegistry registro;
    ASSERT_TRUE(registro.OpenKey("CoSymUndoAsq", true));
    registro.WriteString("CusVerV", texto);
}

std::string MaestroTest::TraspasoRegistro() {
    TRegistry registro;
    if (!registro.OpenKey("CoSymUndoAsq", false)) return "(sin clave)";
    return registro.ReadString("CusVerV");
}

void MaestroTest::DejarClaveTareas(int handle, int admon) {
    TRegistry registro;
    ASSERT_TRUE(registro.OpenKey(kClaveTareas, true));
    registro.WriteInteger("HANDLE", handle);
    registro.WriteInteger("ADMON", admon);
}

bool MaestroTest::ExisteClaveTareas() {
    return TRegistry().KeyExists(kClaveTareas);
}

std::vector<ErrorMostrado> ErroresMostrados(const std::vector<ShownDialog>& dialogos) {
    // The error library captions its box "title [kind]".
    std::vector<ErrorMostrado> errores;
    for (const ShownDialog& dialogo : dialogos) {
        const auto abre = dialogo.caption.rfind(" [");
        if (dialogo.kind != DialogKind::MessageBox || abre == std::string::npos) continue;
        // With the caption "Error [X]" the mark is found at 5 and the length is 9, so one
        // character is taken from position 7: X.
        errores.push_back({dialogo.text, dialogo.caption.substr(abre + 2, dialogo.caption.size() - abre - 3)});
    }
    return errores;
}
