/*
 * Turns the command line into an AppServerOptions and holds the usage text that goes with it.
 * Parsing starts from the structure's defaults plus two certificate paths under VorlixRoot(), then
 * lets each argument overwrite a field, so the later of two repeated options wins. Numbers pass
 * through one shared range check. Bad input leaves as std::invalid_argument, whose text names the
 * option or the value at fault.
 */
#include "AppServerOptions.h"

#include <stdexcept>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace {

// Both bounds are inclusive, and text that is no integer gets the same message as one out of
// range: "--port" with "70000" gives "--port takes a number from 0 to 65535". The bounds are
// compared only after the conversion succeeded.
int number(const std::string& option, const std::string& text, int low, int high) {
    int value = 0;
    if (!TryStrToInt(text, value) || value < low || value > high)
        throw std::invalid_argument(option + " takes a number from " + std::to_string(low) + " to " +
                                    std::to_string(high));
    return value;
}

}  // namespace

const char* AppServerUsage() {
    return "usage: vorlix-appserver [options]\n"
           "  --listen ADDRESS        address to listen on (default 0.0.0.0; 127.0.0.1 for this computer only)\n"
           "  --port N                TCP port (default 50517; 0 picks a free one)\n"
           "  --database FILE|URL     the database every session works on: an SQLite file, or a PostgreSQL\n"
           "                          connection string postgresql://user@host/dbname (default: the demo database)\n"
           "  --install-tables        give the database (a new file, or an empty PostgreSQL database) the\n"
           "                          server's tables, then stop\n"
           "  --install-demo          the same with the demo data and its users, then stop\n"
           "  --cert FILE             the server's TLS certificate (default <root>/appserver/server.pem)\n"
           "  --key FILE              its private key (default <root>/appserver/server.key)\n"
           "  --ca FILE               require client certificates signed by this CA\n"
           "  --log-level LEVEL       error, warning, info (default) or debug\n"
           "  --max-sessions N        open sessions at most (default 200)\n"
           "  --requests-per-second N per session (default 1000)\n"
           "  --idle-timeout SECONDS  a session without requests for this long is closed (default 1800)\n"
           "  --help                  this text\n"
           "scripts/make-appserver-cert makes a self-signed certificate and key for a first start.\n";
}

AppServerOptions ParseAppServerOptions(int argc, char** argv) {
    AppServerOptions options;
    ServerSettings& server = options.server;
    // Filled in before the loop so that --cert and --key can replace them.
    server.certificate = (VorlixRoot() / "appserver" / "server.pem").string();
    server.key = (VorlixRoot() / "appserver" / "server.key").string();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            // Parsing goes on after this, so a bad option later on the line still raises instead
            // of showing the help.
            options.help = true;
            continue;
        }
        // Options without a value must be handled before the next argument is consumed below;
        // otherwise "--install-demo" at the end of the line would be rejected for lacking one.
        // Both write the same field, so the later one decides.
        if (option == "--install-tables" || option == "--install-demo") {
            options.task = option == "--install-demo" ? AppServerOptions::Task::InstallDemo
                                                      : AppServerOptions::Task::InstallTables;
            continue;
        }
        // An unknown option in last place also ends here, hence the double wording; one followed
        // by another argument reaches the final else.
        if (i + 1 >= argc) throw std::invalid_argument("unknown option or missing value: " + option);
        // Advancing i here keeps the loop from reading the value as an option.
        const std::string value = argv[++i];
        if (option == "--listen") server.address = value;
        else if (option == "--port") server.port = number(option, value, 0, 65535);
        else if (option == "--database") server.database = value;
        else if (option == "--cert") server.certificate = value;
        else if (option == "--key") server.key = value;
        else if (option == "--ca") server.clientCa = value;
        else if (option == "--max-sessions") server.limits.sessions = static_cast<std::size_t>(number(option, value, 1, 100000));
        else if (option == "--requests-per-second") server.limits.requestsPerSecond = number(option, value, 1, 1000000);
        else if (option == "--idle-timeout") server.limits.idleTimeout = std::chrono::seconds(number(option, value, 1, 604800));
        else if (option == "--log-level") {
            // The level is written straight into the options; the return value only tells whether
            // the name was known.
            if (!ParseLogLevel(value, options.logLevel)) throw std::invalid_argument("unknown log level: " + value);
        } else {
            throw std::invalid_argument("unknown option: " + option);
        }
    }
    return options;
}
