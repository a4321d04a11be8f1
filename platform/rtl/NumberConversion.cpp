/*
 * Parses trimmed text into integers and doubles, and writes numbers back as text. The Try
 * functions do the parsing with std::from_chars, report failure as false and then leave the output
 * argument untouched; the raising and fallback forms wrap them. A parse counts only when it uses
 * up the whole text, so "12x" fails. On the way out, non-finite doubles get their fixed names
 * here, while finite ones go on to the digit routines of NumberText.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/SysUtils.h"

// Conversions between numbers and their texts.

namespace {

// Drops one leading '+', which std::from_chars does not accept; a sign
// after it stays, so that "+-1" is refused.
std::string_view withoutPlus(std::string_view text) {
    // The size test guards the look at text[1]. A lone "+" therefore stays and is refused by the
    // parser.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// Keeps out the words "inf" and "nan", which std::from_chars would accept for a double.
bool isFloatCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

}  // namespace

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

bool TryStrToInt64(std::string_view text, std::int64_t& value) {
    const std::string trimmed = Trim(text);
    const std::string_view digits = withoutPlus(trimmed);
    if (digits.empty()) return false;
    std::int64_t parsed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

// Parses in 64 bits first, so 2147483648 is read intact and then refused by the range test.
bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::int64_t wide;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value;
    if (!TryStrToInt(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    std::int32_t value;
    return TryStrToInt(text, value) ? value : fallback;
}

bool TryStrToFloat(std::string_view text, double& value) {
    std::string number = Trim(text);
    const char separator = FormatSettings().DecimalSeparator;
    for (char& c : number) {
        // The swap comes before the character test, so a separator such as ',' passes as '.':
        // "1,5" is parsed as "1.5".
        if (c == separator) c = '.';
        if (!isFloatCharacter(c)) return false;
    }
    const std::string_view digits = withoutPlus(number);
    if (digits.empty()) return false;
    double parsed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

double StrToFloat(std::string_view text) {
    double value;
    if (!TryStrToFloat(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

std::string IntToHex(std::uint64_t value, int digits) {
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string text;
    // The body runs once even for zero, which gives "0" and not an empty text.
    do {
        text.insert(text.begin(), hexDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    // Compared as int, so a zero or negative `digits` just means no padding.
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string FloatToStr(double value) {
    return FloatToStrF(value, TFloatFormat::ffGeneral, kDoublePrecision, 0);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    // These must leave before the switch, because the digit routines expect an exponent that
    // printf does not write for NaN or infinity.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    switch (format) {
        case TFloatFormat::ffFixed: return fixedText(value, digits, false);
        case TFloatFormat::ffNumber: return fixedText(value, digits, true);
        case TFloatFormat::ffCurrency: return currencyText(value, digits);
        default: return generalText(value, std::clamp(precision, 1, kDoublePrecision));
    }
}
