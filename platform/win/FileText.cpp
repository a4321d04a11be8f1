#include "platform/win/FileText.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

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

bool ReplaceFileText(const fs::path& file, std::string_view text) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    // Process id and a counter keep two writers from sharing one temporary file.
    static std::atomic<unsigned> writes{0};
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++writes);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}
