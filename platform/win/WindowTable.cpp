/*
 * Keeps the windows, the queue of posted messages and the focus and foreground handles in one
 * process-wide table behind a single mutex. Sent and posted messages both reach a window through
 * deliver, which looks the procedure up under the lock and calls it after releasing the lock.
 * Posted messages wait in the queue until DispatchPostedMessages runs on the caller's thread.
 * Unregistering clears a handle from the queue and from both slots along with the window, so
 * neither slot names a window that is gone.
 */
#include "platform/win/WindowTable.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "platform/rtl/SysUtils.h"

namespace {

struct Window {
    WindowEntry entry;
    // Shared so that a procedure may unregister its own window while it runs.
    std::shared_ptr<const WindowProcedure> procedure;
};

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Procedures are always called with the lock released, so they may send,
// post, register and unregister in turn.
struct Table {
    // Not recursive: a function that holds it must not call another one that takes it, such as
    // IsWindow or deliver.
    std::mutex lock;
    std::map<HWND, Window> windows;  // handles grow, so this is registration order
    std::deque<PostedMessage> posted;
    HWND nextHandle = 0x00010000;
    HWND focus = 0;
    HWND foreground = 0;

    // Takes no lock itself; the caller holds it for as long as the returned pointer is used.
    Window* find(HWND window) {
        auto found = windows.find(window);
        return found == windows.end() ? nullptr : &found->second;
    }
};

// Built on first use, which the language makes thread-safe, so windows can be registered even
// during static initialisation.
Table& table() {
    static Table instance;
    return instance;
}

// Nothing is returned when the window is unknown or has no procedure, which keeps that case apart
// from a procedure that returned 0. SendMessage turns both into 0, while DispatchPostedMessages
// counts only the second.
std::optional<LRESULT> deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<const WindowProcedure> procedure;
    {
        std::lock_guard guard(table().lock);
        Window* found = table().find(window);
        // RegisterWindow wraps even an empty procedure in a shared pointer, so the function inside
        // has to be tested as well.
        if (found == nullptr || !found->procedure || !*found->procedure) return std::nullopt;
        procedure = found->procedure;
    }
    return (*procedure)(window, message, wParam, lParam);
}

// Replaces `slot` (focus or foreground) by a registered window; returns the
// window that held it, or nothing when `window` is not registered.
std::optional<HWND> takeSlot(HWND Table::*slot, HWND window) {
    std::lock_guard guard(table().lock);
    if (table().find(window) == nullptr) return std::nullopt;
    // `slot` is a pointer to member, so the same code serves focus and foreground. The previous
    // holder may be 0, which is still a success.
    HWND previous = table().*slot;
    table().*slot = window;
    return previous;
}

HWND slotHolder(HWND Table::*slot) {
    std::lock_guard guard(table().lock);
    return table().*slot;
}

}  // namespace

HWND RegisterWindow(std::string className, std::string caption, WindowProcedure procedure) {
    std::lock_guard guard(table().lock);
    HWND window = table().nextHandle++;
    WindowEntry entry;
    entry.className = std::move(className);
    entry.caption = std::move(caption);
    table().windows.emplace(window, Window{std::move(entry), std::make_shared<const WindowProcedure>(std::move(procedure))});
    return window;
}

bool UnregisterWindow(HWND window) {
    std::lock_guard guard(table().lock);
    Table& t = table();
    if (t.windows.erase(window) == 0) return false;
    // Without this the messages would stay queued for a handle that deliver can no longer find.
    std::erase_if(t.posted, [&](const PostedMessage& posted) { return posted.window == window; });
    if (t.focus == window) t.focus = 0;
    if (t.foreground == window) t.foreground = 0;
    return true;
}

bool IsWindow(HWND window) {
    std::lock_guard guard(table().lock);
    return table().find(window) != nullptr;
}

// Returns a copy, since the entry may change or disappear once the lock is released.
std::optional<WindowEntry> WindowInfo(HWND window) {
    std::lock_guard guard(table().lock);
    Window* found = table().find(window);
    return found ? std::optional<WindowEntry>(found->entry) : std::nullopt;
}

bool SetWindowText(HWND window, std::string caption) {
    std::lock_guard guard(table().lock);
    Window* found = table().find(window);
    if (found != nullptr) found->entry.caption = std::move(caption);
    return found != nullptr;
}

HWND FindWindow(std::string_view className, std::string_view caption) {
    std::lock_guard guard(table().lock);
    // With both names empty the first window registered matches.
    for (const auto& [handle, window] : table().windows) {
        bool classMatches = className.empty() || SameText(window.entry.className, className);
        bool captionMatches = caption.empty() || SameText(window.entry.caption, caption);
        if (classMatches && captionMatches) return handle;
    }
    return 0;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return deliver(window, message, wParam, lParam).value_or(0);
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard guard(table().lock);
    if (table().find(window) == nullptr) return false;
    table().posted.push_back({window, message, wParam, lParam});
    return true;
}

int DispatchPostedMessages() {
    int delivered = 0;
    while (true) {
        PostedMessage next;
        {
            // The lock covers taking one message, not its delivery. Procedures can therefore post
            // more, which this same loop delivers, or unregister a window and so drop its
            // remaining messages. The loop ends only when the queue is empty.
            std::lock_guard guard(table().lock);
            if (table().posted.empty()) return delivered;
            next = table().posted.front();
            table().posted.pop_front();
        }
        if (deliver(next.window, next.message, next.wParam, next.lParam)) ++delivered;
    }
}

bool ShowWindow(HWND window, int showCommand) {
    std::lock_guard guard(table().lock);
    Window* found = table().find(window);
    if (found == nullptr) return false;
    bool wasVisible = found->entry.visible;
    // Minimising counts as visible too. Hiding a visible window returns true, and hiding it again
    // returns false.
    found->entry.visible = showCommand != SW_HIDE;
    found->entry.lastShowCommand = showCommand;
    return wasVisible;
}

// A result of 0 means either that no window had the focus or that `window` is not registered.
// Passing 0 leaves the focus where it is.
HWND SetFocus(HWND window) { return takeSlot(&Table::focus, window).value_or(0); }

HWND GetFocus() { return slotHolder(&Table::focus); }

// Tests for presence rather than the value, so taking the place when no window held it still
// returns true.
bool SetForegroundWindow(HWND window) { return takeSlot(&Table::foreground, window).has_value(); }

HWND GetForegroundWindow() { return slotHolder(&Table::foreground); }
