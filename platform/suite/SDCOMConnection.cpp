#include "platform/suite/SDCOMConnection.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/remote/RemoteAppServer.h"
#include "platform/server/LocalServer.h"
#include "platform/server/ServerMessages.h"

TDCOMConnection::~TDCOMConnection() = default;

void TDCOMConnection::SetConnected(bool connected) {
    if (Loading()) {
        streamedConnected_ = connected;
        return;
    }
    if (connected == Connected()) return;
    if (!connected) {
        server_.reset();
        return;
    }
    if (!computerName_.empty()) {
        server_ = std::make_unique<RemoteAppServer>(computerName_, RemoteSettings::FromEnvironment());
        return;
    }
    if (!serverName_.empty() && serverName_ != LocalServer::ProgId) throw EOleSysError(ServerMessages::NoServerComputer);
    server_ = std::make_unique<LocalServer>();
}

AppServer& TDCOMConnection::GetAppServer() {
    SetConnected(true);
    return *server_;
}

void TDCOMConnection::Loaded() {
    // The inherited call comes first: while Loading() holds, SetConnected would only record the
    // value again.
    TComponent::Loaded();
    if (streamedConnected_) SetConnected(true);
}

VORLIX_REGISTER_CLASSES(SuiteConnection) {
    registry.Register<TDCOMConnection, TComponent>("TDCOMConnection")
        .Property("ComputerName", &TDCOMConnection::SetComputerName)
        .Property("ServerGUID", &TDCOMConnection::SetServerGUID)
        .Property("ServerName", &TDCOMConnection::SetServerName)
        .Property("Connected", &TDCOMConnection::SetConnected);
    registry.Register<SDCOMConnection, TDCOMConnection>("SDCOMConnection");
}
