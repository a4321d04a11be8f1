#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Writes an export file through a temporary file beside it: `write` fills
// the temporary file, which then replaces `target`. An export that fails
// half-way leaves an existing file as it was and no temporary file behind.
// Any failure raises Exception "No fue posible escribir el archivo " +
// target + ": " + what failed; `write` says what failed in the message of
// the Exception it raises, without naming the file it was given.
void WriteReplacing(const std::filesystem::path& target,
                    const std::function<void(const std::filesystem::path& temporary)>& write);

// Writes `bytes` as the whole of `file` and flushes them to the disk; raises
// Exception with the system's reason (SysErrorMessage) when any step fails.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
