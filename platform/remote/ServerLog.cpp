/*
 * Writes events at or above a chosen severity to standard error, with the threshold atomic and a
 * mutex around the output so that threads can log at the same time.
 */
#include "platform/remote/ServerLog.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/rtl/SysUtils.h"

namespace {

std::atomic<LogLevel> threshold{LogLevel::Info};
std::mutex writing;

// In LogLevel's order: ParseLogLevel turns an index into a level and Log turns a level into an
// index.
constexpr const char* names[] = {"error", "warning", "info", "debug"};

}  // namespace

void SetLogLevel(LogLevel level) {
    threshold = level;
}

bool ParseLogLevel(std::string_view text, LogLevel& level) {
    for (int i = 0; i < 4; ++i) {
        if (SameText(text, names[i])) {
            level = static_cast<LogLevel>(i);
            return true;
        }
    }
    return false;
}

void Log(LogLevel level, const std::string& line) {
    // A larger number is less severe: at Info (2), Debug (3) is dropped.
    if (level > threshold.load()) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::lock_guard lock(writing);
    std::fprintf(stderr, "%s %s %s\n", stamp, names[static_cast<int>(level)], line.c_str());
    std::fflush(stderr);
}
