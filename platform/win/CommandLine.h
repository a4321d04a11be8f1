#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a command line into arguments as Windows programs do: blanks and
// tabs separate arguments except inside double quotes; 2n backslashes before
// a quote stand for n backslashes and the quote opens or closes a quoted
// part; 2n+1 backslashes before a quote stand for n backslashes and a
// literal quote; other backslashes are literal. Nothing else is special, so
// the text cannot run further commands.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
