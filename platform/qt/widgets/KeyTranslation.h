#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/Events.h"

class QKeyEvent;

// A Qt key press as the platform's controls take it: the virtual key and
// shift state of the key-down, and the printable text it types ("" for the
// others: the key-down delivers what Backspace and Enter type, see
// UserPressKey and the memo).
struct PlatformKey {
    std::uint16_t key = 0;  // 0: a key the controls do not know
    TShiftState shift = 0;
    std::string typed;      // UTF-8
};

PlatformKey TranslateKey(const QKeyEvent& event);
// The Qt key sequence of a menu shortcut (scShift, scCtrl, scAlt and a key).
int QtKeyOfShortCut(std::uint16_t shortCut);
