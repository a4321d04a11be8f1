#include <algorithm>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/SysUtils.h"

// Format: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d (integer), x (hexadecimal), s (text), f (fixed), n (fixed with thousand
// separators) and m (money in the currency format of the settings).

namespace {

struct Directive {
    std::size_t argument = 0;
    bool leftAligned = false;
    int width = 0;
    // -1 means that none was written, which differs from 0: "%f" falls back to two decimals,
    // "%.0f" writes none.
    int precision = -1;
    char type = 0;
    // A view into the caller's pattern, so a Directive must not outlive it.
    std::string_view text;  // the whole directive, for error messages
};

[[noreturn]] void invalid(const Directive& directive) {
    throw EConvertError("Format '" + std::string(directive.text) + "' invalid or incompatible with argument");
}

// An index, width or precision above this makes the directive invalid: no
// message needs more, and a larger one would only exhaust memory.
constexpr int kLargestNumber = 9999;

// Reads an unsigned number at `at`; -1 when there is none. A number above
// kLargestNumber sets `tooLarge` (and reads as kLargestNumber + 1).
int readNumber(std::string_view pattern, std::size_t& at, bool& tooLarge) {
    int number = -1;
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') {
        number = std::min(std::max(number, 0) * 10 + (pattern[at++] - '0'), kLargestNumber + 1);
        tooLarge = tooLarge || number > kLargestNumber;
    }
    return number;
}

// Parses the directive starting at the '%' at `at`; leaves `at` after it.
Directive parseDirective(std::string_view pattern, std::size_t& at, std::size_t& nextArgument) {
    const std::size_t start = at++;
    Directive directive;
    bool tooLarge = false;
    int number = readNumber(pattern, at, tooLarge);
    if (number >= 0 && at < pattern.size() && pattern[at] == ':') {
        nextArgument = static_cast<std::size_t>(number);
        ++at;
        number = readNumber(pattern, at, tooLarge);
    }
    if (number < 0 && at < pattern.size() && pattern[at] == '-') {
        directive.leftAligned = true;
        ++at;
        number = readNumber(pattern, at, tooLarge);
    }
    directive.width = std::max(number, 0);
    if (at < pattern.size() && pattern[at] == '.') {
        ++at;
        directive.precision = std::max(readNumber(pattern, at, tooLarge), 0);
    }
    directive.type = at < pattern.size() ? LowCase(pattern[at++]) : 0;
    directive.text = pattern.substr(start, at - start);
    directive.argument = nextArgument++;
    if (tooLarge) invalid(directive);
    return directive;
}

// Decides by the stored type, not the value, so a variant of another type is refused by 'd' and
// 'x' even when it holds a whole number.
bool isInteger(const Variant& value) {
    const VarType type = value.Type();
    return type == VarType::SmallInt || type == VarType::Integer || type == VarType::Int64;
}

// Integers and small integers are written in their 32 bits, so -1 is FFFFFFFF.
std::uint64_t hexadecimalBits(const Variant& value) {
    const std::int64_t whole = value.AsInt64();
    if (value.Type() == VarType::Int64) return static_cast<std::uint64_t>(whole);
    return static_cast<std::uint32_t>(whole);
}

// Zeros go between the sign and the digits, and the sign is not counted: "-5" with precision 3
// becomes "-005".
std::string withMinimumDigits(std::string digits, int precision) {
    const bool negative = !digits.empty() && digits.front() == '-';
    const std::size_t length = digits.size() - (negative ? 1 : 0);
    // The length is cast to int because an absent precision is -1; compared as unsigned it would
    // be huge and ask for endless zeros.
    if (precision > static_cast<int>(length))
        digits.insert(negative ? 1 : 0, static_cast<std::size_t>(precision) - length, '0');
    return digits;
}

// A currency argument is written from its exact fixed-point value, any other number from its double.
DecimalNumber argumentDecimal(const Variant& argument) {
    return argument.Type() == VarType::Currency ? decimalOf(argument.AsCurrency()) : decimalOf(argument.AsDouble());
}

int decimals(const Directive& directive, int fallback) {
    return directive.precision >= 0 ? directive.precision : fallback;
}

std::string convert(const Directive& directive, const Variant& argument) {
    const bool number = argument.IsNumeric();
    switch (directive.type) {
        case 'd':
            if (!isInteger(argument)) invalid(directive);
            return withMinimumDigits(IntToStr(argument.AsInt64()), directive.precision);
        case 'x':
            if (!isInteger(argument)) invalid(directive);
            return IntToHex(hexadecimalBits(argument), directive.precision);
        case 's': {
            const std::string text = VarToStr(argument);
            return directive.precision >= 0 ? LeftCodePoints(text, directive.precision) : text;
        }
        case 'f':
        case 'n':
            if (!number) invalid(directive);
            return fixedText(argumentDecimal(argument), decimals(directive, 2), directive.type == 'n');
        case 'm':
            if (!number) invalid(directive);
            return currencyText(argumentDecimal(argument), decimals(directive, FormatSettings().CurrencyDecimals));
        default: invalid(directive);
    }
}

// Width is a minimum, so longer text is returned uncut. With width 5, "42" gets three spaces
// before it, or after it when left-aligned.
std::string aligned(std::string text, const Directive& directive) {
    const int missing = directive.width - CodePointLength(text);
    if (missing <= 0) return text;
    const std::string padding(static_cast<std::size_t>(missing), ' ');
    return directive.leftAligned ? text + padding : padding + text;
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<Variant> args) {
    const Variant* arguments = std::data(args);
    std::string result;
    std::size_t nextArgument = 0;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t percent = pattern.find('%', at);
        // Without a further '%', the count is clamped to the end of the pattern, so the tail is
        // copied before the loop stops.
        result.append(pattern.substr(at, percent - at));
        if (percent == std::string_view::npos) break;
        at = percent;
        // Handled before parseDirective, so "%%" uses up no argument.
        if (at + 1 < pattern.size() && pattern[at + 1] == '%') {
            result += '%';
            at += 2;
            continue;
        }
        const Directive directive = parseDirective(pattern, at, nextArgument);
        // An explicit index can name any position, so this check must come before the array is
        // read.
        if (directive.argument >= args.size())
            throw EConvertError("No argument for format '" + std::string(directive.text) + "'");
        result += aligned(convert(directive, arguments[directive.argument]), directive);
    }
    return result;
}
