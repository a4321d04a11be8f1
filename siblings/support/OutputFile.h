#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Where the run of a definition leaves its output:
//   c:\Vorlix\Salidas\<program>\<kind>_<number><extension>
// under the root folder. Letters, digits, "_" and "-" of the program name
// are kept and any other character becomes "_", so the file never lands
// outside its folder.
std::filesystem::path OutputPath(const std::string& program, const std::string& kind, std::int16_t number,
                                 const std::string& extension);

// Writes the output (replacing an earlier one) and tells the user where it
// is in an information box; raises when the file cannot be written.
void WriteOutput(const std::filesystem::path& file, std::string_view text, const std::string& caption);

// The text with &, <, > and " written as entities, for HTML and SVG.
std::string EscapeMarkup(std::string_view text);
