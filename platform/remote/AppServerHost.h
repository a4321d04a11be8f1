#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/remote/RemoteSessions.h"

namespace grpc {
class Server;
}
class AppServerService;

// How a server is started.
struct ServerSettings {
    std::string address = "0.0.0.0";
    int port = 50517;  // 0 picks a free port
    std::string database;     // the database file every session works on
    std::string certificate;  // PEM files of the server's TLS identity
    std::string key;
    std::string clientCa;     // when set, clients must show a certificate signed by it
    ServerLimits limits;
};

// A server that cannot start: its text says why (the port is taken, a file
// is missing) without quoting any credential.
class EServerStart : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application server listening on TCP with TLS: the service of
// appserver.proto over sessions of its own, and a sweeper that closes idle
// sessions. Stops when destroyed.
class AppServerHost {
public:
    explicit AppServerHost(const ServerSettings& settings);
    ~AppServerHost();

    int Port() const { return port_; }
    // Blocks until Shutdown.
    void Wait();
    void Shutdown();

private:
    void sweep();

    std::unique_ptr<AppServerService> service_;
    std::unique_ptr<grpc::Server> server_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread sweeper_;
};
