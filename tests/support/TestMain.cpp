// The main of every test program: each test case gets a root folder of its
// own (under VORLIX_TEST_ROOT, or the temporary folder), so cases never share
// a registry, a configuration file or a demo database, whether CTest runs
// them side by side or one program runs them all, and no test touches the
// user's own root folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

class RootPerTest : public testing::EmptyTestEventListener {
public:
    explicit RootPerTest(fs::path base) : base_(std::move(base)) {}

    void OnTestStart(const testing::TestInfo&) override {
        current_ = base_ / (std::to_string(getpid()) + "-" + std::to_string(++count_));
        fs::remove_all(current_);
        fs::create_directories(current_);
        setenv("VORLIX_ROOT", current_.c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ignored;
        fs::remove_all(current_, ignored);
    }

private:
    fs::path base_;
    fs::path current_;
    int count_ = 0;
};

fs::path TestRootBase() {
    if (const char* base = std::getenv("VORLIX_TEST_ROOT")) return base;
    return fs::temp_directory_path() / "vorlix-tests";
}

// "--postgres-cluster=DIR" runs the program's servers on the PostgreSQL test
// cluster whose socket is in DIR (support/TestDatabases.h).
void takeClusterOption(int argc, char** argv) {
    constexpr std::string_view option = "--postgres-cluster=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(option)) setenv("VORLIX_TEST_PG_HOST", argv[i] + option.size(), 1);
    }
}

}  // namespace

// Under the leak checker: the font configuration library, which every text
// drawn with Qt reaches (views, report pages), keeps its caches to the end of
// the process on purpose; the TLS library keeps a thread's error state when a
// handshake fails on a thread the RPC library ends without its clean-up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libcrypto.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    takeClusterOption(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RootPerTest(TestRootBase()));
    return RUN_ALL_TESTS();
}
