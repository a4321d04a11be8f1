#pragma once

#include "platform/db/Field.h"

// Text of at most `Size` code points (longer values are cut). A fixed text
// is padded with blanks to its size, as the database keeps it.
class TStringField : public TField {
public:
    explicit TStringField(TComponent* owner);
    TFieldType DataType() const override { return fixedChar_ ? TFieldType::ftFixedChar : TFieldType::ftString; }
    bool FixedChar() const { return fixedChar_; }
    void SetFixedChar(bool fixedChar) { fixedChar_ = fixedChar; }
    Variant Convert(const Variant& value) const override;
    int PaddedLength() const override { return fixedChar_ ? Size() : 0; }

private:
    bool fixedChar_ = false;
};

// Whole numbers within the range of the kind's storage.
class TIntegerField : public TField {
public:
    explicit TIntegerField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftInteger; }
    Variant Convert(const Variant& value) const override;

protected:
    TIntegerField(TComponent* owner, std::int64_t low, std::int64_t high) : TField(owner), low_(low), high_(high) {}
    virtual Variant Store(std::int64_t value) const { return Variant(static_cast<int>(value)); }

private:
    std::int64_t low_ = INT32_MIN;
    std::int64_t high_ = INT32_MAX;
};

class TSmallintField : public TIntegerField {
public:
    explicit TSmallintField(TComponent* owner) : TIntegerField(owner, INT16_MIN, INT16_MAX) {}
    TFieldType DataType() const override { return TFieldType::ftSmallint; }

protected:
    Variant Store(std::int64_t value) const override { return Variant(static_cast<std::int16_t>(value)); }
};

class TLargeintField : public TIntegerField {
public:
    explicit TLargeintField(TComponent* owner) : TIntegerField(owner, INT64_MIN, INT64_MAX) {}
    TFieldType DataType() const override { return TFieldType::ftLargeint; }

protected:
    Variant Store(std::int64_t value) const override { return Variant(value); }
};

// True or False; texts convert without regard to case.
class TBooleanField : public TField {
public:
    explicit TBooleanField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftBoolean; }
    Variant Convert(const Variant& value) const override;

protected:
    std::string FormatText(const Variant& value, TextUse use) const override;
};

// Floating-point numbers; with `Currency` set they are shown in the
// process's currency format.
class TFloatField : public TField {
public:
    explicit TFloatField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftFloat; }
    bool Currency() const { return currency_; }
    void SetCurrency(bool currency) { currency_ = currency; }
    Variant Convert(const Variant& value) const override;

protected:
    std::string FormatText(const Variant& value, TextUse use) const override;

private:
    bool currency_ = false;
};

class TCurrencyField : public TFloatField {
public:
    explicit TCurrencyField(TComponent* owner) : TFloatField(owner) { SetCurrency(true); }
    TFieldType DataType() const override { return TFieldType::ftCurrency; }
};

// Date and time of day, kept as a date-time variant.
class TDateTimeField : public TField {
public:
    explicit TDateTimeField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftDateTime; }
    Variant Convert(const Variant& value) const override;

protected:
    std::string FormatText(const Variant& value, TextUse use) const override;
    // The part of a date-time the kind keeps, and its default text.
    virtual double Keep(double value) const { return value; }
    virtual std::string DefaultText(double value) const;
};

class TDateField : public TDateTimeField {
public:
    explicit TDateField(TComponent* owner) : TDateTimeField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftDate; }

protected:
    double Keep(double value) const override;
    std::string DefaultText(double value) const override;
};

class TTimeField : public TDateTimeField {
public:
    explicit TTimeField(TComponent* owner) : TDateTimeField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftTime; }

protected:
    double Keep(double value) const override;
    std::string DefaultText(double value) const override;
};

// Bytes of any length, kept as a text variant.
class TBlobField : public TField {
public:
    explicit TBlobField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftBlob; }
    Variant Convert(const Variant& value) const override { return Variant(VarToStr(value)); }
};

// Text of any length.
class TMemoField : public TBlobField {
public:
    explicit TMemoField(TComponent* owner) : TBlobField(owner) {}
    TFieldType DataType() const override { return TFieldType::ftMemo; }
};

// A new field of the class that holds values of that type, owned by `owner`.
TField* CreateFieldOfType(TFieldType type, TComponent* owner);
// A new data field for a described column: its class, name, size and flag.
TField* CreateFieldFor(const FieldDescription& column, TComponent* owner);
