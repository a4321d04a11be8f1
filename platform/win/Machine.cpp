/*
 * Answers questions about the user, host and process from system calls and /proc. The argument
 * functions share one list, read on first use and kept for the life of the process, while names
 * and addresses are looked up on each call.
 */
#include "platform/win/Machine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/win/FileText.h"

namespace {

// Arguments as the kernel passed them, each ended by a NUL byte.
std::vector<std::string> commandLineArguments() {
    std::vector<std::string> arguments;
    std::string text = ReadFileText("/proc/self/cmdline").value_or(std::string());
    for (std::size_t start = 0; start < text.size();) {
        // The last argument may lack its NUL, so the end is capped at the text's length. Two NULs
        // in a row give an empty argument, which keeps later indexes right.
        std::size_t end = std::min(text.find('\0', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

const std::vector<std::string>& processArguments() {
    static const std::vector<std::string> arguments = commandLineArguments();
    return arguments;
}

}  // namespace

std::string UserName() {
    passwd entry{};
    passwd* found = nullptr;
    // The strings of the entry point into this buffer, so the name is copied out before it goes.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

std::string HostName() {
    // Zeroed and passed one byte short, so the name stays terminated even if it is cut off.
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::vector<std::string> HostAddresses(std::string_view hostName) {
    addrinfo hints{};
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    // Without a socket type the lookup may list the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<std::string> addresses;
    if (getaddrinfo(std::string(hostName).c_str(), nullptr, &hints, &found) != 0) return addresses;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> results(found, freeaddrinfo);

    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) continue;
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
    }
    return addresses;
}

// The program itself is the first element and is not counted; max covers an empty list, which
// would give -1.
int ParamCount() { return std::max(0, static_cast<int>(processArguments().size()) - 1); }

std::string ParamStr(int index) {
    if (index == 0) {
        std::error_code error;
        std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : program.string();
    }
    if (index < 0 || index > ParamCount()) return "";
    return processArguments()[static_cast<std::size_t>(index)];
}
