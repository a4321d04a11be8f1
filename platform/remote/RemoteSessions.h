#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/server/LocalServer.h"

// What one server allows its clients.
struct ServerLimits {
    std::size_t sessions = 200;
    int requestsPerSecond = 1000;  // per session, in bursts of as many
    std::chrono::seconds idleTimeout{1800};
    int messageBytes = 16 * 1024 * 1024;
};

// One client connection's session: its own server object over its own
// connection to the database, served one request at a time.
class RemoteSession {
public:
    RemoteSession(const std::string& databaseFile, std::string peer, int requestsPerSecond);

    // Takes one request from the rate allowance; false when none is left.
    bool TakeRequest();
    void Touch() { lastUse_ = std::chrono::steady_clock::now(); }
    std::chrono::steady_clock::time_point LastUse() const { return lastUse_; }

    std::mutex& Mutex() { return mutex_; }
    LocalServer& Server() { return server_; }
    const std::string& Peer() const { return peer_; }

private:
    std::mutex mutex_;
    LocalServer server_;
    std::string peer_;
    double allowance_;
    double rate_;
    std::chrono::steady_clock::time_point lastRefill_;
    std::chrono::steady_clock::time_point lastUse_;
};

// The open sessions of a server by their token: a random text that the
// client sends with every call after the session opened.
class RemoteSessions {
public:
    RemoteSessions(std::string databaseFile, const ServerLimits& limits);

    // A new session, or EAppServerError (refused) when the limit is reached.
    std::pair<std::string, std::shared_ptr<RemoteSession>> Open(const std::string& peer);
    // Null when there is no such session.
    std::shared_ptr<RemoteSession> Find(const std::string& token);
    // Whether it was open.
    bool Close(const std::string& token);
    // Closes the sessions idle for longer than the limit; their tokens.
    std::vector<std::string> CloseIdle();

private:
    std::string databaseFile_;
    ServerLimits limits_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<RemoteSession>> sessions_;
};
