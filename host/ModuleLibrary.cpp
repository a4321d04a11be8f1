/*
 * Opens the screen's module as a shared library and calls its exports by symbol name, turning the
 * host's texts into UTF-16 on the way. One flag records that a load was begun, so that the unload
 * export runs once for it, at the latest in the destructor and before the library is closed. The
 * handover text travels through a second library, which stays open for the whole process.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>
#include <stdexcept>
#include <unistd.h>

#include <filesystem>

#include "platform/rtl/WideStrings.h"

namespace {

using LoadW = std::uint32_t (*)(std::uint32_t, const char16_t*, const char16_t*, const char16_t*,
                                const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                const char16_t*);
using UnloadFn = void (*)();
using SetParams = void (*)(BSTR);
using ResizeFn = void (*)(std::int32_t, std::int32_t);

// RTLD_NOW resolves the library's symbols at once, so a missing one fails here and not at some
// later call.
void* Open(const std::string& file) {
    void* handle = dlopen((LibraryFolder() + "/" + file).c_str(), RTLD_NOW);
    if (!handle) throw std::runtime_error(dlerror());
    return handle;
}

// Only the name is looked up; `F` has to match the export's real signature, as nothing checks it.
template <class F>
F Entry(void* handle, const char* name) {
    auto entry = reinterpret_cast<F>(dlsym(handle, name));
    if (!entry) throw std::runtime_error(std::string("the module has no entry point ") + name);
    return entry;
}

}  // namespace

std::string LibraryFolder() {
    // The link gives the running program's own path, whatever the working directory:
    // /opt/x/bin/host leads to /opt/x/lib.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    return (exe.parent_path().parent_path() / "lib").string();
}

void WriteHandover(const std::string& text) {
    // Kept loaded for the life of the process, so the module's own load of
    // the library finds the same text.
    static void* handover = Open("VOpParams.so");
    WideString wide(text);
    Entry<SetParams>(handover, "SetParams")(wide.get());
}

ModuleLibrary::ModuleLibrary() : handle_(Open("libVNmZolta.so")) {}

ModuleLibrary::~ModuleLibrary() {
    Unload();
    dlclose(handle_);
}

std::uint32_t ModuleLibrary::Load(std::uint32_t hostWindow, const HostOptions& options) {
    const auto load = Entry<LoadW>(handle_, "VOpLoadDllW");
    // The array keeps the converted texts alive during the call, which gets bare pointers into
    // them in the order of LoadW.
    const std::u16string texts[] = {
        Utf8ToUtf16(options.connection), Utf8ToUtf16(options.loginParam), Utf8ToUtf16(options.server),
        Utf8ToUtf16(options.user),       Utf8ToUtf16(options.credential), Utf8ToUtf16(options.profile),
        Utf8ToUtf16(options.filter),     Utf8ToUtf16(options.about)};
    // Set before the call, so a load that raises halfway is still followed by an unload.
    loaded_ = true;
    return load(hostWindow, texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                texts[4].c_str(), texts[5].c_str(), texts[6].c_str(), texts[7].c_str());
}

void ModuleLibrary::Unload() {
    if (!loaded_) return;
    // Cleared first, so a second call made while the export runs does nothing.
    loaded_ = false;
    Entry<UnloadFn>(handle_, "VOpUnLoadDll")();
}

void ModuleLibrary::Resize(int height, int width) {
    Entry<ResizeFn>(handle_, "CambiarTamano")(height, width);
}

// For gStUsuario, ten letters long, the symbol is _Z10gStUsuarioB5cxx11.
const std::string* ModuleLibrary::SessionText(const std::string& name) const {
    // A global text carries the library's ABI tag of std::string in its symbol.
    const std::string symbol = "_Z" + std::to_string(name.size()) + name + "B5cxx11";
    return static_cast<const std::string*>(dlsym(handle_, symbol.c_str()));
}

// A global of a plain type is not mangled, so its name is the symbol itself.
const std::int16_t* ModuleLibrary::SessionSmallInt(const std::string& name) const {
    return static_cast<const std::int16_t*>(dlsym(handle_, name.c_str()));
}
