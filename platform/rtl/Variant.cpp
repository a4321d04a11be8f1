/*
 * Keeps one dynamically typed value in a tagged union whose active alternative is the variant's
 * kind, and converts it on request. AsInteger narrows the result of AsInt64, while AsCurrency and
 * the non-text cases of AsDateTime go through AsDouble; a value that does not convert ends in
 * failConversion, which throws. Arrays sit behind a shared pointer: readers go through array(),
 * writers through mutableArray(), which first gives the variant a block of its own. Equality and
 * the free functions at the end build on these conversions and accessors.
 */
#include "platform/rtl/Variant.h"

#include <cmath>
#include <limits>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

const char* typeName(VarType type) {
    switch (type) {
        case VarType::Empty: return "Empty";
        case VarType::Null: return "Null";
        case VarType::Boolean: return "Boolean";
        case VarType::SmallInt: return "SmallInt";
        case VarType::Integer: return "Integer";
        case VarType::Int64: return "Int64";
        case VarType::Double: return "Double";
        case VarType::Currency: return "Currency";
        case VarType::Date: return "Date";
        case VarType::String: return "String";
        case VarType::Array: return "Array";
        case VarType::Object: return "Object";
    }
    return "?";
}

// Merges several lambdas into one callable, so that std::visit in AsString picks the one whose
// parameter fits the alternative held.
template <class... Fs>
struct Overload : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overload(Fs...) -> Overload<Fs...>;

// Bounds are reckoned in 64 bits, so that no pair of int bounds overflows.
std::size_t elementCount(int low, int high) {
    // Both bounds count: 1 to 3 gives 3 elements. A high bound below the low one gives an empty
    // array, not an error.
    return high >= low ? static_cast<std::size_t>(std::int64_t{high} - low + 1) : 0;
}

std::size_t elementOffset(const VarArrayData& data, int index) {
    const std::int64_t offset = std::int64_t{index} - data.low;
    // With low 5 and three elements, index 7 gives offset 2 and passes, index 8 gives 3 and
    // throws. The signed offset must be tested before the cast, since a negative one would turn
    // into a huge size.
    if (offset < 0 || offset >= static_cast<std::int64_t>(data.items.size()))
        throw EVariantError("Variant array index out of bounds");
    return static_cast<std::size_t>(offset);
}

}  // namespace

Currency Currency::FromDouble(double value) {
    // Rounds to the nearest unit, halves away from zero: 1.23456 becomes 12345.6 and is stored as
    // 12346. The range is the caller's duty; AsCurrency checks it first.
    return Currency{static_cast<std::int64_t>(std::llround(value * 10000.0))};
}

Variant Variant::Null() {
    Variant v;
    // A default variant is Empty, so the tag has to be set to make it Null.
    v.value_ = NullTag{};
    return v;
}

Variant Variant::Array(int low, int high) {
    auto data = std::make_shared<VarArrayData>();
    data->low = low;
    data->items.resize(elementCount(low, high));
    Variant v;
    v.value_ = std::move(data);
    return v;
}

bool Variant::ArrayBoundsFit(std::int64_t low, std::uint64_t count) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    // Limiting the count to 2^32, the number of distinct int values, keeps the cast and the sum
    // below within 64 bits.
    if (low < lowest || low > highest || count > static_cast<std::uint64_t>(highest - lowest + 1)) return false;
    const std::int64_t high = low + static_cast<std::int64_t>(count) - 1;
    // The high bound can also fall too low: an empty array starting at the smallest int would end
    // one below it and is refused.
    return high >= lowest && high <= highest;
}

// The low bound stays 0, so three items get the bounds 0 to 2.
Variant Variant::ArrayOf(std::initializer_list<Variant> items) {
    auto data = std::make_shared<VarArrayData>();
    data->items.assign(items);
    Variant v;
    v.value_ = std::move(data);
    return v;
}

// The index of the alternative is the kind, so VarType and Storage must list their entries in the
// same order. A new kind has to go into both at the same position.
VarType Variant::Type() const {
    return static_cast<VarType>(value_.index());
}

bool Variant::IsNumeric() const {
    switch (Type()) {
        case VarType::SmallInt:
        case VarType::Integer:
        case VarType::Int64:
        case VarType::Double:
        case VarType::Currency: return true;
        default: return false;
    }
}

// Never returns; the conversions rely on that where a case ends with this call and has no return
// or break after it.
void Variant::failConversion(const char* target) const {
    throw EVariantError("Could not convert variant of type (" + std::string(typeName(Type())) +
                        ") into type (" + target + ")");
}

