/*
 * Puts the test program's own dlopen in front of the system's: a shared map, filled by the
 * simulation functions, makes a load fail, redirects it or lets it through.
 */
#include "LibreriasSimuladas.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

#include "platform/rtl/SysUtils.h"

namespace {

// By stem in upper case: "" for a missing library, otherwise the file that answers.
std::map<std::string, std::string>& Simuladas() {
    static std::map<std::string, std::string> simuladas;
    return simuladas;
}

}  // namespace

void SimularLibreriaAusente(const std::string& nombre) { Simuladas()[UpperCase(nombre)] = ""; }

void SimularLibreriaReemplazada(const std::string& nombre, const std::string& archivo) {
    Simuladas()[UpperCase(nombre)] = archivo;
}

void RestaurarLibrerias() { Simuladas().clear(); }

// Only the stem counts, in upper case: lib/VOpDReport.so is looked up as VOPDREPORT.
extern "C" void* dlopen(const char* file, int mode) {
    using Dlopen = void* (*)(const char*, int);
    // RTLD_NEXT skips this definition; otherwise the function would find and call itself.
    static const auto real = reinterpret_cast<Dlopen>(dlsym(RTLD_NEXT, "dlopen"));
    if (file) {
        const auto found = Simuladas().find(UpperCase(std::filesystem::path(file).stem().string()));
        if (found != Simuladas().end()) return found->second.empty() ? nullptr : real(found->second.c_str(), mode);
    }
    return real(file, mode);
}
