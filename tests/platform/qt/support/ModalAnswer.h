#pragma once

#include <functional>

class QWidget;

// Acts on the next modal window (a dialog, a message box, a modal form's
// window) once its own event loop runs, as a person at the keyboard would:
// the action sends its keys and clicks with QTest. Call it just before the
// call that opens the window.
void WhenModalOpens(std::function<void(QWidget& window)> action);
