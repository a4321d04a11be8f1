/*
 * The client's side of the application server: each method packs its arguments into a request,
 * sends it and unpacks the reply. The constructor connects over TLS and opens a session, whose
 * token then goes with every call; the destructor closes it. All calls but that last one go
 * through Channel::call, which turns transport failures and server refusals into exceptions.
 */
#include "platform/remote/RemoteAppServer.h"

#include <grpcpp/grpcpp.h>

#include <fstream>
#include <sstream>

#include "platform/remote/AppServerService.h"
#include "platform/remote/WireCodec.h"
#include "platform/remote/appserver.grpc.pb.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/ServerMessages.h"
#include "platform/win/Paths.h"

namespace pb = vorlix::appserver;

namespace {

// Adds the default port when none is given. In a bracketed IPv6 address the last colon counts as
// the port's only right after "]", since the others belong to the address. Without brackets, any
// colon is taken to introduce a port.
std::string withPort(const std::string& address) {
    const bool bracketed = !address.empty() && address.front() == '[';
    const std::size_t colon = address.rfind(':');
    const bool hasPort = colon != std::string::npos && (!bracketed || address[colon - 1] == ']');
    return hasPort ? address : address + ":" + std::to_string(DefaultAppServerPort);
}

// An unreadable certificate is reported as an unreachable server; `address` serves that message
// alone.
std::string readFile(const std::string& path, const std::string& address) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EOleSysError(ServerMessages::Unreachable(address, "no se puede leer el certificado " + path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

RemoteSettings RemoteSettings::FromEnvironment() {
    RemoteSettings settings;
    const char* ca = std::getenv("VORLIX_APPSERVER_CA");
    // A variable that is unset or empty falls back to the file under the root folder.
    settings.caFile = ca && *ca ? std::string(ca) : (VorlixRoot() / "appserver" / "ca.pem").string();
    // The pairs hold pointers to the fields, so the loop writes into `settings` itself. An empty
    // client certificate means none is sent.
    for (auto [variable, file] : {std::pair{"VORLIX_APPSERVER_CLIENT_CERT", &settings.certificateFile},
                                  std::pair{"VORLIX_APPSERVER_CLIENT_KEY", &settings.keyFile}}) {
        if (const char* value = std::getenv(variable)) *file = value;
    }
    // Given in seconds and kept in milliseconds: "45" gives 45000, and text that is no number
    // gives 30000.
    if (const char* seconds = std::getenv("VORLIX_APPSERVER_TIMEOUT"); seconds && *seconds)
        settings.timeout = std::chrono::milliseconds(StrToIntDef(seconds, 30) * 1000);
    return settings;
}

// What the calls share. The token stays empty until the constructor has the reply to OpenSession.
struct RemoteAppServer::Channel {
    std::string address;
    RemoteSettings settings;
    std::unique_ptr<pb::AppServer::Stub> stub;
    std::string session;

    // gRPC allows a client context for one call only, so each call makes its own. The deadline is
    // a point in time, so it must be computed just before the call.
    std::unique_ptr<grpc::ClientContext> context(std::chrono::milliseconds timeout) const {
        auto created = std::make_unique<grpc::ClientContext>();
        created->set_deadline(std::chrono::system_clock::now() + timeout);
        // Left out of the first call, which is the one that asks for the token.
        if (!session.empty()) created->AddMetadata(AppServerService::SessionKey, session);
        return created;
    }

    // Runs one call of the stub; a transport failure raises EOleSysError,
    // a refusal of the server its EAppServerError.
    template <class Request, class Reply, class Rpc>
    Reply call(Rpc rpc, const Request& request) const {
        Reply reply;
        const auto callContext = context(settings.timeout);
        const grpc::Status status = ((*stub).*rpc)(callContext.get(), request, &reply);
        // The deadline and size cases must be tested before the general failure, which would
        // report both as an unreachable server.
        if (status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED)
            throw EOleSysError(ServerMessages::NoAnswerInTime(address));
        // gRPC gives this status when a message exceeds the size limit, for example; the server
        // was reached, so it counts as a refusal.
        if (status.error_code() == grpc::StatusCode::RESOURCE_EXHAUSTED)
            throw EAppServerError(ServerErrorKind::Refused, status.error_message());
        if (!status.ok()) throw EOleSysError(ServerMessages::Unreachable(address, status.error_message()));
        // An OK status says only that the exchange worked; the server's own refusal is in the
        // reply.
        if (reply.has_error()) WireCodec::Raise(reply.error());
        return reply;
    }
};

RemoteAppServer::RemoteAppServer(const std::string& address, const RemoteSettings& settings)
    : channel_(std::make_unique<Channel>()) {
    channel_->address = withPort(Trim(address));
    channel_->settings = settings;
    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = readFile(settings.caFile, channel_->address);
    // The key file is read only along with a certificate; a key by itself has no effect.
    if (!settings.certificateFile.empty()) {
        tls.pem_cert_chain = readFile(settings.certificateFile, channel_->address);
        tls.pem_private_key = readFile(settings.keyFile, channel_->address);
    }
    grpc::ChannelArguments arguments;
    arguments.SetMaxReceiveMessageSize(settings.messageBytes);
    arguments.SetMaxSendMessageSize(settings.messageBytes);
    auto channel = grpc::CreateCustomChannel(channel_->address, grpc::SslCredentials(tls), arguments);
    // Channels connect lazily, so without this wait a wrong address would first show up in the
    // call below.
    if (!channel->WaitForConnected(std::chrono::system_clock::now() + settings.connectTimeout))
        throw EOleSysError(ServerMessages::Unreachable(channel_->address, "no hay respuesta"));
    channel_->stub = pb::AppServer::NewStub(channel);
    // If this throws, the destructor does not run, and there is no session to close either.
    const auto reply = channel_->call<pb::OpenSessionRequest, pb::OpenSessionReply>(
        &pb::AppServer::Stub::OpenSession, pb::OpenSessionRequest());
    channel_->session = reply.session();
}

RemoteAppServer::~RemoteAppServer() {
    // Goes to the stub directly, since Channel::call may throw and a destructor must not. The
    // result is ignored and the wait is limited to one second; a session that the server was not
    // told about ends by its idle sweep.
    const auto context = channel_->context(std::chrono::milliseconds(1000));
    pb::CloseSessionReply reply;
    channel_->stub->CloseSession(context.get(), pb::CloseSessionRequest(), &reply);
}

// Sends the values of all arguments and copies back those the signature marks as InOut. With an In
// and an InOut argument, only the second variable is overwritten.
Variant RemoteAppServer::Call(const std::string& method, std::vector<Variant*> arguments) {
    pb::CallRequest request;
    request.set_method(method);
    for (Variant* argument : arguments) {
        // Checked before anything is sent, so a missing argument costs no call.
        if (!argument) throw EServerMethodError(ServerMessages::MissingArgument(method));
        WireCodec::Write(*argument, *request.add_arguments());
    }
    const auto reply = channel_->call<pb::CallRequest, pb::CallReply>(&pb::AppServer::Stub::Call, request);
    const MethodSignature* signature = FindServerMethod(method);
    // Stops at the shorter of the two lists. For a method without a known signature no argument is
    // copied back, but the result is still returned.
    for (int i = 0; signature && i < reply.arguments_size() && i < static_cast<int>(arguments.size()); ++i) {
        if (signature->arguments[static_cast<std::size_t>(i)] == ArgumentMode::InOut)
            *arguments[static_cast<std::size_t>(i)] = WireCodec::Read(reply.arguments(i));
    }
    return WireCodec::Read(reply.result());
}

RowPacket RemoteAppServer::Open(const std::string& provider, const std::string& commandText,
                                const std::vector<ProviderParam>& params, std::size_t packetRows) {
    pb::OpenRequest request;
    request.set_provider(provider);
    request.set_command_text(commandText);
    for (const ProviderParam& param : params) WireCodec::Write(param, *request.add_params());
    request.set_packet_rows(static_cast<std::uint32_t>(packetRows));
    // The packet is read out of a temporary reply, which lives until the end of this statement, so
    // the decoding must happen within it.
    return WireCodec::Read(
        channel_->call<pb::OpenRequest, pb::PacketReply>(&pb::AppServer::Stub::Open, request).packet());
}

RowPacket RemoteAppServer::FetchMore(std::int64_t cursor, std::size_t packetRows) {
    pb::FetchMoreRequest request;
    request.set_cursor(cursor);
    request.set_packet_rows(static_cast<std::uint32_t>(packetRows));
    return WireCodec::Read(
        channel_->call<pb::FetchMoreRequest, pb::PacketReply>(&pb::AppServer::Stub::FetchMore, request).packet());
}

void RemoteAppServer::Apply(const std::string& provider, const std::string& commandText, const RowChange& change) {
    pb::ApplyRequest request;
    request.set_provider(provider);
    request.set_command_text(commandText);
    WireCodec::Write(change, *request.mutable_change());
    // The reply carries no data to return: coming back without an exception is the sign of
    // success.
    channel_->call<pb::ApplyRequest, pb::ApplyReply>(&pb::AppServer::Stub::Apply, request);
}
