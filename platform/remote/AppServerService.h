#pragma once

#include <grpcpp/grpcpp.h>

#include "platform/remote/RemoteSessions.h"
#include "platform/remote/appserver.grpc.pb.h"

// The service of appserver.proto over the sessions of one server: each
// request runs on its session's server object, exactly as the local object
// runs it in a client's process, and its refusal travels back in the reply.
// A session opened by the client takes the server's database; it is closed
// by the client, by the exit notice (ActualizarSalidas) or when idle.
class AppServerService final : public vorlix::appserver::AppServer::Service {
public:
    AppServerService(std::string databaseFile, const ServerLimits& limits);

    RemoteSessions& Sessions() { return sessions_; }

    grpc::Status OpenSession(grpc::ServerContext* context, const vorlix::appserver::OpenSessionRequest* request,
                             vorlix::appserver::OpenSessionReply* reply) override;
    grpc::Status CloseSession(grpc::ServerContext* context, const vorlix::appserver::CloseSessionRequest* request,
                              vorlix::appserver::CloseSessionReply* reply) override;
    grpc::Status Call(grpc::ServerContext* context, const vorlix::appserver::CallRequest* request,
                      vorlix::appserver::CallReply* reply) override;
    grpc::Status Open(grpc::ServerContext* context, const vorlix::appserver::OpenRequest* request,
                      vorlix::appserver::PacketReply* reply) override;
    grpc::Status FetchMore(grpc::ServerContext* context, const vorlix::appserver::FetchMoreRequest* request,
                           vorlix::appserver::PacketReply* reply) override;
    grpc::Status Apply(grpc::ServerContext* context, const vorlix::appserver::ApplyRequest* request,
                       vorlix::appserver::ApplyReply* reply) override;

    // The metadata key of the session token.
    static constexpr const char* SessionKey = "vorlix-session";
    // The first characters of a token: enough to follow a session in the log.
    static std::string ShortToken(const std::string& token) { return token.substr(0, 8); }

private:
    template <class Reply, class Work>
    grpc::Status serve(grpc::ServerContext* context, Reply* reply, const std::string& what, Work work);

    RemoteSessions sessions_;
};
