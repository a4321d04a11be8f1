/*
 * Translates Qt key presses into the platform's virtual keys, and menu shortcuts back into Qt key
 * codes. Both directions compute letters, digits and F-keys and look the other keys up in one
 * shared table, with 0 for a key that has no counterpart. TranslateKey builds the shift state
 * before the text, since typedBy uses it to drop text typed with Ctrl or Alt.
 */
#include "platform/qt/widgets/KeyTranslation.h"

#include <QKeyEvent>
#include <utility>

#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"

namespace {

// Qt keys and virtual keys that are not letters, digits or F-keys.
constexpr std::pair<int, std::uint16_t> kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
};

std::uint16_t virtualKey(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::uint16_t>(qtKey);  // both are the ASCII capitals and digits
    // The F-keys are consecutive on both sides, so F5 becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    for (const auto& [qt, vk] : kNamedKeys)
        if (qt == qtKey) return vk;
    return 0;
}

int qtKey(std::uint16_t vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    // The first match wins, so the table's order matters: VK_TAB gives Key_Tab and not
    // Key_Backtab, and VK_RETURN gives Key_Return.
    for (const auto& [qt, key] : kNamedKeys)
        if (key == vk) return qt;
    return 0;
}

// Only printable text: the characters of Backspace and Enter come from
// their key-downs (UserPressKey, a memo), as the keyboard's do.
std::string typedBy(const QKeyEvent& event, TShiftState shift) {
    if (shift & (ssCtrl | ssAlt)) return {};
    const QString text = event.text();
    // Judged by the first character alone: a space (0x20) is kept, while a tab (0x09) or a delete
    // (0x7F) types nothing.
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F) return {};
    return text.toStdString();
}

}  // namespace

PlatformKey TranslateKey(const QKeyEvent& event) {
    PlatformKey result;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Qt reports Shift+Tab as Key_Backtab, which the table turns into plain VK_TAB; the shift must
    // be kept here or the direction would be lost.
    if (modifiers & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) result.shift |= ssShift;
    if (modifiers & Qt::ControlModifier) result.shift |= ssCtrl;
    if (modifiers & Qt::AltModifier) result.shift |= ssAlt;
    result.key = virtualKey(event.key());
    result.typed = typedBy(event, result.shift);
    return result;
}

int QtKeyOfShortCut(std::uint16_t shortCut) {
    // The low byte holds the key and the flags are tested separately: scCtrl with 'S' becomes
    // Qt::CTRL with Key_S. An unknown key gives 0 even when flags are set, so modifiers alone
    // never make a shortcut.
    const int key = qtKey(shortCut & 0xFF);
    if (key == 0) return 0;
    int sequence = key;
    if (shortCut & scShift) sequence |= Qt::SHIFT;
    if (shortCut & scCtrl) sequence |= Qt::CTRL;
    if (shortCut & scAlt) sequence |= Qt::ALT;
    return sequence;
}
