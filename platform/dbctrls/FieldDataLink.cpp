/*
 * Feeds dataset events into the control's two callbacks, the one that shows the field and the one
 * that writes the pending edit.
 */
#include "platform/dbctrls/FieldDataLink.h"

#include "platform/db/DataSet.h"

TFieldDataLink::TFieldDataLink(std::function<void()> showField, std::function<void()> writeField)
    : TDataControlLink(Handlers{
          .activeChanged = [this] { Reset(); },
          .dataSetChanged = [this] { Reset(); },
          .recordChanged = [this](TField* field) { fieldChanged(field); },
          .editingChanged = nullptr,
          .updateData = [this] { UpdateRecord(); },
          .rowsChanged = nullptr,
      }),
      showField_(std::move(showField)),
      writeField_(std::move(writeField)) {}

void TFieldDataLink::SetFieldName(const std::string& fieldName) {
    if (fieldName == fieldName_) return;
    fieldName_ = fieldName;
    Reset();
}

// Looks the name up anew on each call, so a closed dataset or an empty name gives null instead of
// an old pointer.
TField* TFieldDataLink::Field() const {
    if (!Active() || fieldName_.empty()) return nullptr;
    return DataSet()->FindField(fieldName_);
}

bool TFieldDataLink::CanModify() const {
    const TField* field = Field();
    return field && TDataControlLink::CanModify() && field->FieldKind() == TFieldKind::fkData && !field->ReadOnly();
}

bool TFieldDataLink::Edit() {
    return CanModify() && TDataControlLink::Edit();
}

void TFieldDataLink::Reset() {
    modified_ = false;
    showField_();
}

// When writeField_ raises, Reset is skipped and the modified mark survives.
void TFieldDataLink::UpdateRecord() {
    if (!modified_) return;
    writeField_();
    Reset();
}

// A null field stands for the whole row; changes of other fields leave the pending edit alone.
void TFieldDataLink::fieldChanged(TField* field) {
    if (!field || field == Field()) Reset();
}
