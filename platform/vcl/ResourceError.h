#pragma once

#include <string>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Exceptions.h"

// A form resource that cannot be read: the message names the resource, the
// line and column, and what failed ("UGNNRMSE.dfm(12:5): Class TFoo not found").
class EResourceError : public Exception {
public:
    EResourceError(std::string resource, int line, int column, const std::string& problem)
        : Exception(resource + "(" + std::to_string(line) + ":" + std::to_string(column) + "): " + problem),
          Resource(std::move(resource)), Line(line), Column(column) {}

    std::string Resource;
    int Line;
    int Column;
};

// A value error inside a nested value (a collection item) that knows its place.
class EResourceValueAt : public EResourceValue {
public:
    EResourceValueAt(int line, int column, std::string message)
        : EResourceValue(std::move(message)), Line(line), Column(column) {}

    int Line;
    int Column;
};
