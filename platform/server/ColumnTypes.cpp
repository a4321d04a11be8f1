/*
 * Turns declared column types into field kinds and brings values to those kinds.
 * FieldOfDeclaration looks the base name up in the table of declarations and reads the size from
 * the parentheses. CoerceToFieldType switches on the kind and hands numbers and dates to
 * toInteger, toFloat or toDateTime, which parse texts only. A text that does not parse goes to
 * refuse, which throws, so the code after that check can rely on the parsed number.
 */
#include "platform/server/ColumnTypes.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/ServerMessages.h"

namespace {

struct Declaration {
    const char* type;
    TFieldType field;
};

constexpr Declaration declarations[] = {
    {"SMALLINT", TFieldType::ftSmallint}, {"INTEGER", TFieldType::ftInteger}, {"INT", TFieldType::ftInteger},
    {"BIGINT", TFieldType::ftLargeint},   {"FLOAT", TFieldType::ftFloat},     {"DOUBLE", TFieldType::ftFloat},
    {"REAL", TFieldType::ftFloat},        {"NUMERIC", TFieldType::ftFloat},   {"MONEY", TFieldType::ftCurrency},
    {"CHAR", TFieldType::ftFixedChar},    {"VARCHAR", TFieldType::ftString},  {"TEXT", TFieldType::ftMemo},
    {"DATETIME", TFieldType::ftDateTime}, {"DATE", TFieldType::ftDate},       {"TIME", TFieldType::ftTime},
    {"BOOLEAN", TFieldType::ftBoolean},   {"BLOB", TFieldType::ftBlob},
};

[[noreturn]] void refuse(const Variant& value, const std::string& what, const char* kind) {
    throw EAppServerError(ServerErrorKind::Refused, ServerMessages::NotAValue(VarToStr(value), kind, what));
}

Variant toInteger(const Variant& value, const std::string& what) {
    std::int64_t number = 0;
    // Spaces around the text are ignored; a value that is not text passes through unchanged.
    if (value.IsText() && !TryStrToInt64(Trim(value.AsString()), number)) refuse(value, what, "un entero");
    return value.IsText() ? Variant(number) : value;
}

Variant toFloat(const Variant& value, const std::string& what) {
    double number = 0;
    if (value.IsText() && !TryStrToFloat(Trim(value.AsString()), number)) refuse(value, what, "un número");
    return value.IsText() ? Variant(number) : value;
}

Variant toDateTime(const Variant& value, const std::string& what, const TFormatSettings& dates) {
    double days = 0;
    if (value.IsText() && !TryStrToDateTime(Trim(value.AsString()), days, dates)) refuse(value, what, "una fecha");
    // Unlike the other two, a value that is not text is rebuilt as well, so a plain day number
    // also comes out as a date.
    return Variant::FromDate(value.IsText() ? days : value.AsDouble());
}

}  // namespace

FieldDescription FieldOfDeclaration(const std::string& name, const std::string& declaredType) {
    FieldDescription field{name, TFieldType::ftUnknown, 0, false};
    const std::string upper = UpperCase(Trim(declaredType));
    const std::size_t open = upper.find('(');
    const std::string base = Trim(upper.substr(0, open));
    for (const Declaration& declaration : declarations) {
        // The whole base name is compared, so "INT" does not match "INTEGER" and the order of the
        // table does not matter.
        if (base == declaration.type) field.type = declaration.field;
    }
    // For "CHAR(12)" open is 4 and the closing parenthesis is at 7, so two characters from
    // position 5 are read: "12". A content that is no single integer gives size 0.
    if (open != std::string::npos) field.size = StrToIntDef(upper.substr(open + 1, upper.find(')') - open - 1), 0);
    return field;
}

Variant CoerceToFieldType(const Variant& value, TFieldType type, const std::string& what,
                          const TFormatSettings& dates) {
    if (value.IsNull() || value.IsEmpty()) return Variant::Null();
    if (value.IsArray() || value.Type() == VarType::Object)
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::CannotStore(what));
    switch (type) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        // Booleans travel as integers: the text "1" is accepted, "true" is refused.
        case TFieldType::ftBoolean: return toInteger(value, what);
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return toFloat(value, what);
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime: return toDateTime(value, what, dates);
        case TFieldType::ftString:
        case TFieldType::ftFixedChar:
        case TFieldType::ftWideString:
        case TFieldType::ftMemo: return Variant(VarToStr(value));
        // Kinds without a conversion, such as ftBlob and ftUnknown, take the value as it came.
        default: return value;
    }
}
