#pragma once

#include <functional>
#include <string>

#include "platform/db/RowSet.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Variant.h"

class TDataSet;
class TField;

// Where a field's value comes from: the row itself, the dataset's
// calculated-fields event, or another dataset looked up by key.
enum class TFieldKind { fkData, fkCalculated, fkLookup };

using TFieldNotifyEvent = std::function<void(TField*)>;

// One column of a dataset as the program sees it: a typed view on the value
// of the current row, with conversions, texts and the assignment checks.
//
// Assigning a value (in any of its forms) works on the dataset's current row
// while it is edited or inserted, and on a calculated field also while the
// dataset calculates (a value assigned to it while editing lasts until the
// row is calculated again). The value is converted to the field's type first (EConvertError
// when it does not convert), then stored, then `OnValidate` runs with the new
// value visible; a handler that raises restores the former value and its
// error propagates. Only an accepted value reaches `OnChange`.
class TField : public TComponent {
public:
    explicit TField(TComponent* owner);
    // Also when deleted without Free(), so no field or link keeps a dangling reference.
    ~TField() override;

    TDataSet* DataSet() const { return dataSet_; }
    // Adds the field to that dataset's fields (null detaches it).
    void SetDataSet(TDataSet* dataSet);
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

    virtual TFieldType DataType() const = 0;
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name) { fieldName_ = name; }
    TFieldKind FieldKind() const { return kind_; }
    void SetFieldKind(TFieldKind kind) { kind_ = kind; }
    bool Calculated() const { return kind_ == TFieldKind::fkCalculated; }
    void SetCalculated(bool calculated);
    // The field name when no label was set.
    const std::string& DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
    // Characters a control shows; the size for texts, 10 otherwise, when unset.
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    // Code points for texts; 0 for kinds without a size.
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // A FormatFloat or FormatDateTime pattern for DisplayText; empty: the default text.
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }
    // Position among the dataset's fields; -1 without a dataset.
    int Index() const;
    void SetIndex(int index);
    // The field's position in the dataset's row (data fields) or among the
    // calculated values (other kinds) while the dataset is open; -1 otherwise.
    int Slot() const { return slot_; }

    const Variant& Value() const;
    void SetValue(const Variant& value);
    const Variant& AsVariant() const { return Value(); }
    void SetAsVariant(const Variant& value) { SetValue(value); }
    bool IsNull() const;
    void Clear() { SetValue(Variant::Null()); }

    // Null reads as "", 0 and date 0.
    std::string AsString() const { return FormatValue(Value(), TextUse::Plain); }
    void SetAsString(const std::string& text);
    std::int32_t AsInteger() const;
    void SetAsInteger(std::int32_t value) { SetValue(Variant(value)); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(Variant(value)); }
    double AsDateTime() const;
    void SetAsDateTime(double value) { SetValue(Variant::FromDate(value)); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetValue(Variant(value)); }
    // The text an edit control shows and writes back; assigning converts it
    // to the field's type, the empty text giving a null.
    std::string Text() const { return FormatValue(Value(), TextUse::Edit); }
    void SetText(const std::string& text) { SetAsString(text); }
    // The text for display: with DisplayFormat or the currency format.
    std::string DisplayText() const { return FormatValue(Value(), TextUse::Display); }
    // The value and the display text in a display row of the dataset, read
    // without calculating anything (see TDataSet::DisplayValue).
    Variant DisplayValue(int row) const;
    std::string DisplayText(int row) const { return FormatValue(DisplayValue(row), TextUse::Display); }

    const TFieldNotifyEvent& OnValidate() const { return onValidate_; }
    void SetOnValidate(TFieldNotifyEvent handler) { onValidate_ = std::move(handler); }
    const TFieldNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TFieldNotifyEvent handler) { onChange_ = std::move(handler); }

    // The value in the form this field stores it (a non-null value); raises
    // EConvertError when it does not convert.
    virtual Variant Convert(const Variant& value) const = 0;
    // The code points a fixed text is padded to with blanks; 0 for other fields.
    virtual int PaddedLength() const { return 0; }
    // The field's description for a row change or a data packet.
    FieldDescription Description() const;

protected:
    enum class TextUse { Plain, Edit, Display };
    // The text of a non-null value; the base gives the variant's text.
    virtual std::string FormatText(const Variant& value, TextUse use) const;
    void BeforeDestruction() override;

private:
    friend class TDataSet;
    std::string FormatValue(const Variant& value, TextUse use) const;
    TDataSet& activeDataSet() const;

    TDataSet* dataSet_ = nullptr;
    std::string fieldName_;
    std::string displayLabel_;
    std::string displayFormat_;
    TFieldKind kind_ = TFieldKind::fkData;
    int displayWidth_ = 0;
    int size_ = 0;
    bool required_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    int slot_ = -1;
    TFieldNotifyEvent onValidate_;
    TFieldNotifyEvent onChange_;
};
