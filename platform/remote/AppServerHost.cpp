/*
 * Runs the gRPC server over TLS and a second thread that closes idle sessions once a second. The
 * constructor does all the work that can fail and reports it as EServerStart; the thread starts
 * last. The mutex guards one flag, stopping_, which Shutdown sets to wake both Wait and the
 * sweeper. The destructor shuts down and then joins the sweeper.
 */
#include "platform/remote/AppServerHost.h"

#include <grpcpp/grpcpp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/remote/AppServerService.h"
#include "platform/remote/ServerLog.h"
#include "platform/server/ServerDatabase.h"

namespace {

// Reads a whole file as bytes; `what` names it in the error, so an empty path and an unreadable
// one are told apart.
std::string pemFile(const std::string& path, const char* what) {
    if (path.empty()) throw EServerStart(std::string("Falta ") + what + " del servidor (opción de su nombre de archivo)");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EServerStart(std::string("No se puede leer ") + what + " " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

AppServerHost::AppServerHost(const ServerSettings& settings) {
    // Without a client CA the server asks for no certificate; with one, a client whose certificate
    // does not verify fails in the handshake, before any request is served.
    grpc::SslServerCredentialsOptions tls(settings.clientCa.empty()
                                              ? GRPC_SSL_DONT_REQUEST_CLIENT_CERTIFICATE
                                              : GRPC_SSL_REQUEST_AND_REQUIRE_CLIENT_CERTIFICATE_AND_VERIFY);
    const std::string certificate = pemFile(settings.certificate, "el certificado");
    tls.pem_key_cert_pairs.push_back({pemFile(settings.key, "la clave privada"), certificate});
    if (!settings.clientCa.empty()) tls.pem_root_certs = pemFile(settings.clientCa, "el certificado de la CA");
    // Opening the database once here reports a wrong file before any client comes.
    std::string database;  // its name as a log may show it: no credential of a connection string
    try {
        database = ServerDatabase::Open(settings.database)->Path();
    } catch (const Exception& error) {
        throw EServerStart(error.Message);
    }
    // The builder keeps a bare pointer to the service. As service_ is declared before server_, it
    // is also destroyed after it.
    service_ = std::make_unique<AppServerService>(settings.database, settings.limits);

    grpc::ServerBuilder builder;
    const std::string listen = settings.address + ":" + std::to_string(settings.port);
    // port_ is filled in by BuildAndStart, which is how a setting of 0 turns into the port really
    // taken.
    builder.AddListeningPort(listen, grpc::SslServerCredentials(tls), &port_);
    // Without this a second server would share a taken port instead of failing.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.SetMaxReceiveMessageSize(settings.limits.messageBytes);
    builder.SetMaxSendMessageSize(settings.limits.messageBytes);
    builder.RegisterService(service_.get());
    server_ = builder.BuildAndStart();
    if (!server_ || port_ == 0)
        throw EServerStart("No se puede escuchar en " + listen + ": la dirección no es de este equipo o el puerto está ocupado");
    Log(LogLevel::Info, "servidor de aplicaciones escuchando en " + settings.address + ":" + std::to_string(port_) +
                            " sobre " + database);
    // Started after the last throw: a constructor that failed with a running thread would end the
    // process.
    sweeper_ = std::thread([this] { sweep(); });
}

AppServerHost::~AppServerHost() {
    Shutdown();
    if (sweeper_.joinable()) sweeper_.join();
}

void AppServerHost::sweep() {
    std::unique_lock lock(mutex_);
    // Waits up to a second and returns the flag, so a stop ends the loop at once and a timeout
    // runs one sweep.
    while (!stopped_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
        // Released during the sweep, so that Shutdown and Wait need not wait for sessions to
        // close.
        lock.unlock();
        for (const std::string& token : service_->Sessions().CloseIdle())
            Log(LogLevel::Info, "sesión " + AppServerService::ShortToken(token) + " cerrada por inactividad");
        lock.lock();
    }
}

// Returns as soon as the flag is set, which can be before the server has finished its running
// calls.
void AppServerHost::Wait() {
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [this] { return stopping_; });
}

void AppServerHost::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call returns here, so the destructor may follow an explicit Shutdown.
        if (stopping_) return;
        stopping_ = true;
    }
    stopped_.notify_all();
    // Running calls get two seconds to finish; after that gRPC cancels them.
    server_->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
}
