#pragma once

#include <string>
#include <string_view>

// The server's log on the standard error: one line per event, with the
// time. Callers never hand it a credential or a statement's values.
enum class LogLevel { Error, Warning, Info, Debug };

void SetLogLevel(LogLevel level);
// "error", "warning", "info" or "debug"; false for any other text.
bool ParseLogLevel(std::string_view text, LogLevel& level);
void Log(LogLevel level, const std::string& line);
