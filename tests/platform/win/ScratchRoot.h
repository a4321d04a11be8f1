#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// Gives each test a fresh, empty root folder of its own through VORLIX_ROOT,
// and puts the previous value back afterwards.
class ScratchRoot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("VORLIX_ROOT");
        if (previous != nullptr) previousRoot_ = previous;
        hadRoot_ = previous != nullptr;
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlix-win-XXXXXX").string();
        root = mkdtemp(pattern.data());
        setenv("VORLIX_ROOT", root.c_str(), 1);
    }

    void TearDown() override {
        if (hadRoot_) setenv("VORLIX_ROOT", previousRoot_.c_str(), 1);
        else unsetenv("VORLIX_ROOT");
        std::filesystem::remove_all(root);
    }

    // Writes `content` byte for byte to `relative` under the root, creating folders.
    std::filesystem::path writeFile(const std::filesystem::path& relative, const std::string& content) {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;

private:
    std::string previousRoot_;
    bool hadRoot_ = false;
};
