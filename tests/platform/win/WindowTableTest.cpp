/*
 * Checks the table that stands behind window handles: registration, lookup by class and caption,
 * sent and posted messages, and show and focus state. Windows made by the fixture append each
 * message they receive to one shared trace, so a single string comparison proves both the content
 * and the order of delivery. Sent messages reach the procedure at once, posted ones wait for
 * DispatchPostedMessages.
 */
#include "platform/win/WindowTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Registers windows that write every message they get into one trace, and
// unregisters them when the test ends.
class WindowTableTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The procedures capture the fixture, so they must be gone before it is. Some tests have
        // already unregistered a window by then, and the second call has to be harmless.
        for (HWND window : windows_) UnregisterWindow(window);
    }

    // The answer is what the window's procedure returns for each message. Caption and answer are
    // captured by value because the procedure outlives this call.
    HWND window(const std::string& className, const std::string& caption, LRESULT answer = 0) {
        HWND handle = RegisterWindow(className, caption, [this, caption, answer](HWND, UINT message, WPARAM w, LPARAM l) {
            trace += caption + ":" + std::to_string(message) + "(" + std::to_string(w) + "," + std::to_string(l) + ") ";
            return answer;
        });
        windows_.push_back(handle);
        return handle;
    }

    std::string trace;

private:
    std::vector<HWND> windows_;
};

}  // namespace

TEST_F(WindowTableTest, ZeroOrUnknownHandlesDoNothing) {
    HWND gone = window("TFrmAdmon", "Administrador");
    UnregisterWindow(gone);
    for (HWND handle : {HWND{0}, gone}) {
        EXPECT_EQ(SendMessage(handle, WM_USER + 5, 1, 0), 0);
        EXPECT_FALSE(PostMessage(handle, WM_USER + 6, 1, 0));
        EXPECT_FALSE(ShowWindow(handle, SW_RESTORE));
        EXPECT_EQ(SetFocus(handle), 0u);
        EXPECT_FALSE(SetForegroundWindow(handle));
        EXPECT_FALSE(IsWindow(handle));
        EXPECT_FALSE(WindowInfo(handle));
    }
    // The refused posts must not have left anything in the queue.
    EXPECT_EQ(DispatchPostedMessages(), 0);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(FindWindow("TFrmAdmon"), 0u);
}

TEST_F(WindowTableTest, FindsTopLevelWindowsByClassAndCaption) {
    HWND screen = window("TFrmNmZolta", "Zonas");
    HWND first = window("TFrmAdmon", "Administrador");
    HWND second = window("TFrmAdmon", "Otro administrador");
    EXPECT_NE(screen, 0u);
    // Two windows share this class, and the one registered first is found.
    EXPECT_EQ(FindWindow("tfrmadmon"), first);
    EXPECT_EQ(FindWindow("TFrmAdmon", "otro ADMINISTRADOR"), second);
    // An empty class name matches any class, but when both are given both must fit.
    EXPECT_EQ(FindWindow("", "Zonas"), screen);
    EXPECT_EQ(FindWindow("TFrmAdmon", "Zonas"), 0u);

    SetWindowText(second, "Renombrado");
    EXPECT_EQ(FindWindow("TFrmAdmon", "Renombrado"), second);
}

TEST_F(WindowTableTest, SentMessagesRunNowAndPostedOnesWhenDispatched) {
    HWND admin = window("TFrmAdmon", "A", 7);
    HWND other = window("TOtra", "B");
    EXPECT_EQ(SendMessage(admin, WM_USER + 5, 0x10001, 0), 7);
    // WM_USER is 1024, so the message is 1029, and 0x10001 is 65537.
    EXPECT_EQ(trace, "A:1029(65537,0) ");

    trace.clear();
    EXPECT_TRUE(PostMessage(other, WM_USER + 6, 1, -1));
    EXPECT_TRUE(PostMessage(admin, WM_USER + 6, 2, 0));
    EXPECT_TRUE(PostMessage(other, WM_USER + 6, 3, 0));
    EXPECT_EQ(trace, "");
    UnregisterWindow(other);
    // Unregistering a window drops its two waiting messages, so just the one for the other window
    // is delivered and counted.
    EXPECT_EQ(DispatchPostedMessages(), 1);
    EXPECT_EQ(trace, "A:1030(2,0) ");
}

TEST_F(WindowTableTest, ProceduresMaySendPostAndUnregisterThemselves) {
    HWND target = window("TDestino", "D");
    HWND relay = 0;
    // The return type is spelled out because the branches would otherwise deduce different types.
    // This window is not in the fixture's list and removes itself on any message other than 1.
    relay = RegisterWindow("TRelevo", "R", [&](HWND self, UINT message, WPARAM w, LPARAM) -> LRESULT {
        if (message == 1) return SendMessage(target, 10, w, 0) + 1;
        PostMessage(target, 20, w, 0);
        UnregisterWindow(self);
        return 0;
    });
    EXPECT_EQ(SendMessage(relay, 1, 5, 0), 1);
    EXPECT_TRUE(PostMessage(relay, 2, 6, 0));
    // The message posted by the procedure during dispatch is delivered in the same call, which
    // makes two, although its sender is already gone.
    EXPECT_EQ(DispatchPostedMessages(), 2);
    EXPECT_FALSE(IsWindow(relay));
    EXPECT_EQ(trace, "D:10(5,0) D:20(6,0) ");
}

TEST_F(WindowTableTest, ShowAndFocusAreRecordedOnTheWindow) {
    HWND admin = window("TFrmAdmon", "A");
    HWND screen = window("TFrmNmZolta", "Z");
    // ShowWindow returns whether the window was visible before: false the first time, true the
    // second. A minimized window still counts as visible.
    EXPECT_FALSE(ShowWindow(admin, SW_RESTORE));
    EXPECT_TRUE(ShowWindow(admin, SW_MINIMIZE));
    EXPECT_EQ(WindowInfo(admin)->lastShowCommand, SW_MINIMIZE);
    EXPECT_TRUE(WindowInfo(admin)->visible);
    ShowWindow(admin, SW_HIDE);
    EXPECT_FALSE(WindowInfo(admin)->visible);
    // The command stays unset until the first ShowWindow on that window.
    EXPECT_FALSE(WindowInfo(screen)->lastShowCommand);

    SetFocus(screen);
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(admin), screen);
    EXPECT_EQ(GetFocus(), admin);
    EXPECT_TRUE(SetForegroundWindow(admin));
    EXPECT_EQ(GetForegroundWindow(), admin);
    UnregisterWindow(admin);
    // Removing the window clears the focus and the foreground instead of passing them on to the
    // other window.
    EXPECT_EQ(GetFocus(), 0u);
    EXPECT_EQ(GetForegroundWindow(), 0u);
}
