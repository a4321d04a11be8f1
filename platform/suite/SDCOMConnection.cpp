/*
 * Opens and closes the server object behind a connection component. SetConnected does the work for
 * opening, closing and GetAppServer, and while the component is loading it only records the wish,
 * which Loaded then carries out.
 */
#include "platform/suite/SDCOMConnection.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/server/LocalServer.h"

TDCOMConnection::~TDCOMConnection() = default;

void TDCOMConnection::SetConnected(bool connected) {
    // Properties are set one after another during loading, so the computer name may still be to
    // come.
    if (Loading()) {
        streamedConnected_ = connected;
        return;
    }
    if (connected == Connected()) return;
    if (!connected) {
        // Destroys the server object; references obtained from GetAppServer end here.
        server_.reset();
        return;
    }
    if (!computerName_.empty())
        throw EOleSysError("The server object " + serverName_ + " on the computer " + computerName_ +
                           " cannot be reached: connections to other computers are not available");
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
