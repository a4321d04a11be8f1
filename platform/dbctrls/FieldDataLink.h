#pragma once

#include <functional>
#include <string>

#include "platform/dbctrls/DataControlLink.h"

// The link of a control that shows one field of the current row. The field
// is looked up by name on every use, so a field freed with its dataset is
// never held.
//
// The control keeps the user's changes as a pending edit (SetModified) and
// writes it into the field when asked: UpdateRecord, run on leaving the
// control and by the dataset before a post. Every data change of the field
// or of the whole row drops the pending edit and asks the control to show
// the field again; so does a write the field accepted.
class TFieldDataLink : public TDataControlLink {
public:
    // showField: show the field's value (or nothing without a field);
    // writeField: assign the pending edit to the field (it may raise).
    TFieldDataLink(std::function<void()> showField, std::function<void()> writeField);

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& fieldName);
    // The field of that name while the dataset is open; null otherwise.
    TField* Field() const;
    // The field exists, holds row data and may be written.
    bool CanModify() const;
    // Puts the dataset in edit state when allowed (AutoEdit); whether the
    // control may now change its field.
    bool Edit();

    bool Modified() const { return modified_; }
    void SetModified() { modified_ = true; }
    // Drops the pending edit and shows the field again.
    void Reset();
    // Writes a pending edit; a refused value raises and stays pending.
    void UpdateRecord();

private:
    void fieldChanged(TField* field);

    std::function<void()> showField_;
    std::function<void()> writeField_;
    std::string fieldName_;
    bool modified_ = false;
};
