/*
 * Writes files so that a failed write leaves the old target in place. WriteReplacing hands its
 * callback a temporary path and renames that file over the target once the callback returns; on a
 * failure it removes the temporary file before the exception leaves. WriteWholeFile sends bytes to
 * disk through a Descriptor, turning system errors into Exceptions whose message WriteReplacing
 * can wrap with the target's name.
 */
#include "platform/win/ReplacedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// For /out/a.csv in process 42 this gives /out/a.csv.tmp42; staying in the same folder keeps the
// later rename within one directory.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(getpid());
    return temporary;
}

[[noreturn]] void FailWithSystemError(int errorNumber) {
    throw Exception(SysErrorMessage(errorNumber));
}

// Closes the descriptor when the scope ends; Close reports the error of a
// close that fails (a delayed write error shows there).
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }
    void Close() {
        // The member becomes -1 before the close, so the destructor does not close the number
        // again when this throws.
        const int result = ::close(std::exchange(descriptor_, -1));
        if (result != 0) FailWithSystemError(errno);
    }

private:
    int descriptor_;
};

}  // namespace

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.Get() < 0) FailWithSystemError(errno);
    while (!bytes.empty()) {
        const ssize_t written = ::write(out.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) FailWithSystemError(errno);
        // A write may take part of the bytes: of 10 with 4 written, the next round sends the
        // remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(out.Get()) != 0) FailWithSystemError(errno);
    out.Close();
}

void WriteReplacing(const std::filesystem::path& target,
                    const std::function<void(const std::filesystem::path& temporary)>& write) {
    const std::filesystem::path temporary = TemporaryBeside(target);
    const auto fail = [&](const std::string& reason) {
        // An error of the removal is dropped so that the reason reported stays the original one.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw Exception("No fue posible escribir el archivo " + target.string() + ": " + reason);
    };
    try {
        write(temporary);
    } catch (const Exception& error) {
        fail(error.Message);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) fail(SysErrorMessage(error.value()));
}
