/*
 * Checks command line splitting, the names and addresses of the host, the process parameters and
 * the starting of programs. Expected parameters are read from Linux's /proc, and started programs
 * are judged by the files they create, since WinExec returns without waiting for them.
 */
#include "platform/win/Machine.h"

#include <chrono>
#include <thread>

#include "platform/win/CommandLine.h"
#include "tests/platform/win/ScratchRoot.h"

namespace fs = std::filesystem;

namespace {

// Waits for a file that a detached program is expected to create.
bool appears(const fs::path& file) {
    // Polls up to 500 times at 10 ms, about five seconds, and leaves as soon as the file exists.
    for (int attempt = 0; attempt < 500 && !fs::exists(file); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

}  // namespace

TEST(CommandLineTest, SplitsLikeWindowsPrograms) {
    struct Case { const char* line; std::vector<std::string> arguments; };
    // Backslashes count as escapes only before a quote: a\\b keeps both, d\\\"e becomes d\"e, and
    // the pair before the closing quote of "f\\" becomes one. An empty pair of quotes still makes
    // an argument, and shell signs are plain text.
    const Case cases[] = {
        {"Calc.exe", {"Calc.exe"}},
        {"  a \t b  ", {"a", "b"}},
        {R"(prog "con espacio" x)", {"prog", "con espacio", "x"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"(a\\b \"c\" d\\\"e "f\\")", {R"(a\\b)", R"("c")", R"(d\"e)", R"(f\)"}},
        {R"(x "" y)", {"x", "", "y"}},
        {"echo a; rm -rf / | b && $(c)", {"echo", "a;", "rm", "-rf", "/", "|", "b", "&&", "$(c)"}},
        {"trail\\", {"trail\\"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
}

TEST(MachineTest, NamesAndAddressesOfTheHost) {
    EXPECT_NE(UserName(), "");
    EXPECT_NE(HostName(), "");
    EXPECT_EQ(WSAStartup(0x0101), 0);

    std::vector<std::string> local = HostAddresses("localhost");
    EXPECT_NE(std::find(local.begin(), local.end(), "127.0.0.1"), local.end());
    EXPECT_EQ(HostAddresses("127.0.0.2"), std::vector<std::string>{"127.0.0.2"});
    // The .invalid domain is reserved and never resolves.
    EXPECT_TRUE(HostAddresses("no-such-host.invalid").empty());
}

TEST(MachineTest, ParametersOfTheProcess) {
    EXPECT_EQ(fs::path(ParamStr(0)), fs::canonical("/proc/self/exe"));
    std::ifstream cmdline("/proc/self/cmdline");
    std::vector<std::string> arguments;
    // The kernel ends each argument with a NUL, so splitting there also keeps empty arguments.
    for (std::string argument; std::getline(cmdline, argument, '\0');) arguments.push_back(argument);
    // Parameter 0, the program itself, is not part of ParamCount.
    ASSERT_EQ(ParamCount() + 1, static_cast<int>(arguments.size()));
    for (int i = 1; i <= ParamCount(); ++i) EXPECT_EQ(ParamStr(i), arguments[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ParamStr(ParamCount() + 1), "");
    EXPECT_EQ(ParamStr(-1), "");
}

using WinExecTest = ScratchRoot;

TEST_F(WinExecTest, StartsProgramsWithoutAShell) {
    fs::path spaced = root / "con espacio";
    fs::path semicolon = root / "segundo;touch";
    std::string command = "touch.exe \"" + spaced.string() + "\" " + semicolon.string();
    EXPECT_GT(WinExec(command, 1), 31u);
    EXPECT_TRUE(appears(spaced));
    EXPECT_TRUE(appears(semicolon));
    // A shell would have cut the second path at the semicolon and left a file named "segundo".
    // Exactly two entries show that both paths arrived whole.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

TEST_F(WinExecTest, MissingProgramsAreReported) {
    EXPECT_EQ(WinExec("NoExisteEsteProgramaVorlix.exe /x", 1), 2u);
    // A blank command line names no program and gives the same code as a missing one, 2.
    EXPECT_EQ(WinExec("   ", 1), 2u);
    EXPECT_LE(WinExec("c:\\Vorlix\\Bin\\Falta.exe", 1), 31u);
}
