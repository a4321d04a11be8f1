#pragma once

#include <cstdint>
#include <functional>

#include "platform/rtl/Object.h"

// The event types of controls, forms and menus. Handlers are plain member
// functions of a form or data module, bound by name from its resource, so
// each signature below is what such a handler must declare exactly.

// Keys held during a key or mouse event.
enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = unsigned;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// What closing a form does once its close event has run.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* sender)>;
// The key typed, as a code point; a handler cancels it by setting it to 0.
using TKeyPressEvent = std::function<void(TObject* sender, char32_t& key)>;
// The virtual key pressed; a handler cancels it by setting it to 0.
using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

// Runs an event handler when one is set.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args) {
    if (event) event(std::forward<Args>(args)...);
}
