#pragma once

#include <Qt>

#include "platform/vcl/Cursors.h"

// The Qt shape of a platform cursor; the screen's custom slots (positive
// numbers) show the arrow.
Qt::CursorShape CursorShape(TCursor cursor);

// While it lives, the screen's cursor (Screen()->Cursor()) is the
// application's override cursor: the hourglass of long work shows over
// every window, and crDefault gives each widget its own cursor back.
class ScreenCursor {
public:
    ScreenCursor();
    ~ScreenCursor();
    ScreenCursor(const ScreenCursor&) = delete;
    ScreenCursor& operator=(const ScreenCursor&) = delete;

private:
    void show(TCursor cursor);

    bool overriding_ = false;
};
