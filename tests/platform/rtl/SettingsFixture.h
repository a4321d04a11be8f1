#pragma once

#include <gtest/gtest.h>

#include "platform/rtl/FormatSettings.h"

// Tests that change the process-wide format settings derive from this; the
// settings are put back after each test.
class SettingsFixture : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings() = saved_; }

    TFormatSettings& settings() { return FormatSettings(); }

private:
    TFormatSettings saved_ = FormatSettings();
};
