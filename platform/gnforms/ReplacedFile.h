#pragma once

#include <filesystem>
#include <functional>

// Writes an export file through a temporary file beside it: `write` fills
// the temporary file, which then replaces `target`. An export that fails
// half-way leaves an existing file as it was and no temporary file behind.
// Raises Exception naming the file when it cannot be put in place.
void WriteReplacing(const std::filesystem::path& target,
                    const std::function<void(const std::filesystem::path& temporary)>& write);
