#pragma once

#include <cstdio>
#include <string>

// What a command of the shell writes to its standard output; for tests
// that look at written files with the system's tools (unzip, pdftotext).
inline std::string ProgramOutput(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
    pclose(pipe);
    return text;
}
