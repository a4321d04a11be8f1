#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The bytes a fuzz target is given, as text.
inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run when a property the reader promises does not hold, so that
// the fuzzer keeps the input as a finding.
inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}
