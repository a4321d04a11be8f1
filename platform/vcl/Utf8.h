#pragma once

#include <string>
#include <string_view>

// Code points of UTF-8 text, for typed keys and resource character codes.
void AppendUtf8(std::string& text, char32_t code);
// The code point starting at `at`, which moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at);
