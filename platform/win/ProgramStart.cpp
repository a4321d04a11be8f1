#include "platform/win/Machine.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/rtl/SysUtils.h"
#include "platform/win/CommandLine.h"
#include "platform/win/Paths.h"

extern char** environ;

namespace {

constexpr unsigned startedResult = 33;
constexpr unsigned fileNotFound = 2;
constexpr unsigned badFormat = 11;

// Programs of Windows itself, by bare name without ".exe", and the desktop
// programs that stand in for them, tried in order after the name itself.
struct StandIn {
    const char* windowsProgram;
    std::vector<std::string> programs;
};

const std::vector<StandIn>& standIns() {
    static const std::vector<StandIn> table{
        {"calc", {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}},
    };
    return table;
}

// The program as written, then without ".exe", then (for a bare name
// looked up on the search path) that in lower case, then its stand-ins.
std::vector<std::string> programCandidates(const std::string& program) {
    std::string path = ResolvePath(program).string();
    std::vector<std::string> candidates{path};
    if (path.size() > 4 && SameText(path.substr(path.size() - 4), ".exe")) {
        path.resize(path.size() - 4);
        candidates.push_back(path);
    }
    bool bareName = path.find('/') == std::string::npos;
    if (bareName && LowerCase(path) != path) candidates.push_back(LowerCase(path));
    if (!bareName) return candidates;
    for (const StandIn& standIn : standIns())
        if (SameText(path, standIn.windowsProgram))
            candidates.insert(candidates.end(), standIn.programs.begin(), standIn.programs.end());
    return candidates;
}

// Spawns `program` in a session of its own with stdin from /dev/null; the
// result is posix_spawn's (0 or an errno value).
int spawnDetached(const std::string& program, std::vector<std::string>& arguments, pid_t& child) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    int result = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

}  // namespace

unsigned WinExec(std::string_view commandLine, int /*show*/) {
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    if (arguments.empty()) return fileNotFound;

    int result = ENOENT;
    for (const std::string& program : programCandidates(arguments.front())) {
        pid_t child = 0;
        result = spawnDetached(program, arguments, child);
        if (result == 0) {
            // Someone has to collect the exit status, or the child stays a zombie.
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
            return startedResult;
        }
        if (result != ENOENT) break;
    }
    return result == ENOENT ? fileNotFound : badFormat;
}
