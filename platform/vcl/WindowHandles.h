#pragma once

#include <cstdint>

class TWinControl;

// Window handles are 32-bit numbers, unique while their window lives, as the
// host expects them. Forms take one when first asked for their handle.
using HWND = std::uint32_t;

HWND AllocateWindowHandle(TWinControl& window);
void ReleaseWindowHandle(HWND handle);
// The window of a live handle, or null.
TWinControl* FindControl(HWND handle);
