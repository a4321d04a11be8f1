#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Window handles and messages for our own top-level windows, without any
// user-interface toolkit: a process-wide table of registered windows, each
// with a class name, a caption and a window procedure. Handles are 32-bit
// values, never 0 and never reused. A handle of 0 or one that is not (or no
// longer) registered makes every call below do nothing and return 0.

using HWND = std::uint32_t;
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr UINT WM_USER = 0x0400;

// Show commands of ShowWindow (and WinExec).
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

using WindowProcedure = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

// What the table knows of a window, for those who display or test it.
struct WindowEntry {
    std::string className;
    std::string caption;
    bool visible = false;
    std::optional<int> lastShowCommand;
};

HWND RegisterWindow(std::string className, std::string caption, WindowProcedure procedure);
// Forgets the window: later calls with its handle do nothing. Posted
// messages not yet delivered to it are dropped.
bool UnregisterWindow(HWND window);
bool IsWindow(HWND window);
std::optional<WindowEntry> WindowInfo(HWND window);
bool SetWindowText(HWND window, std::string caption);

// The first registered window (in registration order) of that class and
// caption, both compared without regard to letter case; an empty class
// name or caption matches any.
HWND FindWindow(std::string_view className, std::string_view caption = {});

// Calls the window's procedure now and returns its result.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message; it reaches the procedure at DispatchPostedMessages.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Delivers the queued messages in the order they were posted, also those
// posted while delivering; returns how many reached a window.
int DispatchPostedMessages();

// Records the show command; a hide hides, any other shows. Returns whether
// the window was visible before.
bool ShowWindow(HWND window, int showCommand);
// The window that has the keyboard focus / is in front; both return the
// previous one (SetForegroundWindow: whether it took the place).
HWND SetFocus(HWND window);
HWND GetFocus();
bool SetForegroundWindow(HWND window);
HWND GetForegroundWindow();
