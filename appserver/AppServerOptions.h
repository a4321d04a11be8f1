#pragma once

#include <string>

#include "platform/remote/AppServerHost.h"
#include "platform/remote/ServerLog.h"

// What vorlix-appserver was asked to do, from its command line.
struct AppServerOptions {
    // Instead of serving: give the database the server's tables (and the
    // demo data), then stop.
    enum class Task { Serve, InstallTables, InstallDemo };
    Task task = Task::Serve;
    ServerSettings server;
    LogLevel logLevel = LogLevel::Info;
    bool help = false;
};

// Raises std::invalid_argument with a readable text on a bad option.
AppServerOptions ParseAppServerOptions(int argc, char** argv);
const char* AppServerUsage();
