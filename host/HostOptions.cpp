/*
 * Turns the host's command line and environment into one options record, and holds the usage text.
 * The environment is read first, for the credential and the default view; the arguments follow
 * from left to right, so an explicit view replaces the default and a repeated option keeps its
 * last value. Asking for help only sets a flag and parsing goes on, so a bad option after it still
 * raises.
 */
#include "host/HostOptions.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

const char* HostUsage() {
    return "usage: vorlix-host [options]\n"
           "  --company N         company code (default 1)\n"
           "  --handover TEXT     the menu's handover text (default: a fresh one)\n"
           "  --connection KIND   connection kind (default SQLITE; DCOM reaches vorlix-appserver)\n"
           "  --login-param TEXT  first login value\n"
           "  --server TEXT       database file of the local server (default: the demo database);\n"
           "                      with DCOM the application server as host or host:port\n"
           "  --user CODE         user code\n"
           "  --profile TEXT      profile text: number, type letter C, D or A, permission flags\n"
           "  --filter TEXT       start-up filter\n"
           "  --about TEXT        about texts, \"first;second\"\n"
           "  --script FILE       run the actions of FILE after the load\n"
           "  --dump              print the screen's state after the load and the script\n"
           "  --view qt|headless  show the screen in a window, or run without one (default: qt\n"
           "                      when DISPLAY or WAYLAND_DISPLAY is set, headless otherwise);\n"
           "                      with --script the window closes once the script has run\n"
           "  --screenshot FILE   in the window, save a PNG picture of it after the script\n"
           "The credential is read from the environment variable VORLIX_CREDENTIAL.\n";
}

namespace {

// The names are compared exactly, so "Qt" is refused.
HostView ParseHostView(const std::string& name) {
    if (name == "qt") return HostView::Qt;
    if (name == "headless") return HostView::Headless;
    throw std::invalid_argument("--view is qt or headless, not '" + name + "'");
}

}  // namespace

HostOptions ParseHostOptions(int argc, char** argv) {
    HostOptions options;
    // An unset variable gives null, from which no string may be built; the credential then stays
    // empty.
    if (const char* credential = std::getenv("VORLIX_CREDENTIAL")) options.credential = credential;
    // Only the presence of the variables counts, not their content.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) options.view = HostView::Qt;

    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Moves the loop's own index on to the next argument, so it may be called just once per
        // option. That argument is taken whatever it looks like, even with leading dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument("option " + std::string(option) + " needs a value");
            return argv[++i];
        };
        if (option == "--company") {
            const std::string text = value();
            char* end = nullptr;
            const long code = std::strtol(text.c_str(), &end, 10);
            // `end` shows where the number stopped: "12x" leaves it on the x and is refused. An
            // empty text would pass that test, hence its own check. A number too large for long is
            // clamped by strtol and so still falls outside 0 to 32767.
            if (text.empty() || *end != '\0' || code < 0 || code > 32767)
                throw std::invalid_argument("--company needs a company code, not '" + text + "'");
            options.company = static_cast<int>(code);
        } else if (option == "--handover") options.handover = value();
        else if (option == "--connection") options.connection = value();
        else if (option == "--login-param") options.loginParam = value();
        else if (option == "--server") options.server = value();
        else if (option == "--user") options.user = value();
        else if (option == "--profile") options.profile = value();
        else if (option == "--filter") options.filter = value();
        else if (option == "--about") options.about = value();
        else if (option == "--script") options.script = value();
        else if (option == "--dump") options.dump = true;
        else if (option == "--view") options.view = ParseHostView(value());
        else if (option == "--screenshot") options.screenshot = value();
        else if (option == "--help" || option == "-h") options.help = true;
        else if (option == "--credential")
            throw std::invalid_argument("the credential is never taken from the command line; set VORLIX_CREDENTIAL");
        else throw std::invalid_argument("unknown option " + std::string(option));
    }
    return options;
}
