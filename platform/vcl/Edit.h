#pragma once

#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/WinControl.h"

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A text the user edits, with a selection. Lengths, limits and selection
// places count code points. MaxLength (0: none) limits typing only, as the
// original's edits do; CharCase applies to every text the edit takes.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner);

    void SetText(const std::string& text) override;
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { UpdateProperty(maxLength_, maxLength, ViewChange::MaxLength); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { UpdateProperty(readOnly_, readOnly, ViewChange::ReadOnly); }
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase);

    int SelStart() const { return selStart_; }
    void SetSelStart(int start);
    int SelLength() const { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection and leaves the caret after the new text.
    void SetSelText(const std::string& text);
    void SelectAll();
    void ClearSelection() { SetSelText(""); }
    // Entering the edit by the keyboard (Tab, the form's first focus)
    // selects its whole text, so typing replaces it; a click leaves the
    // caret after the text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

protected:
    // Typing: printable keys replace the selection, backspace deletes the
    // selection or the character before the caret.
    void KeyPressed(char32_t key) override;
    // Delete deletes the selection or the character after the caret.
    bool KeyDownUnhandled(std::uint16_t key, TShiftState shift) override;
    void DoEnter() override;
    // Types a text at the caret as keys do: not into a read-only edit, nor
    // past MaxLength.
    void TypeText(const std::string& typed);
    // The whole text as the edit holds it; setting it tells the view.
    virtual std::string EditText() const { return Text(); }
    virtual void SetEditText(const std::string& text) { TWinControl::SetText(text); }

private:
    std::string withCharCase(const std::string& text) const;
    void replaceText(const std::string& text);

    int maxLength_ = 0;
    bool readOnly_ = false;
    bool autoSelect_ = true;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    int selStart_ = 0;
    int selLength_ = 0;
    TNotifyEvent onChange_;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

// A multi-line edit whose text is its lines joined by CR LF. Enter breaks
// the line at the caret (as the original's memos do while WantReturns, which
// no form here turns off), so the form's default button does not take it.
class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* owner);

    TStringList& Lines() { return lines_; }
    const TStringList& Lines() const { return lines_; }
    std::string Text() const { return lines_.Text(); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap) { UpdateProperty(wordWrap_, wordWrap, ViewChange::Alignment); }

protected:
    // The key-down of Enter types its character, as the keyboard does.
    bool KeyDownUnhandled(std::uint16_t key, TShiftState shift) override;
    void KeyPressed(char32_t key) override;
    std::string EditText() const override { return lines_.Text(); }
    void SetEditText(const std::string& text) override {
        lines_.SetText(text);
    }

private:
    TStringList lines_;
    bool wordWrap_ = true;
};
