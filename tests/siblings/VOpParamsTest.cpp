/*
 * Checks that the library holds one text between calls: SetParams stores it and GetParams hands
 * out a copy, as often as asked, until an empty or null text replaces it.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/rtl/WideStrings.h"

namespace {

// Drives the library as its callers do: loaded by path, entry points by name.
class VOpParamsTest : public testing::Test {
protected:
    void SetUp() override {
        library_ = dlopen(VOPPARAMS_PATH, RTLD_NOW);
        ASSERT_NE(library_, nullptr) << dlerror();
        get_ = reinterpret_cast<void (*)(BSTR*)>(dlsym(library_, "GetParams"));
        set_ = reinterpret_cast<void (*)(BSTR)>(dlsym(library_, "SetParams"));
        ASSERT_TRUE(get_ && set_);
    }
    void TearDown() override { dlclose(library_); }

    std::string Get() {
        // The call gets a string that is already allocated, because it replaces the caller's
        // value; the one it returns belongs to the caller, who frees it below.
        BSTR text = SysAllocString(u"previous value, freed by the call");
        get_(&text);
        std::string result = BStrToUtf8(text);
        SysFreeString(text);
        return result;
    }

    void* library_ = nullptr;
    void (*get_)(BSTR*) = nullptr;
    void (*set_)(BSTR) = nullptr;
};

TEST_F(VOpParamsTest, KeepsTheHandoverUntilItIsCleared) {
    WideString handover("sesión 42");
    set_(handover.get());
    EXPECT_EQ(Get(), "sesión 42");
    EXPECT_EQ(Get(), "sesión 42");

    WideString empty("");
    set_(empty.get());
    EXPECT_EQ(Get(), "");
    set_(nullptr);
    EXPECT_EQ(Get(), "");
}

}  // namespace
