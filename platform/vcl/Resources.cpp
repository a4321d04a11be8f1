/*
 * Keeps the program's embedded resources in one table, keyed by upper-case name so that lookups
 * ignore case.
 */
#include "platform/vcl/Resources.h"

#include <map>

#include "platform/rtl/SysUtils.h"

namespace {

// Created on first use, so a registration during static initialisation finds it ready.
std::map<std::string, EmbeddedResource>& table() {
    static std::map<std::string, EmbeddedResource> resources;
    return resources;
}

}  // namespace

void RegisterResource(std::string_view name, const void* data, std::size_t size) {
    // Copies the bytes, zeros included; registering a name again replaces the entry.
    table()[UpperCase(name)] = EmbeddedResource{std::string(name), std::string(static_cast<const char*>(data), size)};
}

const EmbeddedResource* FindResource(std::string_view name) {
    auto found = table().find(UpperCase(name));
    // Map nodes don't move, so the pointer stays valid as more resources are registered.
    return found == table().end() ? nullptr : &found->second;
}

std::vector<const EmbeddedResource*> ResourcesWithExtension(std::string_view extension) {
    // Compared as a plain ending, so the dot must be passed along: ".dfm" matches "MAIN.DFM" from
    // position 4.
    const std::string suffix = UpperCase(extension);
    std::vector<const EmbeddedResource*> result;
    for (const auto& [key, resource] : table())
        if (key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
            result.push_back(&resource);
    return result;
}
