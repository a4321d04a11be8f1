#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class TObject;

// The kinds a variant can hold, named after the host runtime's type codes.
enum class VarType {
    Empty,     // never assigned
    Null,      // the database's null
    Boolean,
    SmallInt,  // 16-bit integer
    Integer,   // 32-bit integer
    Int64,
    Double,
    Currency,  // fixed point, four decimals
    Date,      // days since 1899-12-30, fraction = time of day
    String,    // UTF-8 text
    Array,     // one-dimensional array of variants with bounds
    Object,    // a reference to a platform object (not owned)
};

// Fixed-point money with four decimals, stored as units of 1/10000.
struct Currency {
    std::int64_t scaled = 0;
    static Currency FromDouble(double value);
    double ToDouble() const { return static_cast<double>(scaled) / 10000.0; }
    friend bool operator==(Currency, Currency) = default;
};

// A date-time value: days since 1899-12-30, the fraction is the time of day.
struct DateTimeValue {
    double days = 0;
    friend bool operator==(DateTimeValue, DateTimeValue) = default;
};

class Variant;

// Elements of a variant array with its lower bound. Arrays have value
// semantics: copying a variant copies its array (copy on write).
struct VarArrayData {
    int low = 0;
    std::vector<Variant> items;
};

// A dynamically typed value, as the host runtime's variant: conversions
// between kinds raise EVariantError when a value does not convert.
class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool value) : value_(value) {}
    Variant(std::int16_t value) : value_(value) {}
    Variant(int value) : value_(static_cast<std::int32_t>(value)) {}
    Variant(std::int64_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(Currency value) : value_(value) {}
    Variant(DateTimeValue value) : value_(value) {}
    Variant(const char* value) : value_(std::string(value ? value : "")) {}  // null is the empty text
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(std::string_view value) : value_(std::string(value)) {}
    Variant(TObject* value) : value_(value) {}

    static Variant Null();
    static Variant FromDate(double days) { return Variant(DateTimeValue{days}); }
    // An array of `count = high - low + 1` empty elements.
    static Variant Array(int low, int high);
    // Whether an array of `count` elements from `low` has both its bounds
    // in int (an empty array's high bound is low - 1).
    static bool ArrayBoundsFit(std::int64_t low, std::uint64_t count);
    static Variant ArrayOf(std::initializer_list<Variant> items);

    VarType Type() const;
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNull() const { return Type() == VarType::Null; }
    bool IsArray() const { return Type() == VarType::Array; }
    bool IsNumeric() const;  // SmallInt, Integer, Int64, Double, Currency
    bool IsText() const { return Type() == VarType::String; }

    // Conversions. Empty converts to false, 0, "" and date 0; Null raises
    // (as the host runtime does) except through VarToStr.
    bool AsBoolean() const;
    std::int32_t AsInteger() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    Currency AsCurrency() const;
    double AsDateTime() const;
    std::string AsString() const;
    // The text held, without a copy; null when this is not a text.
    const std::string* TextOrNull() const { return std::get_if<std::string>(&value_); }
    TObject* AsObject() const;

    // Array access; raises EVariantError when this is not an array or the
    // index is outside the bounds.
    int LowBound() const;
    int HighBound() const;
    // The elements from the low bound up.
    const std::vector<Variant>& Elements() const;
    const Variant& operator[](int index) const;
    Variant& operator[](int index);
    // Moves the high bound; kept elements keep their values, new ones are Empty.
    void Redim(int high);

    // Equality as the host runtime compares variants: numbers by value across
    // kinds, texts exactly, Null equal only to Null.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    struct NullTag {
        friend bool operator==(NullTag, NullTag) = default;
    };
    using Storage = std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, std::int64_t,
                                 double, Currency, DateTimeValue, std::string,
                                 std::shared_ptr<VarArrayData>, TObject*>;

    const VarArrayData& array() const;
    VarArrayData& mutableArray();
    [[noreturn]] void failConversion(const char* target) const;

    Storage value_;
};

// Free functions under the runtime's names.
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }
inline bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
inline bool VarIsArray(const Variant& v) { return v.IsArray(); }
// Null and Empty give the empty text; everything else converts.
std::string VarToStr(const Variant& v);
Variant VarArrayCreate(int low, int high);
Variant VarArrayOf(std::initializer_list<Variant> items);
int VarArrayLowBound(const Variant& v, int dim);
int VarArrayHighBound(const Variant& v, int dim);
void VarArrayRedim(Variant& v, int high);
