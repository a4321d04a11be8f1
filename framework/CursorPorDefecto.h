#pragma once

#include "platform/vcl/Screen.h"

// Puts the screen's cursor back to the default one when the scope ends,
// also when it ends with an exception.
class CursorPorDefecto {
public:
    CursorPorDefecto() = default;
    CursorPorDefecto(const CursorPorDefecto&) = delete;
    CursorPorDefecto& operator=(const CursorPorDefecto&) = delete;
    ~CursorPorDefecto() { Screen()->SetCursor(crDefault); }
};
