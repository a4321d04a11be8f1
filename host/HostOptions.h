#pragma once

#include <optional>
#include <string>

// Where the screen shows: in a window, or nowhere (scripts and dumps only).
enum class HostView { Qt, Headless };

// What the host was asked to do, from its command line and environment.
struct HostOptions {
    int company = 1;
    std::optional<std::string> handover;  // absent: a fresh text
    std::string connection = "SQLITE";
    std::string loginParam;
    std::string server;  // the database file; empty: the demo database
    std::string user;
    std::string credential;  // from VORLIX_CREDENTIAL only
    std::string profile;
    std::string filter;
    std::string about = "Vorlix;Nómina";
    std::string script;  // a file of actions; empty: none
    HostView view = HostView::Headless;  // by default Qt when a display is there
    std::string screenshot;  // a PNG file of the window after the script; empty: none
    bool dump = false;
    bool help = false;
};

// Raises std::invalid_argument with a readable text on a bad option.
HostOptions ParseHostOptions(int argc, char** argv);
const char* HostUsage();
