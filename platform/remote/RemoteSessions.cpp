/*
 * Keeps a server's open sessions in a map keyed by token and limits how fast each may make
 * requests. Open files a new session under a random token, Find looks it up for later calls, and
 * Close or CloseIdle takes it out. One mutex guards the map, while each session carries its own
 * allowance and time of last use.
 */
#include "platform/remote/RemoteSessions.h"

#include "platform/server/AppServer.h"
#include "platform/server/CredentialHash.h"
#include "platform/server/ServerMessages.h"

// The allowance starts full. lastUse_ copies lastRefill_, so lastRefill_ must stay declared before
// it.
RemoteSession::RemoteSession(const std::string& databaseFile, std::string peer, int requestsPerSecond)
    : peer_(std::move(peer)),
      allowance_(requestsPerSecond),
      rate_(requestsPerSecond),
      lastRefill_(std::chrono::steady_clock::now()),
      lastUse_(lastRefill_) {
    // The session's database is the server's; a client cannot name another.
    Variant kind = "SQLITE", server = databaseFile;
    server_.Call("Set_Appserver", {&kind, &server});
}

bool RemoteSession::TakeRequest() {
    const auto now = std::chrono::steady_clock::now();
    // Elapsed time refills the allowance up to rate_: at 1000 a second, 5 ms add 5 requests, and a
    // long pause leaves 1000 at most. A refusal keeps the fraction gained so far.
    allowance_ = std::min(rate_, allowance_ + rate_ * std::chrono::duration<double>(now - lastRefill_).count());
    lastRefill_ = now;
    if (allowance_ < 1) return false;
    allowance_ -= 1;
    return true;
}

RemoteSessions::RemoteSessions(std::string databaseFile, const ServerLimits& limits)
    : databaseFile_(std::move(databaseFile)), limits_(limits) {}

std::pair<std::string, std::shared_ptr<RemoteSession>> RemoteSessions::Open(const std::string& peer) {
    {
        std::lock_guard lock(mutex_);
        if (sessions_.size() >= limits_.sessions)
            throw EAppServerError(ServerErrorKind::Refused, ServerMessages::TooManySessions);
    }
    // Built outside the lock, so setting up the server object does not hold up Find or Close.
    auto session = std::make_shared<RemoteSession>(databaseFile_, peer, limits_.requestsPerSecond);
    std::string token = CredentialHash::RandomHex(24);
    std::lock_guard lock(mutex_);
    sessions_.emplace(token, session);
    return {token, session};
}

std::shared_ptr<RemoteSession> RemoteSessions::Find(const std::string& token) {
    std::lock_guard lock(mutex_);
    const auto found = sessions_.find(token);
    // The caller shares ownership, so a session closed meanwhile lives until its request lets go
    // of it.
    return found == sessions_.end() ? nullptr : found->second;
}

bool RemoteSessions::Close(const std::string& token) {
    std::lock_guard lock(mutex_);
    return sessions_.erase(token) > 0;
}

std::vector<std::string> RemoteSessions::CloseIdle() {
    const auto limit = std::chrono::steady_clock::now() - limits_.idleTimeout;
    std::vector<std::string> closed;
    std::lock_guard lock(mutex_);
    std::erase_if(sessions_, [&](const auto& entry) {
        if (entry.second->LastUse() >= limit) return false;
        closed.push_back(entry.first);
        return true;
    });
    return closed;
}
