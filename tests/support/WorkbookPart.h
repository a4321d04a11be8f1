#pragma once

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/ProgramOutput.h"

// One member of a spreadsheet workbook (a zip archive), read with the
// unzip program: "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"...
inline std::string WorkbookPart(const std::filesystem::path& file, const std::string& member) {
    return ProgramOutput("unzip -p '" + file.string() + "' " + member);
}

// How many times `pattern` (a regular expression) matches in `text`.
inline int CountMatches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {}));
}
