// vorlix-appserver: the application server that "DCOM" connections reach.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "AppServerOptions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/server/ServerDatabase.h"

namespace {

// Creates the tables, with or without the demo data, and returns the process's exit code: 0 when
// done, 3 on a database error, the same code main uses for a server that can't start.
int Install(const AppServerOptions& options) {
    try {
        ServerDatabase::Install(options.server.database, options.task == AppServerOptions::Task::InstallDemo
                                                             ? ServerDatabase::Contents::TablesAndDemoData
                                                             : ServerDatabase::Contents::Tables);
    } catch (const Exception& error) {
        std::fprintf(stderr, "vorlix-appserver: %s\n", error.Message.c_str());
        return 3;
    }
    std::puts("vorlix-appserver: tablas del servidor instaladas");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AppServerOptions options;
    try {
        options = ParseAppServerOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        // A bad command line puts the usage on stderr and exits with 2, while a requested --help
        // goes to stdout and exits with 0.
        std::fprintf(stderr, "vorlix-appserver: %s\n%s", error.what(), AppServerUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppServerUsage(), stdout);
        return 0;
    }
    SetLogLevel(options.logLevel);
    if (options.task != AppServerOptions::Task::Serve) return Install(options);
    // SIGINT and SIGTERM stop the server; they are taken by one thread only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the host is built: new threads inherit the signal mask, so threads started
    // from here on leave both signals pending for the sigwait below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        AppServerHost host(options.server);
        // Started after the host's constructor has succeeded, so an EServerStart raised there
        // never unwinds past a joinable thread. It sleeps in sigwait until a stop signal arrives,
        // then shuts the host down.
        std::thread stopper([&] {
            int received = 0;
            sigwait(&stopSignals, &received);
            Log(LogLevel::Info, "servidor de aplicaciones detenido");
            host.Shutdown();
        });
        host.Wait();
        // The thread uses host by reference, so it has to end before host goes out of scope.
        stopper.join();
    } catch (const EServerStart& error) {
        std::fprintf(stderr, "vorlix-appserver: %s\n", error.what());
        return 3;
    }
    return 0;
}
