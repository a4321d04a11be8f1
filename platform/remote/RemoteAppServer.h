#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/server/AppServer.h"

// Where a client finds what it needs to reach an application server.
struct RemoteSettings {
    // The CA certificate that the server's certificate must be signed by.
    std::string caFile;
    // The client's own certificate and key, for a server that asks for one
    // (its --ca option); both empty for none.
    std::string certificateFile;
    std::string keyFile;
    // How long a call may take before it fails.
    std::chrono::milliseconds timeout{30000};
    // How long connecting may take.
    std::chrono::milliseconds connectTimeout{5000};
    int messageBytes = 16 * 1024 * 1024;

    // From the environment (VORLIX_APPSERVER_CA, VORLIX_APPSERVER_TIMEOUT in
    // seconds, VORLIX_APPSERVER_CLIENT_CERT and VORLIX_APPSERVER_CLIENT_KEY),
    // else the CA file <root>/appserver/ca.pem, 30 seconds and no client certificate.
    static RemoteSettings FromEnvironment();
};

// The port a server address without one ("nomina-srv") means.
inline constexpr int DefaultAppServerPort = 50517;

// The application server of another computer, reached over TLS: the same
// methods and providers as the local object, with the same answers and
// refusals (EAppServerError with the server's kind and text). A server that
// cannot be reached, or a call that takes longer than the timeout, raises
// EOleSysError with the address tried. The connection opens the session at
// once and closes it when destroyed.
class RemoteAppServer : public AppServer {
public:
    // `address` is "host" or "host:port".
    RemoteAppServer(const std::string& address, const RemoteSettings& settings);
    ~RemoteAppServer() override;

    Variant Call(const std::string& method, std::vector<Variant*> arguments) override;
    RowPacket Open(const std::string& provider, const std::string& commandText,
                   const std::vector<ProviderParam>& params, std::size_t packetRows) override;
    RowPacket FetchMore(std::int64_t cursor, std::size_t packetRows) override;
    void Apply(const std::string& provider, const std::string& commandText, const RowChange& change) override;

private:
    struct Channel;
    std::unique_ptr<Channel> channel_;
};
