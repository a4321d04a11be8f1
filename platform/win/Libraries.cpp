/*
 * Turns a Windows library name into shared-object names and tries them folder by folder until
 * dlopen accepts one. LoadLibrary passes an address inside the calling library to search, which
 * derives the first folder from it. Reasons for failed attempts pile up in one string along the
 * way, and LoadLibrary stores them per thread for LastLibraryError. A module handle is the dlopen
 * pointer as a number, so 0 can mean failure.
 */
#include "platform/win/Libraries.h"

#include <filesystem>
#include <optional>
#include <vector>

#include <dlfcn.h>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace fs = std::filesystem;

namespace {

thread_local std::string lastError;

// "VOpError.dll" -> "VOpError.so", "libVOpError.so"; a name without an
// extension gets ".dll" first, as on Windows.
std::vector<std::string> sharedObjectNames(std::string_view fileName) {
    std::string stem(fileName);
    std::size_t dot = stem.rfind('.');
    // Only an extension of .so or .dll is special: "a.b" keeps its dot and becomes "a.b.so" and
    // "liba.b.so".
    std::string extension = dot == std::string::npos ? std::string() : UpperCase(stem.substr(dot));
    if (extension == ".SO") return {stem};
    if (extension == ".DLL") stem.resize(dot);
    return {stem + ".so", "lib" + stem + ".so"};
}

std::optional<fs::path> folderOf(const void* address) {
    Dl_info info;
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        return std::nullopt;
    std::error_code error;
    // canonical follows symbolic links, so the siblings are sought beside the real file rather
    // than beside a link to it.
    fs::path file = fs::canonical(info.dli_fname, error);
    return error ? std::nullopt : std::optional<fs::path>(file.parent_path());
}

std::optional<fs::path> mainProgramFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::nullopt : std::optional<fs::path>(program.parent_path());
}

HMODULE openLibrary(const std::string& target, std::string& failures) {
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the library's symbols from serving libraries loaded later.
    void* handle = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Reading dlerror also clears it, so it is called once and its result kept.
        const char* reason = dlerror();
        failures += "; " + (reason != nullptr ? std::string(reason) : target);
    }
    return reinterpret_cast<HMODULE>(handle);
}

HMODULE openInFolder(const fs::path& folder, const std::vector<std::string>& names, std::string& failures) {
    for (const std::string& name : names) {
        fs::path file = WithExistingSpelling(folder, name);
        std::error_code error;
        // A file that is not there adds no reason; only one that exists and fails to load does.
        if (!fs::is_regular_file(file, error)) continue;
        if (HMODULE module = openLibrary(file.string(), failures)) return module;
    }
    return 0;
}

HMODULE search(std::string_view fileName, const void* callerAddress, std::string& failures) {
    bool hasFolder = fileName.find_first_of("/\\") != std::string_view::npos;
    if (hasFolder) {
        fs::path file = ResolvePath(fileName);
        return openInFolder(file.parent_path(), sharedObjectNames(file.filename().string()), failures);
    }
    std::vector<std::string> names = sharedObjectNames(fileName);
    for (const std::optional<fs::path>& folder : {folderOf(callerAddress), mainProgramFolder()}) {
        if (!folder) continue;
        if (HMODULE module = openInFolder(*folder, names, failures)) return module;
    }
    // Without a slash in the name, dlopen goes through the system's search.
    for (const std::string& name : names) {
        if (HMODULE module = openLibrary(name, failures)) return module;
    }
    return 0;
}

}  // namespace

// Must not be inlined: the return address would then belong to the caller's own caller, and the
// wrong library's folder could be searched.
[[gnu::noinline]] HMODULE LoadLibrary(std::string_view fileName) {
    return LoadLibrary(fileName, __builtin_extract_return_addr(__builtin_return_address(0)));
}

HMODULE LoadLibrary(std::string_view fileName, const void* callerAddress) {
    std::string failures;
    HMODULE module = fileName.empty() ? 0 : search(fileName, callerAddress, failures);
    // Replaced on each call, so a success clears an earlier reason.
    lastError = module != 0 ? std::string() : "Cannot load " + std::string(fileName) + failures;
    return module;
}

void* GetProcAddress(HMODULE module, std::string_view name) {
    if (module == 0) return nullptr;
    return dlsym(reinterpret_cast<void*>(module), std::string(name).c_str());
}

bool FreeLibrary(HMODULE module) { return module != 0 && dlclose(reinterpret_cast<void*>(module)) == 0; }

std::string LastLibraryError() { return lastError; }
