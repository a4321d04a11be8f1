#include "platform/vcl/UserInput.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Utf8.h"

namespace {

// The first enabled, showing button of the form that is its default (or
// cancel) button.
TButton* roleButton(TForm& form, bool defaultRole) {
    // The list is in tab order, so when several buttons have the role the first one Tab reaches
    // wins.
    for (TWinControl* control : form.TabOrderList()) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button && button->Showing() && button->Enabled() && (defaultRole ? button->Default() : button->Cancel()))
            return button;
    }
    return nullptr;
}

int mouseFocusing = 0;

// The focus moves by a click while one of these lives.
class MouseFocus {
public:
    MouseFocus() { ++mouseFocusing; }
    ~MouseFocus() { --mouseFocusing; }
    MouseFocus(const MouseFocus&) = delete;
    MouseFocus& operator=(const MouseFocus&) = delete;
};

void focusByTheMouse(TWinControl& control) {
    const MouseFocus mouse;
    control.SetFocus();
}

}  // namespace

bool FocusFromTheMouse() {
    return mouseFocusing > 0;
}

void UserClick(TControl& control) {
    if (!control.Enabled()) return;
    DispatchToApplication(&control, [&control] {
        auto* windowed = dynamic_cast<TWinControl*>(&control);
        if (windowed && windowed->CanFocus() && !dynamic_cast<TForm*>(windowed)) focusByTheMouse(*windowed);
        control.Click();
    });
}

void UserDoubleClick(TControl& control) {
    if (!control.Enabled()) return;
    DispatchToApplication(&control, [&control] { control.DblClick(); });
}

void UserFocus(TWinControl& control) {
    DispatchToApplication(&control, [&control] { focusByTheMouse(control); });
}

void UserType(TWinControl& control, std::string_view text) {
    // NextCodePoint advances `at`, so the loop has no step of its own. Each key is dispatched
    // separately, so an exception from one does not stop the rest.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t key = NextCodePoint(text, at);
        DispatchToApplication(&control, [&control, key] { control.KeyPress(key); });
    }
}

void UserPressKey(TWinControl& control, std::uint16_t key, TShiftState shift) {
    DispatchToApplication(&control, [&] {
        if (control.KeyDown(key, shift) == 0) return;
        if (key == VK_BACK) {
            control.KeyPress(U'\b');
            return;
        }
        TForm* form = GetParentForm(&control);
        if (!form) return;
        if (key == VK_TAB) {
            form->SelectNext(&control, (shift & ssShift) == 0, true);
        } else if (key == VK_RETURN || key == VK_ESCAPE) {
            if (TButton* button = roleButton(*form, key == VK_RETURN)) button->Click();
        }
    });
}

void UserChoose(TMenuItem& item) {
    DispatchToApplication(&item, [&item] { item.Click(); });
}
