#pragma once

#include <cstdint>
#include <string_view>

#include "platform/vcl/Events.h"

class TControl;
class TWinControl;
class TMenuItem;

// What a person does, as the message loop delivers it: an exception raised
// by a handler goes to Application()->HandleException, not to the caller.
// Tests and scripted modal answers drive forms through these.

// A click: a windowed control that can take the focus gets it first (so the
// control left runs its exit event; when that raises, there is no click).
// Disabled controls ignore the mouse.
void UserClick(TControl& control);
void UserDoubleClick(TControl& control);
// Clicking into a control without clicking it (an edit).
void UserFocus(TWinControl& control);
// Types each code point of `text` into the control.
void UserType(TWinControl& control, std::string_view text);
// A key pressed in the control: its key-down events, then what the form does
// with a key nobody cancelled: Tab and Shift+Tab move to the next or previous
// tab stop, Enter clicks the default button, Esc the cancel button; Backspace
// then types its character, as the keyboard does.
void UserPressKey(TWinControl& control, std::uint16_t key, TShiftState shift = 0);
// Chooses a menu item.
void UserChoose(TMenuItem& item);

// True while a click (UserClick, UserFocus) moves the focus: an edit
// entered so keeps its caret instead of selecting its text.
bool FocusFromTheMouse();
