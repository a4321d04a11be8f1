#include <gtest/gtest.h>

#include "platform/rtl/FormatSettings.h"

// The server reads dates in its session's format, never in the format
// settings of the process it runs in: every test of this program runs with
// the process set to another order of day, month and year and another
// separator than the demo database's "dd/mm/yyyy".
namespace {

class ClientProcessDates : public ::testing::Environment {
public:
    void SetUp() override {
        FormatSettings().ShortDateFormat = "yyyy-mm-dd";
        FormatSettings().DateSeparator = '-';
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ClientProcessDates);

}  // namespace
