/*
 * Converts incoming values into the form a field stores, and stored values into text. Convert
 * parses text input and reads other variants through their typed accessors, then applies the
 * field's size, range or date part. Subclasses vary these steps through Store, Keep and
 * DefaultText. The two functions at the end create the field that suits a column.
 */
#include "platform/db/FieldKinds.h"

#include <cmath>
#include <unicode/utf8.h>

#include "platform/db/DbMessages.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {
// The first `count` code points of a UTF-8 text.
std::string_view FirstCodePoints(std::string_view text, int count) {
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    // The macro stops at the end of the text, so a shorter one comes back whole. The offset counts
    // bytes: two code points of "añb" take 3.
    U8_FWD_N(text.data(), offset, length, count);
    return text.substr(0, static_cast<std::size_t>(offset));
}

std::string CurrencyText(double value) {
    const TFormatSettings& settings = FormatSettings();
    const std::string pattern = "#,##0" + (settings.CurrencyDecimals > 0 ? "." + std::string(settings.CurrencyDecimals, '0') : "");
    // The sign is taken off here so that it ends up in front of everything: with two decimals, a
    // decimal point, format 3 and symbol "$", -5 becomes "5.00", then "5.00 $", then "-5.00 $".
    const std::string number = FormatFloat(pattern, std::fabs(value));
    const std::string& symbol = settings.CurrencyString;
    std::string text;
    switch (settings.CurrencyFormat) {
        case 1: text = number + symbol; break;
        case 2: text = symbol + " " + number; break;
        case 3: text = number + " " + symbol; break;
        default: text = symbol + number; break;
    }
    return value < 0 ? "-" + text : text;
}
}  // namespace

TStringField::TStringField(TComponent* owner) : TField(owner) { SetSize(20); }

Variant TStringField::Convert(const Variant& value) const {
    std::string text = VarToStr(value);
    // Cutting and padding both count code points, not bytes. A fixed field of size 4 turns
    // "abcdef" into "abcd" and adds two blanks to "ab"; size 0 does neither.
    if (Size() > 0) text.resize(FirstCodePoints(text, Size()).size());
    const int length = CodePointLength(text);
    if (length < PaddedLength()) text.append(static_cast<std::size_t>(PaddedLength() - length), ' ');
    return Variant(std::move(text));
}

Variant TIntegerField::Convert(const Variant& value) const {
    std::int64_t number = 0;
    if (value.IsText()) {
        if (!TryStrToInt64(value.AsString(), number))
            throw EConvertError("'" + value.AsString() + "' is not a valid integer value");
    } else {
        number = value.AsInt64();
    }
    // The check runs on 64 bits, before Store narrows the number: 40000 for a smallint raises an
    // error instead of wrapping to a negative value.
    if (number < low_ || number > high_)
        DatabaseError(DbMessages::OutOfRange, {IntToStr(number), DisplayLabel()});
    return Store(number);
}

Variant TBooleanField::Convert(const Variant& value) const {
    if (!value.IsText()) return Variant(value.AsBoolean());
    const std::string text = Trim(value.AsString());
    if (SameText(text, "True")) return Variant(true);
    if (SameText(text, "False")) return Variant(false);
    throw EConvertError(DbMessages::Text(DbMessages::InvalidBoolean, {text}));
}

std::string TBooleanField::FormatText(const Variant& value, TextUse) const {
    return value.AsBoolean() ? "True" : "False";
}

Variant TFloatField::Convert(const Variant& value) const {
    return Variant(value.IsText() ? StrToFloat(value.AsString()) : value.AsDouble());
}

std::string TFloatField::FormatText(const Variant& value, TextUse use) const {
    const double number = value.AsDouble();
    // DisplayFormat wins over the currency format. Plain and Edit texts skip both, since an edited
    // text has to pass StrToFloat again.
    if (use == TextUse::Display && !DisplayFormat().empty()) return FormatFloat(DisplayFormat(), number);
    if (use == TextUse::Display && currency_) return CurrencyText(number);
    return FloatToStr(number);
}

Variant TDateTimeField::Convert(const Variant& value) const {
    const double days = value.IsText() ? StrToDateTime(value.AsString()) : value.AsDateTime();
    // Keep runs after parsing, so a date field drops the time from a text just as it does from a
    // number.
    return Variant::FromDate(Keep(days));
}

std::string TDateTimeField::FormatText(const Variant& value, TextUse use) const {
    const double days = value.AsDateTime();
    if (use == TextUse::Display && !DisplayFormat().empty()) return FormatDateTime(DisplayFormat(), days);
    return DefaultText(days);
}

std::string TDateTimeField::DefaultText(double value) const { return DateTimeToStr(value); }

double TDateField::Keep(double value) const { return std::trunc(value); }

std::string TDateField::DefaultText(double value) const { return DateToStr(value); }

// The fraction is the time of day: 45000.75 keeps 0.75, which is 18:00, where a date field keeps
// 45000.
double TTimeField::Keep(double value) const { return value - std::trunc(value); }

std::string TTimeField::DefaultText(double value) const { return TimeToStr(value); }

TField* CreateFieldFor(const FieldDescription& column, TComponent* owner) {
    TField* field = CreateFieldOfType(column.type, owner);
    field->SetFieldName(column.name);
    // Without a size in the description the constructor's default stays, 20 for a string field.
    if (column.size > 0) field->SetSize(column.size);
    field->SetRequired(column.required);
    return field;
}

TField* CreateFieldOfType(TFieldType type, TComponent* owner) {
    switch (type) {
        case TFieldType::ftString:
        case TFieldType::ftWideString: return new TStringField(owner);
        case TFieldType::ftFixedChar: {
            auto* field = new TStringField(owner);
            field->SetFixedChar(true);
            return field;
        }
        case TFieldType::ftSmallint: return new TSmallintField(owner);
        case TFieldType::ftInteger: return new TIntegerField(owner);
        case TFieldType::ftLargeint: return new TLargeintField(owner);
        case TFieldType::ftBoolean: return new TBooleanField(owner);
        case TFieldType::ftFloat: return new TFloatField(owner);
        case TFieldType::ftCurrency: return new TCurrencyField(owner);
        case TFieldType::ftDate: return new TDateField(owner);
        case TFieldType::ftTime: return new TTimeField(owner);
        case TFieldType::ftDateTime: return new TDateTimeField(owner);
        case TFieldType::ftMemo: return new TMemoField(owner);
        case TFieldType::ftBlob:
        case TFieldType::ftUnknown: break;
    }
    // Blobs and unknown types end up here, so the caller gets a field for them too.
    return new TBlobField(owner);
}
