#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ClassRegistry.h"

// The second stage of reading a form resource: the blocks and their
// properties as written, each with its line and column.
struct ResourceProperty {
    std::string name;  // may be dotted: "Font.Name"
    ResourceValue value;
    int line = 0;
    int column = 0;
};

struct ResourceNode {
    // object: a new component; inherited: amends one the base resource
    // made; inline: a frame, new or amended.
    enum class Kind { Object, Inherited, Inline };
    Kind kind = Kind::Object;
    std::string name;
    std::string className;
    int index = -1;  // "[n]": the place among the base's components; not used
    int line = 0;
    int column = 0;
    std::vector<ResourceProperty> properties;
    std::vector<ResourceNode> children;
};

// Parses a whole resource (one root block); raises EResourceError naming
// the resource and the place.
ResourceNode ParseResource(std::string_view source, const std::string& resourceName);
