/*
 * Holds the part of a field that does not depend on its type: joining a dataset, reaching the
 * current row's value and assigning to it. The dataset keeps the values, so reads go through
 * Value() to it and fail while it is closed. The typed setters end in SetValue, which leaves
 * conversion to the subclass's Convert. Texts run the other way, through FormatValue to
 * FormatText.
 */
#include "platform/db/Field.h"

#include <utility>

#include "platform/db/DataSet.h"
#include "platform/db/DbMessages.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

TField::TField(TComponent* owner) : TComponent(owner) {}

TField::~TField() {
    // The subclass part is already gone here, so the virtual call reaches TField's own version,
    // which must not need DataType() or Convert().
    if (!Destroying()) BeforeDestruction();
}

void TField::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->RemoveField(this);
    if (dataSet) dataSet->AddField(this);
}

// A parent that is not a dataset casts to null and so detaches the field.
void TField::SetParentComponent(TComponent* parent) { SetDataSet(dynamic_cast<TDataSet*>(parent)); }

TComponent* TField::GetParentComponent() const { return dataSet_; }

void TField::BeforeDestruction() {
    SetDataSet(nullptr);
    TComponent::BeforeDestruction();
}

void TField::SetCalculated(bool calculated) {
    kind_ = calculated ? TFieldKind::fkCalculated : TFieldKind::fkData;
}

int TField::DisplayWidth() const {
    if (displayWidth_ > 0) return displayWidth_;
    return size_ > 0 ? size_ : 10;
}

int TField::Index() const { return dataSet_ ? dataSet_->IndexOfField(this) : -1; }

void TField::SetIndex(int index) {
    if (dataSet_) dataSet_->MoveField(this, index);
}

FieldDescription TField::Description() const { return {fieldName_, DataType(), size_, required_}; }

TDataSet& TField::activeDataSet() const {
    // A field without a slot is refused like a closed dataset, since it has no position to read.
    if (!dataSet_ || !dataSet_->Active() || slot_ < 0) DatabaseError(DbMessages::NotOpen);
    return *dataSet_;
}

const Variant& TField::Value() const { return activeDataSet().FieldValue(*this); }

Variant TField::DisplayValue(int row) const { return activeDataSet().DisplayValue(*this, row); }

bool TField::IsNull() const {
    const Variant& value = Value();
    return value.IsNull() || value.IsEmpty();
}

void TField::SetValue(const Variant& value) {
    TDataSet& dataSet = activeDataSet();
    dataSet.CheckAssignable(*this);
    // Converting before the buffer is touched leaves the row as it was when the value does not
    // convert.
    Variant stored = value.IsNull() || value.IsEmpty() ? Variant::Null() : Convert(value);
    // A value set during calculation is stored without OnValidate, FieldChanged or OnChange.
    if (dataSet.State() == TDataSetState::dsCalcFields) {
        dataSet.FieldBuffer(*this) = std::move(stored);
        return;
    }
    Variant former = std::exchange(dataSet.FieldBuffer(*this), std::move(stored));
    if (onValidate_) {
        try {
            onValidate_(this);
        } catch (...) {
            dataSet.FieldBuffer(*this) = std::move(former);
            throw;
        }
    }
    dataSet.FieldChanged(*this);
    if (onChange_) onChange_(this);
}

void TField::SetAsString(const std::string& text) {
    SetValue(text.empty() ? Variant::Null() : Variant(text));
}

std::int32_t TField::AsInteger() const {
    const Variant& value = Value();
    if (IsNull()) return 0;
    return value.IsText() ? StrToInt(value.AsString()) : value.AsInteger();
}

double TField::AsFloat() const {
    const Variant& value = Value();
    if (IsNull()) return 0;
    return value.IsText() ? StrToFloat(value.AsString()) : value.AsDouble();
}

double TField::AsDateTime() const {
    const Variant& value = Value();
    if (IsNull()) return 0;
    return value.IsText() ? StrToDateTime(value.AsString()) : value.AsDateTime();
}

bool TField::AsBoolean() const { return !IsNull() && Convert(Value()).AsBoolean(); }

std::string TField::FormatValue(const Variant& value, TextUse use) const {
    // Nulls end here, so FormatText overrides can read the value as their own type without
    // checking.
    if (value.IsNull() || value.IsEmpty()) return {};
    return FormatText(value, use);
}

std::string TField::FormatText(const Variant& value, TextUse) const { return VarToStr(value); }
