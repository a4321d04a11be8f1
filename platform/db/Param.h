#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/RowSet.h"
#include "platform/rtl/Variant.h"

// A named value sent with a statement. Assigning through a typed setter
// also sets the data type.
class TParam {
public:
    explicit TParam(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type) { dataType_ = type; }

    const Variant& Value() const { return value_; }
    void SetValue(const Variant& value) { value_ = value; }
    bool IsNull() const { return value_.IsNull() || value_.IsEmpty(); }
    void Clear() { value_ = Variant::Null(); }

    // Null reads as "", 0 and date 0.
    std::string AsString() const { return VarToStr(value_); }
    void SetAsString(const std::string& value) { assign(TFieldType::ftString, Variant(value)); }
    std::int32_t AsInteger() const { return IsNull() ? 0 : value_.AsInteger(); }
    void SetAsInteger(std::int32_t value) { assign(TFieldType::ftInteger, Variant(value)); }
    void SetAsSmallInt(std::int16_t value) { assign(TFieldType::ftSmallint, Variant(value)); }
    double AsFloat() const { return IsNull() ? 0 : value_.AsDouble(); }
    void SetAsFloat(double value) { assign(TFieldType::ftFloat, Variant(value)); }
    double AsDateTime() const { return IsNull() ? 0 : value_.AsDateTime(); }
    void SetAsDateTime(double value) { assign(TFieldType::ftDateTime, Variant::FromDate(value)); }

private:
    void assign(TFieldType type, Variant value) {
        dataType_ = type;
        value_ = std::move(value);
    }

    std::string name_;
    TFieldType dataType_ = TFieldType::ftUnknown;
    Variant value_ = Variant::Null();
};

// A statement's parameters in order, found by name without regard to case.
class TParams {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParam& Items(int index) const;
    TParam& operator[](int index) const { return Items(index); }
    // Null when there is none.
    TParam* FindParam(const std::string& name) const;
    // Raises EDatabaseError naming the parameter when there is none.
    TParam& ParamByName(const std::string& name) const;
    TParam& CreateParam(TFieldType type, const std::string& name);
    void Clear() { items_.clear(); }

    // Replaces the list by the names marked with a colon in `statement`
    // (":P_FEC_INIC"; not inside quoted literals, not "::"), in order of
    // first appearance. A parameter of a name that was already listed keeps
    // its type and value.
    void ParseStatement(const std::string& statement);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

// The parameter names marked in a statement, in order, each once.
std::vector<std::string> ParameterNames(const std::string& statement);
