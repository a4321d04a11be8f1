#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One named value of a registry key: text or 32-bit integer.
struct RegistryValue {
    std::string name;
    std::variant<std::string, std::int32_t> data;
};

// A key with its full path as it was first spelled ("SOFTWARE\VORLIX"; the
// root is "") and its values in the order they were first written.
struct RegistryKey {
    std::string path;
    std::vector<RegistryValue> values;

    // Value names are matched without regard to letter case.
    const RegistryValue* findValue(std::string_view name) const;
    void setValue(std::string_view name, std::variant<std::string, std::int32_t> data);
    bool removeValue(std::string_view name);
};

// A registry tree in memory, read from and written to the text the registry
// file holds. Paths are backslash-separated without a leading backslash and
// are matched without regard to letter case. The root key always exists.
class RegistryHive {
public:
    RegistryHive();

    // Lines that cannot be read are skipped, so a damaged file loses only
    // what is damaged.
    static RegistryHive Parse(std::string_view text);
    std::string Serialise() const;

    // A key exists once created, and so do the keys above it.
    bool exists(std::string_view path) const;
    // The key, or null when it does not exist.
    RegistryKey* find(std::string_view path);
    // The key, created (with the keys above it) when needed.
    RegistryKey& create(std::string_view path);
    // Removes the key with every key below it; the root cannot be removed.
    bool remove(std::string_view path);

private:
    // The first key stored below the one of that upper-case path, or end.
    std::map<std::string, RegistryKey>::const_iterator firstBelow(const std::string& id) const;
    // find() for a path already put in upper case.
    RegistryKey* findById(const std::string& id, std::string_view path);

    std::map<std::string, RegistryKey> keys_;  // by upper-case path: the root and the keys created
};
