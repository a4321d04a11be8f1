/*
 * Walks the command line once, building the current argument while two flags record whether an
 * argument has begun and whether a quoted part is open.
 */
#include "platform/win/CommandLine.h"

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        char c = commandLine[i];
        if (isBlank(c) && !quoted) {
            if (inArgument) arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
            continue;
        }
        // Set before the character is examined, so that "" alone still gives an empty argument.
        inArgument = true;
        if (c == '\\') {
            std::size_t runEnd = std::min(commandLine.find_first_not_of('\\', i), commandLine.size());
            std::size_t backslashes = runEnd - i;
            if (runEnd < commandLine.size() && commandLine[runEnd] == '"') {
                current.append(backslashes / 2, '\\');
                // Three backslashes and a quote give one backslash and a literal quote; two give
                // one backslash and toggle quoting.
                if (backslashes % 2 == 1) current += '"';
                else quoted = !quoted;
                i += backslashes;
            } else {
                current.append(backslashes, '\\');
                // One less than the run, because the loop's own ++i takes the last step.
                i += backslashes - 1;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            current += c;
        }
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}
