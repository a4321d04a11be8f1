#include "platform/win/FileText.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::optional<std::string> ReadFileText(const fs::path& file) {
    // Read through the stream buffer rather than by size: files under /proc
    // report a size of 0.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    if (in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool CreatePrivateFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    if (folder.has_parent_path() && folder.parent_path() != folder) CreatePrivateFolders(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
    return fs::is_directory(folder, error);
}

namespace {

// The permissions a replacement of `file` gets: the file's own, or the
// user's alone for a new file.
mode_t ReplacementMode(const fs::path& file) {
    struct stat existing {};
    return stat(file.c_str(), &existing) == 0 ? existing.st_mode & 07777 : S_IRUSR | S_IWUSR;
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool ReplaceFileText(const fs::path& file, std::string_view text) {
    if (file.has_parent_path()) CreatePrivateFolders(file.parent_path());

    // Process id and a counter keep two writers from sharing one temporary file.
    static std::atomic<unsigned> writes{0};
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++writes);
    const mode_t mode = ReplacementMode(file);
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    // Set again, since the mode given at creation passes through the umask.
    bool written = fchmod(descriptor, mode) == 0 && WriteAll(descriptor, text) && fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    std::error_code error;
    if (written) fs::rename(temporary, file, error);
    if (written && !error) return true;
    fs::remove(temporary, error);
    return false;
}
