#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Points VORLIX_ROOT at a fresh temporary folder once per benchmark program,
// so the benchmarks never touch a real root; the folder goes at exit.
inline const std::filesystem::path& BenchRoot() {
    struct TemporaryRoot {
        TemporaryRoot() {
            std::string pattern = (std::filesystem::temp_directory_path() / "vorlix-bench-win-XXXXXX").string();
            folder = mkdtemp(pattern.data());
            setenv("VORLIX_ROOT", folder.c_str(), 1);
        }
        ~TemporaryRoot() { std::filesystem::remove_all(folder); }
        std::filesystem::path folder;
    };
    static const TemporaryRoot root;
    return root.folder;
}

// Reads the file line by line with std::getline: the cheapest way to look
// at every line, the baseline the platform's readers are compared with.
inline std::size_t CountLinesWithIfstream(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.empty() ? 0 : 1;
    return lines;
}
