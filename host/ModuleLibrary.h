#pragma once

#include <cstdint>
#include <string>

#include "host/HostOptions.h"

// The module as the menu program drives it: loaded with dlopen from the
// host's library folder, its entry points looked up by name. Unloads in the
// destructor when still loaded.
class ModuleLibrary {
public:
    ModuleLibrary();  // raises std::runtime_error with dlerror's text
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Calls the load function with the session texts of `options`;
    // returns the screen's window handle.
    std::uint32_t Load(std::uint32_t hostWindow, const HostOptions& options);
    void Unload();
    bool Loaded() const { return loaded_; }
    // Passes the room the host gives the screen to the resize export, as
    // the menu program does whenever its window changes size.
    void Resize(int height, int width);
    // A module-wide value of the session by its name (the module's session
    // values are plain globals); null when there is none.
    const std::string* SessionText(const std::string& name) const;
    const std::int16_t* SessionSmallInt(const std::string& name) const;

private:

    void* handle_ = nullptr;
    bool loaded_ = false;
};

// Leaves the menu's handover text where the module looks for it.
void WriteHandover(const std::string& text);
// The folder of the host's shared libraries (the module and its siblings).
std::string LibraryFolder();
