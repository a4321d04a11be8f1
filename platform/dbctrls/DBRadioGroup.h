#pragma once

#include <string>

#include "platform/dbctrls/DataFieldControl.h"
#include "platform/vcl/Panels.h"

// A radio group that shows one field: the item whose value equals the
// field's text is selected (none when no value matches). Item i's value is
// line i of Values, or the item's caption when Values has no such line.
// Choosing a value writes it into the field at once, when the field can be
// modified (see TDBEdit for when it can).
class TDBRadioGroup : public TDataFieldControl<TRadioGroup> {
public:
    explicit TDBRadioGroup(TComponent* owner);
    TStringList& Values() { return values_; }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) {
        if (readOnly == link_.ReadOnly()) return;
        link_.SetReadOnly(readOnly);
        Changed(ViewChange::ReadOnly);
    }

    // The value of the selected item; "" when none is selected.
    std::string Value();
    // The user's choice: selects the item of that value and writes it into
    // the field. Refused (nothing changes) when the field cannot be modified.
    void SetValue(const std::string& value);
    void Loaded() override;

private:
    std::string itemValue(int index);
    int indexOfValue(const std::string& value);
    void showField();
    void writeField();

    TStringList values_;
    std::string pendingValue_;
};
