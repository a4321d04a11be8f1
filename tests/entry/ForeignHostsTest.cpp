// The module as hosts that are not this project's C++ would load it: a C
// program and a Python ctypes script call every export with bad input, also
// from a copy of the library folder that lacks the error library; a host
// that had its own exception handler gets it back after a load that failed;
// and a closed module leaves nothing of its own behind. Nothing of ours is
// linked: the module and the platform come from dlopen.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "entry/Exports.h"
#include "platform/vcl/Application.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCredencial = "Zolta-Admin-2026";

// The built libraries, linked into a folder of the test's root, all but
// the error library when asked.
fs::path CopiaDeLasLibrerias(bool conLibreriaDeErrores) {
    const fs::path carpeta = fs::path(std::getenv("VORLIX_ROOT")) / "modulo";
    fs::create_directories(carpeta);
    for (const fs::directory_entry& archivo : fs::directory_iterator(LIBRARY_DIR)) {
        if (!conLibreriaDeErrores && archivo.path().filename() == "VOpError.so") continue;
        std::error_code enlace;
        fs::create_hard_link(archivo.path(), carpeta / archivo.path().filename(), enlace);
        if (enlace) fs::copy_file(archivo.path(), carpeta / archivo.path().filename());
    }
    return carpeta / "libVNmZolta.so";
}

struct Salida {
    int estado = -1;
    std::string texto;
};

Salida Ejecutar(const std::string& orden) {
    Salida salida;
    FILE* proceso = popen((orden + " 2>&1").c_str(), "r");
    if (!proceso) return salida;
    char bloque[4096];
    while (std::size_t leidos = fread(bloque, 1, sizeof bloque, proceso)) salida.texto.append(bloque, leidos);
    salida.estado = pclose(proceso);
    return salida;
}

std::string Citado(const fs::path& path) {
    return "'" + path.string() + "'";
}

struct Anfitrion {
    const char* nombre;
    std::string orden;  // the program, to which the module and the credential are added
};

void PrintTo(const Anfitrion& anfitrion, std::ostream* out) {
    *out << anfitrion.nombre;
}

class ForeignHostTest : public testing::TestWithParam<Anfitrion> {};

TEST_P(ForeignHostTest, EveryExportWithBadInputReturnsToTheHost) {
    struct Caso {
        bool conLibreriaDeErrores;
        const char* credencial;
    };
    for (const Caso caso : {Caso{true, kCredencial}, Caso{false, "equivocada"}}) {
        const fs::path modulo = CopiaDeLasLibrerias(caso.conLibreriaDeErrores);
        const Salida salida = Ejecutar(GetParam().orden + " " + Citado(modulo) + " " + caso.credencial);
        EXPECT_EQ(salida.estado, 0) << salida.texto;
        EXPECT_TRUE(salida.texto.ends_with("fin\n")) << salida.texto;
        fs::remove_all(modulo.parent_path());
    }
}

// The interpreter, with the sanitizer's runtime loaded first when the module is built with it.
std::string Python() {
#ifdef SANITIZER_RUNTIME
    return "env LD_PRELOAD=" + Citado(SANITIZER_RUNTIME) + " ASAN_OPTIONS=detect_leaks=0 " + Citado(PYTHON);
#else
    return Citado(PYTHON);
#endif
}

INSTANTIATE_TEST_SUITE_P(Hosts, ForeignHostTest,
                         testing::Values(Anfitrion{"C", Citado(EXPORTS_FROM_C)},
                                         Anfitrion{"Python", Python() + " " + Citado(EXPORTS_FROM_PYTHON)}),
                         [](const testing::TestParamInfo<Anfitrion>& info) { return info.param.nombre; });

TEST(ModuleWithoutErrorLibraryTest, AFailedLoadGivesTheHostBackItsExceptionHandler) {
    void* modulo = dlopen(CopiaDeLasLibrerias(false).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    auto application = reinterpret_cast<TApplication* (*)()>(dlsym(modulo, "_Z11Applicationv"));
    auto load = reinterpret_cast<decltype(&VOpLoadDllW)>(dlsym(modulo, "VOpLoadDllW"));
    auto resize = reinterpret_cast<decltype(&CambiarTamanoW)>(dlsym(modulo, "CambiarTamanoW"));
    ASSERT_TRUE(application && load && resize);

    std::vector<std::string> vistos;
    application()->SetOnException([&vistos](TObject*, Exception& error) { vistos.push_back(error.Message); });
    // The login fails and the module's display cannot show it: the screen's
    // constructor fails, and the load tells the host's handler why.
    EXPECT_EQ(load(7, u"SQLITE", nullptr, nullptr, u"ADMIN", u"equivocada", u"1CSSSSSSSSS", nullptr, nullptr), 0u);
    EXPECT_EQ(vistos, std::vector<std::string>{"No se ha sido posible cargar la librería de Errores: VOpError.dll."});

    static const struct {
        int32_t count = -1, length = 1;
        char16_t chars[2] = u"x";
    } kNoNumero;
    resize(kNoNumero.chars, kNoNumero.chars);
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[1], "'x' is not a valid integer value");
    application()->SetOnException(nullptr);
    reinterpret_cast<decltype(&VOpUnLoadDll)>(dlsym(modulo, "VOpUnLoadDll"))();
    dlclose(modulo);
}

TEST(ClosedModuleTest, LeavesNothingOfItsOwnWithTheApplication) {
    const fs::path copia = CopiaDeLasLibrerias(true);
    // The platform stays loaded, as in a host linked to it.
    void* plataforma = dlopen((copia.parent_path() / "libvorlixplatform.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(plataforma, nullptr) << dlerror();
    TApplication* aplicacion = reinterpret_cast<TApplication* (*)()>(dlsym(plataforma, "_Z11Applicationv"))();
    const int propios = aplicacion->ComponentCount();
    for (int ciclo = 0; ciclo < 3; ++ciclo) {
        void* modulo = dlopen(copia.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(modulo, nullptr) << dlerror();
        auto load = reinterpret_cast<decltype(&VOpLoadDllW)>(dlsym(modulo, "VOpLoadDllW"));
        EXPECT_NE(load(7, u"SQLITE", nullptr, nullptr, u"ADMIN", u"Zolta-Admin-2026", u"1CSSSSSSSSS", nullptr, nullptr),
                  0u);
        reinterpret_cast<decltype(&VOpUnLoadDll)>(dlsym(modulo, "VOpUnLoadDll"))();
        dlclose(modulo);
        EXPECT_EQ(dlopen(copia.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module's code is still mapped";
        EXPECT_EQ(aplicacion->ComponentCount(), propios) << "cycle " << ciclo;
    }
    dlclose(plataforma);
}

}  // namespace
