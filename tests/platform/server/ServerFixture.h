#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/server/LocalServer.h"

// A server over a fresh copy of one demo database made once per test
// program, logged in as a demo user unless a test says otherwise.
class ServerTest : public ::testing::Test {
protected:
    static const std::filesystem::path& DemoFile();

    void SetUp() override;

    // Set_Appserver with the test's database file, then ProgramLogin.
    void Connect();
    int Login(const std::string& user, const std::string& credential);

    // The request ProgramLogin takes.
    static Variant LoginRequest(const std::string& user, const std::string& credential);

    Variant Call(const std::string& method, std::vector<Variant> arguments = {});
    // A statement of several lines, each ended by CR LF, as the client datasets keep it.
    static std::string Lines(std::initializer_list<const char*> lines);
    // A single number from the test's database file, read past the server.
    double Scalar(const std::string& sql);

    std::filesystem::path file_;
    LocalServer server_;
    Variant answer_;
    std::vector<Variant> written_;  // the arguments after the last Call
};
