/*
 * Lets a callback write to a temporary path and renames the result over the target once the
 * callback has returned.
 */
#include "platform/gnforms/ReplacedFile.h"

#include <system_error>
#include <unistd.h>

#include "platform/rtl/Exceptions.h"

namespace {

// The same directory keeps the rename within one file system. Process 812 writes "a.xlsx" as
// "a.xlsx.tmp812", so two processes don't share a temporary file.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(getpid());
    return temporary;
}

}  // namespace

void WriteReplacing(const std::filesystem::path& target,
                    const std::function<void(const std::filesystem::path& temporary)>& write) {
    const std::filesystem::path temporary = TemporaryBeside(target);
    std::error_code ignored;
    try {
        write(temporary);
    } catch (...) {
        // The error_code form doesn't throw, so the writer's own exception reaches the caller.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        throw Exception("No fue posible escribir el archivo " + target.string() + ": " + error.message());
    }
}
