#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and crash-safe whole-file writes for the small text files
// the platform keeps (registry, initialisation files, saved queries). They
// hold the user's settings, so what is created here is the user's alone.

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

// Writes `text` to a temporary file beside `file` and renames it over `file`,
// so a process that dies mid-write leaves either the old or the new content.
// A new file is readable and writable by its user only (0600); a replaced
// one keeps its permissions. Missing parent folders are created as by
// CreatePrivateFolders. False when any step fails.
bool ReplaceFileText(const std::filesystem::path& file, std::string_view text);

// Creates the folder and its missing parents, each open to its user only
// (0700); folders that exist are left as they are. False when the folder
// is not there afterwards.
bool CreatePrivateFolders(const std::filesystem::path& folder);
