#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/suite/SDCOMConnection.h"

// A connection, owned by a test's root component, to a local server over a
// fresh small demo database, logged in as ADMIN.
class SuiteTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A single number from the test's database file, read past the server.
    double Scalar(const std::string& sql);

    std::filesystem::path file_;
    TComponent* root_ = nullptr;
    SDCOMConnection* connection_ = nullptr;
};
