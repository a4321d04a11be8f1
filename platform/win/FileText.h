#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and crash-safe whole-file writes for the small text files
// the platform keeps (registry, initialisation files).

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

// Writes `text` to a temporary file beside `file` and renames it over `file`,
// so a process that dies mid-write leaves either the old or the new content.
// Missing parent folders are created. False when any step fails.
bool ReplaceFileText(const std::filesystem::path& file, std::string_view text);
