#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Where the files the module names with Windows paths live. Everything under
// "c:\Vorlix\" sits in one root folder; names below it keep their spelling,
// and lookups ignore letter case as Windows does.

// $VORLIX_ROOT, else $XDG_DATA_HOME/vorlix, else ~/.local/share/vorlix.
// Read from the environment on every call; the folder is created when missing.
std::filesystem::path VorlixRoot();

// "c:\Vorlix\Version\textos.ini" -> <root>/Version/textos.ini. The drive and a
// leading "Vorlix" folder are dropped; any other path is placed under the root
// as well, and ".." never climbs above it. Each component that already exists
// under another letter case is given the existing spelling.
std::filesystem::path MapWindowsPath(std::string_view windowsPath);

// `folder`/`name`, with the spelling of an existing entry of `folder` that
// differs from `name` only in letter case, when there is one.
std::filesystem::path WithExistingSpelling(const std::filesystem::path& folder, const std::string& name);

// A path as the module or a test gives it: one with a drive letter or a
// backslash is mapped with MapWindowsPath, anything else is taken as it is.
std::filesystem::path ResolvePath(std::string_view path);

// The three file checks of the runtime, on resolved paths.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// Creates the folder and its missing parents, open to the user only (0700);
// false when it cannot.
bool ForceDirectories(std::string_view path);

// Names (not paths) of the ordinary files of `folder` whose name matches
// `pattern` ("*" and "?" wildcards, letter case ignored), sorted by name.
// A missing folder gives an empty list.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern);