// Text is read first as the words TRUE or FALSE in either case, then as a number, where anything
// but zero is true. Null, arrays and objects raise.
bool Variant::AsBoolean() const {
    switch (Type()) {
        case VarType::Empty: return false;
        case VarType::Boolean: return std::get<bool>(value_);
        case VarType::String: {
            const std::string text = UpperCase(Trim(std::get<std::string>(value_)));
            if (text == "TRUE") return true;
            if (text == "FALSE") return false;
            double number;
            if (TryStrToFloat(text, number)) return number != 0;
            failConversion("Boolean");
        }
        default:
            if (IsNumeric() || Type() == VarType::Date) return AsDouble() != 0;
            failConversion("Boolean");
    }
}

std::int64_t Variant::AsInt64() const {
    switch (Type()) {
        case VarType::Empty: return 0;
        case VarType::Boolean: return std::get<bool>(value_) ? -1 : 0;  // the runtime's True is -1
        case VarType::SmallInt: return std::get<std::int16_t>(value_);
        case VarType::Integer: return std::get<std::int32_t>(value_);
        case VarType::Int64: return std::get<std::int64_t>(value_);
        case VarType::String: {
            const std::string& text = std::get<std::string>(value_);
            std::int64_t whole;
            // The whole-number reading comes first because a double carries only 53 bits of
            // precision and would lose the last digits of a large integer.
            if (TryStrToInt64(text, whole)) return whole;
            double number;
            if (TryStrToFloat(text, number)) return std::llround(number);
            failConversion("Int64");
        }
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: {
            const double number = AsDouble();
            // The limit lies just under 2^63, about 9.22e18, so llround gets only values that fit;
            // NaN and infinities are turned away first. Halves then round away from zero: 2.5
            // gives 3 and -2.5 gives -3.
            if (!std::isfinite(number) || std::fabs(number) > 9.2e18) failConversion("Int64");
            return std::llround(number);  // banker's rounding is not relied on
        }
        default: failConversion("Int64");
    }
}

// Accepts the same kinds as AsInt64, then checks the range: 2147483648 raises instead of wrapping
// to a negative number.
std::int32_t Variant::AsInteger() const {
    const std::int64_t whole = AsInt64();
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        failConversion("Integer");
    return static_cast<std::int32_t>(whole);
}

// True is -1 here as in AsInt64, so both numeric views of a Boolean agree. Int64 values beyond
// 2^53 may be rounded.
double Variant::AsDouble() const {
    switch (Type()) {
        case VarType::Empty: return 0;
        case VarType::Boolean: return std::get<bool>(value_) ? -1 : 0;
        case VarType::SmallInt: return std::get<std::int16_t>(value_);
        case VarType::Integer: return std::get<std::int32_t>(value_);
        case VarType::Int64: return static_cast<double>(std::get<std::int64_t>(value_));
        case VarType::Double: return std::get<double>(value_);
        case VarType::Currency: return std::get<Currency>(value_).ToDouble();
        case VarType::Date: return std::get<DateTimeValue>(value_).days;
        case VarType::String: {
            double number;
            if (TryStrToFloat(std::get<std::string>(value_), number)) return number;
            failConversion("Double");
        }
        default: failConversion("Double");
    }
}

Currency Variant::AsCurrency() const {
    // A Currency is returned as stored, because a detour through double could change the last
    // digits of a large amount.
    if (Type() == VarType::Currency) return std::get<Currency>(value_);
    const double number = AsDouble();
    // Four decimals in 64 bits leave about 9.2e14 for the whole part.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e14) failConversion("Currency");
    return Currency::FromDouble(number);
}

// Text is parsed as a date; numbers count as days, so Integer 2 means 1900-01-01.
double Variant::AsDateTime() const {
    switch (Type()) {
        case VarType::String: {
            double days;
            if (TryStrToDateTime(std::get<std::string>(value_), days)) return days;
            failConversion("Date");
        }
        // AsDouble would raise for these kinds too, but its message would name Double as the
        // target instead of Date.
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: failConversion("Date");
        default: return AsDouble();
    }
}

// The lambdas that only raise still declare std::string, since std::visit needs the same return
// type from each branch.
std::string Variant::AsString() const {
    return std::visit(
        Overload{
            [](std::monostate) { return std::string(); },
            [this](NullTag) -> std::string { failConversion("String"); },
            [](bool b) { return std::string(b ? "True" : "False"); },
            [](std::int16_t i) { return IntToStr(i); },
            [](std::int32_t i) { return IntToStr(i); },
            [](std::int64_t i) { return IntToStr(i); },
            [](double d) { return FloatToStr(d); },
            [](Currency c) { return FloatToStr(c.ToDouble()); },
            [](DateTimeValue d) { return DateTimeToStr(d.days); },
            [](const std::string& s) { return s; },
            [this](const std::shared_ptr<VarArrayData>&) -> std::string { failConversion("String"); },
            [this](TObject*) -> std::string { failConversion("String"); },
        },
        value_);
}

