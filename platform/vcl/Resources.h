#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The process-wide table of embedded resources: form resources, bitmaps and
// cursors, each under its file name ("UGNNRMSE.dfm", "BTNCORREO.bmp").
// Libraries fill it at load time from the sources that
// vorlix_embed_resources (cmake/EmbedResources.cmake) generates.

struct EmbeddedResource {
    std::string name;   // as registered
    std::string bytes;  // the file's bytes
};

// Adds a resource, replacing an earlier one of the same name (names compare
// without regard to case).
void RegisterResource(std::string_view name, const void* data, std::size_t size);
// The resource of that name without regard to case, or null.
const EmbeddedResource* FindResource(std::string_view name);
// The resources whose names end with `extension` (".dfm"), in name order.
std::vector<const EmbeddedResource*> ResourcesWithExtension(std::string_view extension);
