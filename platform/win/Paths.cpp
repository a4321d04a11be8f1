#include "platform/win/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/rtl/SysUtils.h"
#include "platform/win/FileText.h"

namespace fs = std::filesystem;

namespace {

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the next choice of root applies.
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

fs::path defaultRoot() {
    if (fs::path root = environmentPath("VORLIX_ROOT"); !root.empty()) return root;
    if (fs::path data = environmentPath("XDG_DATA_HOME"); !data.empty()) return data / "vorlix";
    return environmentPath("HOME") / ".local" / "share" / "vorlix";
}

// Splits at backslashes and slashes, dropping empty parts and ".".
std::vector<std::string> splitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    auto flush = [&] {
        if (!current.empty() && current != ".") parts.push_back(current);
        current.clear();
    };
    for (char c : path) {
        if (c == '\\' || c == '/') flush();
        else current += c;
    }
    // The last part has no separator after it and is added here.
    flush();
    return parts;
}

bool hasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
}

// Resolves ".." inside the list; it stops at the list's start (the root).
std::vector<std::string> withoutParentSteps(const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        // For "a\..\..\b", "a" is removed, the second ".." finds an empty list and does nothing,
        // and "b" is left.
        if (part != "..") kept.push_back(part);
        else if (!kept.empty()) kept.pop_back();
    }
    return kept;
}

bool looksLikeWindowsPath(std::string_view path) {
    return hasDrive(path) || path.find('\\') != std::string_view::npos;
}

// Wildcard match of "*" and "?" without regard to letter case.
bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        // Lets the star cover 0, 1, 2 and more characters in turn until the rest of the pattern
        // fits; skip may equal the length, so a final star also matches nothing.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (matchesPattern(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    bool same = pattern[0] == '?' || UpCase(name[0]) == UpCase(pattern[0]);
    return same && matchesPattern(name.substr(1), pattern.substr(1));
}

}  // namespace

fs::path VorlixRoot() {
    fs::path root = defaultRoot();
    CreatePrivateFolders(root);
    return root;
}

fs::path MapWindowsPath(std::string_view windowsPath) {
    // The drive letter is dropped, so "c:\x" and "d:\x" name the same file.
    if (hasDrive(windowsPath)) windowsPath.remove_prefix(2);
    std::vector<std::string> parts = withoutParentSteps(splitComponents(windowsPath));
    // One leading "Vorlix" stands for the root itself: "c:\Vorlix\Version\textos.ini" becomes
    // Version/textos.ini under it.
    if (!parts.empty() && SameText(parts.front(), "Vorlix")) parts.erase(parts.begin());

    fs::path mapped = VorlixRoot();
    // Goes level by level because each lookup needs the real spelling of the folder above. Below a
    // missing folder the parts keep the spelling given, so new files can be created there.
    for (const std::string& part : parts) mapped = WithExistingSpelling(mapped, part);
    return mapped;
}

fs::path WithExistingSpelling(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // An exact match wins over names that differ only in case and spares reading the folder.
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (SameText(it->path().filename().string(), name)) return it->path();
    }
    return folder / name;
}

fs::path ResolvePath(std::string_view path) {
    return looksLikeWindowsPath(path) ? MapWindowsPath(path) : fs::path(path);
}

bool FileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(ResolvePath(path), error);
}

bool DirectoryExists(std::string_view path) {
    std::error_code error;
    return fs::is_directory(ResolvePath(path), error);
}

bool ForceDirectories(std::string_view path) {
    return CreatePrivateFolders(ResolvePath(path));
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened sets the error and yields an empty list.
    for (fs::directory_iterator it(ResolvePath(folder), error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && matchesPattern(name, pattern)) names.push_back(name);
    }
    // Windows folders list names in upper-case order, so "b" comes before "C".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int order = CompareText(a, b);
        // Names equal but for case fall back to byte order, so the result does not depend on the
        // order in which the folder lists them.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
