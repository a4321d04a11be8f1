// The main of every test program: each process gets a root folder of its
// own under VORLIX_TEST_ROOT, so test cases that CTest runs side by side never
// share a registry, a configuration file or a demo database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::filesystem::path root;
    if (const char* base = std::getenv("VORLIX_TEST_ROOT")) {
        root = std::filesystem::path(base) / std::to_string(getpid());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        setenv("VORLIX_ROOT", root.c_str(), 1);
    }
    const int result = RUN_ALL_TESTS();
    if (!root.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    return result;
}