TObject* Variant::AsObject() const {
    // Empty stands for no object, while Null raises like the other kinds.
    if (Type() == VarType::Empty) return nullptr;
    if (Type() != VarType::Object) failConversion("Object");
    return std::get<TObject*>(value_);
}

const VarArrayData& Variant::array() const {
    if (!IsArray()) throw EVariantError("Variant is not an array");
    return *std::get<std::shared_ptr<VarArrayData>>(value_);
}

// Gives write access to the array. Copies of a variant share one block, so a shared block is
// cloned before it is handed out: after b = a, writing b[0] leaves a[0] as it was. Nested arrays
// stay shared until they are written themselves.
VarArrayData& Variant::mutableArray() {
    if (!IsArray()) throw EVariantError("Variant is not an array");
    auto& data = std::get<std::shared_ptr<VarArrayData>>(value_);
    if (data.use_count() > 1) data = std::make_shared<VarArrayData>(*data);
    return *data;
}

int Variant::LowBound() const {
    return array().low;
}

int Variant::HighBound() const {
    const VarArrayData& data = array();
    // An empty array with low 0 gives -1. The sum is made in 64 bits because low plus size can
    // pass the int range before the 1 is taken off.
    return static_cast<int>(std::int64_t{data.low} + static_cast<std::int64_t>(data.items.size()) - 1);
}

const std::vector<Variant>& Variant::Elements() const {
    return array().items;
}

const Variant& Variant::operator[](int index) const {
    const VarArrayData& data = array();
    return data.items[elementOffset(data, index)];
}

// Detaches the array from its copies even if the caller only reads. Use the reference at once: a
// later Redim may move the elements.
Variant& Variant::operator[](int index) {
    VarArrayData& data = mutableArray();
    return data.items[elementOffset(data, index)];
}

// The low bound stays fixed: an array from 1 to 3 with a new high of 5 gets two more elements, and
// a high of 0 leaves it empty.
void Variant::Redim(int high) {
    VarArrayData& data = mutableArray();
    data.items.resize(elementCount(data.low, high));
}

bool operator==(const Variant& a, const Variant& b) {
    // Null is settled first, because the conversions used further down raise on it.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsArray() || b.IsArray()) {
        if (!a.IsArray() || !b.IsArray()) return false;
        const VarArrayData& x = a.array();
        const VarArrayData& y = b.array();
        // Bounds count as well as contents: equal elements at 0 to 1 and at 1 to 2 make different
        // arrays. Elements are compared with this same operator, so nested arrays work.
        return x.low == y.low && x.items == y.items;
    }
    // Objects are equal only when both hold the same pointer; an object never equals another kind.
    if (a.Type() == VarType::Object || b.Type() == VarType::Object) return a.value_ == b.value_;
    const bool aNumber = a.IsNumeric() || a.Type() == VarType::Date || a.Type() == VarType::Boolean;
    const bool bNumber = b.IsNumeric() || b.Type() == VarType::Date || b.Type() == VarType::Boolean;
    // Booleans take part as numbers, so True equals -1 and not 1.
    if (aNumber && bNumber) return a.AsDouble() == b.AsDouble();
    if (a.IsEmpty() && b.IsEmpty()) return true;
    if (a.IsText() && b.IsText()) return std::get<std::string>(a.value_) == std::get<std::string>(b.value_);
    // Mixed text and number: compare as numbers when the text converts.
    double x, y;
    // Empty counts as zero here, so it equals the number 0. If either side is no number, the two
    // are compared as texts below.
    if (TryStrToFloat(a.IsEmpty() ? "0" : VarToStr(a), x) && TryStrToFloat(b.IsEmpty() ? "0" : VarToStr(b), y))
        return x == y;
    return VarToStr(a) == VarToStr(b);
}

// Only Null is treated apart; arrays and objects still raise in AsString.
std::string VarToStr(const Variant& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

Variant VarArrayCreate(int low, int high) {
    return Variant::Array(low, high);
}

Variant VarArrayOf(std::initializer_list<Variant> items) {
    return Variant::ArrayOf(items);
}

// Dimensions are counted from 1, and 1 is the only one accepted.
int VarArrayLowBound(const Variant& v, int dim) {
    if (dim != 1) throw EVariantError("Variant array has one dimension");
    return v.LowBound();
}

int VarArrayHighBound(const Variant& v, int dim) {
    if (dim != 1) throw EVariantError("Variant array has one dimension");
    return v.HighBound();
}

void VarArrayRedim(Variant& v, int high) {
    v.Redim(high);
}
