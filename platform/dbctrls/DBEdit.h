#pragma once

#include <functional>
#include <string>

#include "platform/dbctrls/DataFieldControl.h"
#include "platform/vcl/Edit.h"

// An edit that shows and changes one field of the current row.
//
// Unfocused it shows the field's display text, focused its edit text.
// Typing starts editing the dataset (when the data source's AutoEdit allows
// it) and changes a pending text; leaving the edit, or posting the row,
// assigns that text to the field's Text, so the field's conversion and
// validation run. A refused text raises and stays in the edit, which keeps
// the focus; Esc, or a cancel of the row, shows the field again.
//
// The edit takes no typing while it cannot modify its field: when its own
// ReadOnly is set, the field is read-only or calculated, the dataset is
// read-only or closed, or the dataset is browsing and AutoEdit is off.
// With MaxLength 0 a text field limits typing to its size.
class TDBEdit : public TDataFieldControl<TCustomEdit> {
public:
    explicit TDBEdit(TComponent* owner);
    // Whether typing can change the field now or after starting an edit.
    bool CanModify() const;
    bool Modified() const { return link_.Modified(); }
    // Writes the pending text into the field (raises when it is refused).
    void UpdateRecord() { link_.UpdateRecord(); }

    void DoEnter() override;
    void DoExit() override;

protected:
    void KeyPressed(char32_t key) override;
    // Esc with a pending text drops it; otherwise the form's Esc applies.
    bool KeyDownUnhandled(std::uint16_t key, TShiftState shift) override;

private:
    void showField() { show(Focused()); }
    // The field's edit text, or its display text.
    void show(bool editText);
    void writeField();
    // Shows the field again, selected.
    void dropPendingText();
    // Runs a change of the pending text when the field can be edited, and
    // marks the text modified when it changed.
    void editPendingText(const std::function<void()>& edit);
    int typingLimit() const;
};
