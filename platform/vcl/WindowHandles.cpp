/*
 * Hands out window numbers from a counter that steps by 4 and maps each live number to its window.
 * The map holds plain pointers, so a handle must be released before its window is destroyed.
 */
#include "platform/vcl/WindowHandles.h"

#include <map>

namespace {

struct HandleTable {
    HWND next = 0x10010;  // away from 0 and from small numbers used as flags
    std::map<HWND, TWinControl*> windows;
};

HandleTable& table() {
    static HandleTable handles;
    return handles;
}

}  // namespace

HWND AllocateWindowHandle(TWinControl& window) {
    HandleTable& handles = table();
    const HWND handle = handles.next;
    handles.next += 4;
    handles.windows[handle] = &window;
    return handle;
}

void ReleaseWindowHandle(HWND handle) {
    table().windows.erase(handle);
}

TWinControl* FindControl(HWND handle) {
    auto found = table().windows.find(handle);
    return found == table().windows.end() ? nullptr : found->second;
}
