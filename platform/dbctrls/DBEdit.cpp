/*
 * Ties an edit's text to a field through link_, which tracks whether a text is pending. Keys that
 * change the text pass through editPendingText, which asks the link to start editing and marks the
 * text modified. DoExit writes the pending text back, and Esc drops it.
 */
#include "platform/dbctrls/DBEdit.h"

#include "platform/db/FieldKinds.h"
#include "platform/dbctrls/DbCtrlsRegistration.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/Keys.h"

namespace {

constexpr char32_t kEscape = 0x1B;

bool IsEditingKey(char32_t key) {
    return key == U'\b' || key >= U' ';
}

}  // namespace

TDBEdit::TDBEdit(TComponent* owner)
    : TDataFieldControl(owner, [this] { showField(); }, [this] { writeField(); }) {}

void TDBEdit::show(bool editText) {
    const TField* field = Field();
    const std::string text = !field ? std::string() : editText ? field->Text() : field->DisplayText();
    // Setting even the same text would lose the selection being typed over.
    if (text != Text()) TCustomEdit::SetText(text);
}

void TDBEdit::writeField() {
    if (TField* field = Field()) field->SetText(Text());
}

// DataSource() is followed only after link_.CanModify() has held, so the order of the tests
// matters.
bool TDBEdit::CanModify() const {
    return !ReadOnly() && link_.CanModify() && (link_.Editing() || DataSource()->AutoEdit());
}

// 0 means no limit, as for a field that is not a TStringField. A MaxLength above 0 goes before the
// field's size.
int TDBEdit::typingLimit() const {
    if (MaxLength() > 0) return MaxLength();
    const auto* text = dynamic_cast<const TStringField*>(Field());
    return text ? text->Size() : 0;
}

void TDBEdit::dropPendingText() {
    link_.Reset();
    SelectAll();
}

// Delete counts as handled even when editing is refused.
bool TDBEdit::KeyDownUnhandled(std::uint16_t key, TShiftState shift) {
    if (key == VK_DELETE) {
        editPendingText([&] { TCustomEdit::KeyDownUnhandled(key, shift); });
        return true;
    }
    if (key != VK_ESCAPE || !link_.Modified()) return false;
    dropPendingText();
    return true;
}

void TDBEdit::editPendingText(const std::function<void()>& edit) {
    if (ReadOnly() || !link_.Edit()) return;
    const std::string before = Text();
    edit();
    // A key that leaves the text as it was, such as a backspace at its start, does not make it
    // pending.
    if (Text() != before) link_.SetModified();
}

void TDBEdit::KeyPressed(char32_t key) {
    if (key == kEscape) {
        dropPendingText();
        return;
    }
    if (!IsEditingKey(key)) {
        TCustomEdit::KeyPressed(key);
        return;
    }
    editPendingText([&] {
        const int limit = typingLimit();
        // Selected text is about to be replaced and does not count. With limit 5, "Hello" refuses
        // a key, but with two letters selected 5 - 2 = 3 lets it in.
        if (key != U'\b' && limit > 0 && CodePointLength(Text()) - SelLength() >= limit) return;
        TCustomEdit::KeyPressed(key);
    });
}

void TDBEdit::DoEnter() {
    // A text still pending is kept on entering.
    if (!link_.Modified()) link_.Reset();
    TCustomEdit::DoEnter();
}

void TDBEdit::DoExit() {
    // When this raises, the lines below do not run and the refused text stays.
    link_.UpdateRecord();
    show(false);
    TCustomEdit::DoExit();
}

void RegisterDBEditClasses(ClassRegistry& registry) {
    registry.Register<TDBEdit, TCustomEdit>("TDBEdit")
        .Reference("DataSource", &TDBEdit::SetDataSource)
        .Property("DataField", &TDBEdit::SetDataField);
}
