/*
 * Edits a text around a selection, where a length of zero makes the start a plain caret. Typed
 * characters pass from KeyPressed to TypeText, which checks the limits, then to SetSelText, which
 * splices them in, and to replaceText, which stores the result and fires the change event.
 * Deletion takes the same last steps with an empty replacement. The text is reached through
 * EditText and SetEditText, which TMemo redirects to its lines, so both kinds of edit share this
 * code.
 */
#include "platform/vcl/Edit.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Utf8.h"

namespace {

// The byte offset of code point `index` (clamped to the end).
std::size_t byteOffset(const std::string& text, int index) {
    // Selection places count code points but substr counts bytes, so the size of the left part is
    // the offset.
    return LeftCodePoints(text, index).size();
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

std::string TCustomEdit::withCharCase(const std::string& text) const {
    switch (charCase_) {
        case TEditCharCase::ecUpperCase: return UpperCase(text);
        case TEditCharCase::ecLowerCase: return LowerCase(text);
        case TEditCharCase::ecNormal: break;
    }
    return text;
}

void TCustomEdit::replaceText(const std::string& text) {
    // An unchanged text stops here, with no view update and no change event.
    if (text == EditText()) return;
    SetEditText(text);
    // A derived resource that sets the text must not run a change handler
    // its base bound before the form exists.
    if (!Loading()) Fire(onChange_, this);
}

void TCustomEdit::SetText(const std::string& text) {
    // The selection is reset even when the new text equals the old one.
    selStart_ = selLength_ = 0;
    replaceText(withCharCase(text));
}

void TCustomEdit::SetCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    replaceText(withCharCase(EditText()));
}

void TCustomEdit::SetSelStart(int start) {
    selStart_ = std::clamp(start, 0, CodePointLength(EditText()));
    selLength_ = 0;
}

void TCustomEdit::SetSelLength(int length) {
    // The selection cannot run past the end: with 5 code points and the start at 3, asking for 10
    // gives 2.
    selLength_ = std::clamp(length, 0, CodePointLength(EditText()) - selStart_);
}

std::string TCustomEdit::SelText() const {
    const std::string text = EditText();
    const std::size_t from = byteOffset(text, selStart_);
    return text.substr(from, byteOffset(text, selStart_ + selLength_) - from);
}

void TCustomEdit::SetSelText(const std::string& replacement) {
    const std::string text = EditText();
    const std::size_t from = byteOffset(text, selStart_);
    // Both offsets are taken from the old text, before it is replaced. In "abcd" with start 1 and
    // length 2, inserting "X" gives "aXd" and leaves the caret at 2.
    const std::size_t to = byteOffset(text, selStart_ + selLength_);
    const std::string inserted = withCharCase(replacement);
    replaceText(text.substr(0, from) + inserted + text.substr(to));
    selStart_ += CodePointLength(inserted);
    selLength_ = 0;
}

void TCustomEdit::SelectAll() {
    selStart_ = 0;
    selLength_ = CodePointLength(EditText());
}

void TCustomEdit::KeyPressed(char32_t key) {
    if (key == U'\b') {
        if (readOnly_) return;
        // With nothing selected, the character before the caret becomes the selection: in "abcd"
        // at 3, "c" goes and the caret ends at 2. At 0 nothing is selected, so the text stays.
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        ClearSelection();
        return;
    }
    if (key < U' ') {
        TWinControl::KeyPressed(key);
        return;
    }
    std::string typed;
    AppendUtf8(typed, key);
    TypeText(typed);
}

void TCustomEdit::TypeText(const std::string& typed) {
    if (readOnly_) return;
    // The selected part is about to be replaced, so it does not count. With a limit of 5, "abcd"
    // with 2 selected takes 3 more; a longer text is refused whole, not cut.
    if (maxLength_ > 0 && CodePointLength(EditText()) - selLength_ + CodePointLength(typed) > maxLength_) return;
    SetSelText(typed);
}

bool TCustomEdit::KeyDownUnhandled(std::uint16_t key, TShiftState shift) {
    if (key != VK_DELETE) return TWinControl::KeyDownUnhandled(key, shift);
    // Returning true reports the key as handled although nothing is deleted.
    if (readOnly_) return true;
    // At the end of the text this clamps to 0, so Delete changes nothing there.
    if (selLength_ == 0) SetSelLength(1);
    ClearSelection();
    return true;
}

void TCustomEdit::DoEnter() {
    // A click leaves the caret after the text, where a script's typing goes on.
    if (FocusFromTheMouse()) SetSelStart(CodePointLength(EditText()));
    else if (autoSelect_) SelectAll();
    TWinControl::DoEnter();
}

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {
    SetAutoSelect(false);
    // The view is told from here because the memo's SetEditText writes to the lines and bypasses
    // TWinControl::SetText.
    lines_.SetOnChange([this] { Changed(ViewChange::Text); });
    SetBounds(0, 0, 185, 89);
}

bool TMemo::KeyDownUnhandled(std::uint16_t key, TShiftState shift) {
    if (key != VK_RETURN) return TCustomEdit::KeyDownUnhandled(key, shift);
    KeyPress(U'\r');
    return true;
}

void TMemo::KeyPressed(char32_t key) {
    // The line break counts as two code points against MaxLength.
    if (key == U'\r') TypeText("\r\n");
    else TCustomEdit::KeyPressed(key);
}

void RegisterEditClasses(ClassRegistry& registry) {
    ClassInfo& edit = registry.Register<TCustomEdit, TWinControl>("TCustomEdit");
    edit.Property("Text", &TCustomEdit::SetText)
        .Property("MaxLength", &TCustomEdit::SetMaxLength)
        .Property("ReadOnly", &TCustomEdit::SetReadOnly)
        .Property("AutoSelect", &TCustomEdit::SetAutoSelect)
        .Event("OnChange", &TCustomEdit::SetOnChange)
        // Drawing details of the original's edits with no effect here.
        .Ignored("AutoSize")
        .Ignored("BorderStyle")
        .Ignored("Ctl3D")
        .Ignored("ParentCtl3D")
        .Ignored("ImeName");
    EnumProperty(edit, "CharCase", &TCustomEdit::SetCharCase,
                 EnumNames<TEditCharCase>{{"ecNormal", TEditCharCase::ecNormal},
                                          {"ecUpperCase", TEditCharCase::ecUpperCase},
                                          {"ecLowerCase", TEditCharCase::ecLowerCase}});
    registry.Register<TEdit, TCustomEdit>("TEdit");
    ClassInfo& memo = registry.Register<TMemo, TCustomEdit>("TMemo");
    memo.Property("WordWrap", &TMemo::SetWordWrap).Ignored("ScrollBars");
    StringsProperty(memo, "Lines", &TMemo::Lines);
}
