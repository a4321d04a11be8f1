#pragma once

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

// One member of a spreadsheet workbook (a zip archive), read with the
// unzip program: "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"...
inline std::string WorkbookPart(const std::filesystem::path& file, const std::string& member) {
    std::string text;
    FILE* pipe = popen(("unzip -p '" + file.string() + "' " + member).c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
    pclose(pipe);
    return text;
}

// How many times `pattern` (a regular expression) matches in `text`.
inline int CountMatches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {}));
}
