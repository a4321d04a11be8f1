#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Loading the suite's sibling libraries by their Windows file names.
//
// "VOpError.dll" is looked for as "VOpError.so", then "libVOpError.so"
// (names compared without regard to letter case), in this order of folders:
// beside the library that calls, beside the main program, then through the
// system's usual library search. A name with a folder in it ("c:\...",
// "/opt/...") is looked for in that folder only.

using HMODULE = std::uintptr_t;

// The library's handle, or 0 when it is missing or fails to load (the
// reason is then in LastLibraryError). The library that calls is the one
// holding `callerAddress`; without it, the one the call comes from.
HMODULE LoadLibrary(std::string_view fileName);
HMODULE LoadLibrary(std::string_view fileName, const void* callerAddress);

// The exported entry point of that name, or null (also for a 0 handle).
void* GetProcAddress(HMODULE module, std::string_view name);

// Releases a handle of LoadLibrary; false for 0 or a failure.
bool FreeLibrary(HMODULE module);

// Why the last LoadLibrary of this thread returned 0; "" after a success.
std::string LastLibraryError();
