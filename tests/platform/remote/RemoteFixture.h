#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/remote/AppServerHost.h"
#include "platform/remote/RemoteAppServer.h"

// An application server on the loopback network, on a free port, over a
// fresh copy of the demo database (a file, or a database of the PostgreSQL
// test cluster when the program runs on that engine), with a self-signed
// certificate made once per test program by scripts/make-appserver-cert.
class RemoteTest : public ::testing::Test {
public:
    static const std::filesystem::path& Certificates();
    static const std::filesystem::path& DemoFile();
    static ServerSettings Settings(const std::string& database);

    void SetUp() override;
    void StartServer(const ServerLimits& limits = {});

    std::string Address() const { return "127.0.0.1:" + std::to_string(host_->Port()); }
    std::unique_ptr<RemoteAppServer> Client() const;

    // Calls by name with the arguments by value; `written` takes them as the server left them.
    static Variant Call(AppServer& server, const std::string& method, std::vector<Variant> arguments,
                        std::vector<Variant>* written = nullptr);
    static Variant LoginRequest(const std::string& user, const std::string& credential);
    static int Login(AppServer& server, const std::string& user, const std::string& credential);
    // A single number from the database, read past the server.
    double Scalar(const std::string& sql) const;
    static bool OnPostgres();

    std::string serverText_;  // the database file's path, or the database's connection string
    std::unique_ptr<AppServerHost> host_;
};
