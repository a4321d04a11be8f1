/*
 * Answers the remote calls by running them on the session named in the request's metadata. Call,
 * Open, FetchMore and Apply pass through serve, which finds the session, locks it, counts the
 * request and turns exceptions into an error inside the reply. OpenSession and CloseSession work
 * on the session table directly. The gRPC status stays OK for a refusal, so a client must look at
 * the reply's error.
 */
#include "platform/remote/AppServerService.h"

#include "platform/remote/ServerLog.h"
#include "platform/remote/WireCodec.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/ServerMessages.h"

namespace pb = vorlix::appserver;

namespace {

// A request without the key yields an empty token. The metadata value is not null-terminated, so
// the string is built from its size.
std::string tokenOf(const grpc::ServerContext& context) {
    const auto& metadata = context.client_metadata();
    const auto found = metadata.find(AppServerService::SessionKey);
    return found == metadata.end() ? std::string() : std::string(found->second.data(), found->second.size());
}

// Logs the refusal and writes it into the reply. Internal errors are logged as warnings, the
// expected refusals as information.
template <class Reply>
void refuse(Reply* reply, const EAppServerError& error, const std::string& what, const std::string& peer) {
    Log(error.Kind == ServerErrorKind::Internal ? LogLevel::Warning : LogLevel::Info,
        "solicitud rechazada de " + peer + ": " + what + ": " + error.Message);
    WireCodec::Write(error, *reply->mutable_error());
}

}  // namespace

AppServerService::AppServerService(std::string databaseFile, const ServerLimits& limits)
    : sessions_(std::move(databaseFile), limits) {}

// The frame around each request that needs a session. `work` gets the locked session and its
// token, fills the reply, and may throw to refuse.
template <class Reply, class Work>
grpc::Status AppServerService::serve(grpc::ServerContext* context, Reply* reply, const std::string& what,
                                     Work work) {
    const std::string token = tokenOf(*context);
    // The shared pointer keeps the session alive to the end of the request, even if it is closed
    // meanwhile.
    const std::shared_ptr<RemoteSession> session = sessions_.Find(token);
    if (!session) {
        refuse(reply, EAppServerError(ServerErrorKind::NotLoggedIn, ServerMessages::SessionEnded), what,
               context->peer());
        return grpc::Status::OK;
    }
    // One request at a time per session; other sessions go on in parallel. Declared after
    // `session`, the lock is released before the session can go.
    std::lock_guard lock(session->Mutex());
    session->Touch();
    try {
        // Thrown inside the try, so that going over the limit is answered like any other refusal.
        if (!session->TakeRequest()) throw EAppServerError(ServerErrorKind::Refused, ServerMessages::TooManyRequests);
        work(*session, token);
    } catch (const EAppServerError& error) {
        refuse(reply, error, what, session->Peer());
    } catch (const Exception& error) {
        refuse(reply, EAppServerError(ServerErrorKind::Internal, error.Message), what, session->Peer());
    } catch (const std::exception& error) {
        refuse(reply, EAppServerError(ServerErrorKind::Internal, error.what()), what, session->Peer());
    }
    return grpc::Status::OK;
}

// Cannot go through serve, as the client has no token yet. The token returned here must come with
// each later request.
grpc::Status AppServerService::OpenSession(grpc::ServerContext* context, const pb::OpenSessionRequest*,
                                           pb::OpenSessionReply* reply) {
    try {
        const auto [token, session] = sessions_.Open(context->peer());
        reply->set_session(token);
        Log(LogLevel::Info, "sesión " + AppServerService::ShortToken(token) + " abierta para " + context->peer());
    } catch (const EAppServerError& error) {
        refuse(reply, error, "abrir una sesión", context->peer());
    } catch (const Exception& error) {
        refuse(reply, EAppServerError(ServerErrorKind::Internal, error.Message), "abrir una sesión", context->peer());
    }
    return grpc::Status::OK;
}

grpc::Status AppServerService::CloseSession(grpc::ServerContext* context, const pb::CloseSessionRequest*,
                                            pb::CloseSessionReply*) {
    const std::string token = tokenOf(*context);
    // Closing an unknown or already closed session is no error: it is just not logged.
    if (sessions_.Close(token)) Log(LogLevel::Info, "sesión " + AppServerService::ShortToken(token) + " cerrada por el cliente");
    return grpc::Status::OK;
}

grpc::Status AppServerService::Call(grpc::ServerContext* context, const pb::CallRequest* request,
                                    pb::CallReply* reply) {
    return serve(context, reply, request->method(), [&](RemoteSession& session, const std::string& token) {
        // The server's database is fixed when the service is made, so a client may not choose
        // another. The comparison ignores case.
        if (SameText(request->method(), "Set_Appserver"))
            throw EAppServerError(ServerErrorKind::Refused, ServerMessages::OwnDatabase);
        std::vector<Variant> arguments;
        for (const pb::Value& argument : request->arguments()) arguments.push_back(WireCodec::Read(argument));
        // Pointers are taken in a second loop, once the vector is full; taken while it grew, they
        // would dangle when it moved its elements.
        std::vector<Variant*> references;
        for (Variant& argument : arguments) references.push_back(&argument);
        const Variant result = session.Server().Call(request->method(), references);
        WireCodec::Write(result, *reply->mutable_result());
        // All the arguments go back, changed or not; the client decides by the method's signature
        // which ones to copy.
        for (const Variant& argument : arguments) WireCodec::Write(argument, *reply->add_arguments());
        // A ProgramLogin result of 1 is logged as a rejected login. The name is tested first, so
        // other methods' results are not read as integers.
        if (SameText(request->method(), "ProgramLogin") && result.AsInteger() == 1)
            Log(LogLevel::Info, "inicio de sesión rechazado en la sesión " + AppServerService::ShortToken(token));
        // Closes the session while its own request still runs. The result is already written, and
        // serve's pointer keeps the session and its locked mutex alive until it returns.
        if (SameText(request->method(), "ActualizarSalidas") && sessions_.Close(token))
            Log(LogLevel::Info, "sesión " + AppServerService::ShortToken(token) + " terminada por el aviso de salida");
    });
}

grpc::Status AppServerService::Open(grpc::ServerContext* context, const pb::OpenRequest* request,
                                    pb::PacketReply* reply) {
    // The parameters are decoded inside the callback, so an error thrown by a bad one is also
    // answered in the reply.
    return serve(context, reply, request->provider(), [&](RemoteSession& session, const std::string&) {
        std::vector<ProviderParam> params;
        for (const pb::ProviderParam& param : request->params()) params.push_back(WireCodec::Read(param));
        WireCodec::Write(session.Server().Open(request->provider(), request->command_text(), params,
                                               request->packet_rows()),
                         *reply->mutable_packet());
    });
}

grpc::Status AppServerService::FetchMore(grpc::ServerContext* context, const pb::FetchMoreRequest* request,
                                         pb::PacketReply* reply) {
    // The request carries a cursor and no provider, so the log gets the method's name.
    return serve(context, reply, "FetchMore", [&](RemoteSession& session, const std::string&) {
        WireCodec::Write(session.Server().FetchMore(request->cursor(), request->packet_rows()),
                         *reply->mutable_packet());
    });
}

grpc::Status AppServerService::Apply(grpc::ServerContext* context, const pb::ApplyRequest* request,
                                     pb::ApplyReply* reply) {
    // Nothing is written on success: a reply without an error means the change was applied.
    return serve(context, reply, request->provider(), [&](RemoteSession& session, const std::string&) {
        session.Server().Apply(request->provider(), request->command_text(), WireCodec::Read(request->change()));
    });
}
