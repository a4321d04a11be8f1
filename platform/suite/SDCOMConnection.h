#pragma once

#include <memory>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/server/AppServer.h"

// The platform's connection to an application server object: the computer
// and the server's class identifier and program identifier. Connecting to
// a named computer (the kind "DCOM") reaches the application server there
// ("host" or "host:port", see platform/remote/RemoteAppServer.h); without a
// computer name it creates the local server object (VNmZoltaBD.VNmZolta) in
// this process. Another server object without a computer name is refused
// with EOleSysError, as is a computer that cannot be reached.
class TDCOMConnection : public TComponent {
public:
    explicit TDCOMConnection(TComponent* owner) : TComponent(owner) {}
    ~TDCOMConnection() override;

    const std::string& ComputerName() const { return computerName_; }
    void SetComputerName(const std::string& name) { computerName_ = name; }
    const std::string& ServerGUID() const { return serverGuid_; }
    void SetServerGUID(const std::string& guid) { serverGuid_ = guid; }
    const std::string& ServerName() const { return serverName_; }
    void SetServerName(const std::string& name) { serverName_ = name; }

    bool Connected() const { return static_cast<bool>(server_); }
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    // The server object, whose methods are called by name; connects first
    // when the connection is closed.
    AppServer& GetAppServer();

    void Loaded() override;

private:
    std::string computerName_;
    std::string serverGuid_;
    std::string serverName_;
    std::unique_ptr<AppServer> server_;
    bool streamedConnected_ = false;
};

// The suite's connection component. Besides the platform's identity it
// keeps its own server identifier and name and the token text of the
// server's assembly. Its SetServerGUID and SetServerName set that own
// identity; the platform's ServerGUID and ServerName are set through
// TDCOMConnection (and by the form resources).
class SDCOMConnection : public TDCOMConnection {
public:
    explicit SDCOMConnection(TComponent* owner) : TDCOMConnection(owner) {}

    void SetServerGUID(const std::string& guid) { ownServerGuid_ = guid; }
    void SetServerName(const std::string& name) { ownServerName_ = name; }
    const std::string& OwnServerGUID() const { return ownServerGuid_; }
    const std::string& OwnServerName() const { return ownServerName_; }
    const std::string& TokenText() const { return tokenText_; }
    void SetTokenText(const std::string& token) { tokenText_ = token; }

    // AppServer of the module's calls: DCOMCnction->AppServer().Call("BuscarFechaServidor", {}).
    ::AppServer& AppServer() { return GetAppServer(); }

private:
    std::string ownServerGuid_;
    std::string ownServerName_;
    std::string tokenText_;
};
