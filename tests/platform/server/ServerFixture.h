#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/server/LocalServer.h"

// A server over a fresh copy of one demo database made once per test
// program (a file, or a database of the PostgreSQL test cluster when the
// program runs on that engine), logged in as a demo user unless a test says
// otherwise.
class ServerTest : public ::testing::Test {
protected:
    static const std::filesystem::path& DemoFile();

    void SetUp() override;

    // Set_Appserver with the test's database, then ProgramLogin.
    void Connect();
    int Login(const std::string& user, const std::string& credential);

    // The request ProgramLogin takes.
    static Variant LoginRequest(const std::string& user, const std::string& credential);

    Variant Call(const std::string& method, std::vector<Variant> arguments = {});
    // A statement of several lines, each ended by CR LF, as the client datasets keep it.
    static std::string Lines(std::initializer_list<const char*> lines);
    // A single number from the test's database, read past the server.
    double Scalar(const std::string& sql);
    // For the tests of what only a database file has.
    static bool OnPostgres();
    // The database's name as the login answers it: the file's name, or the
    // database's name on the PostgreSQL server.
    std::string DatabaseName() const;
    // A date-time constant in the SQL of the test's engine.
    std::string DateLiteral(double days) const;

    std::filesystem::path file_;
    std::string serverText_;  // the file's path, or the database's connection string
    LocalServer server_;
    Variant answer_;
    std::vector<Variant> written_;  // the arguments after the last Call
};
