/*
 * Turns doubles and currency amounts into decimal text by working on strings of digits, not on
 * binary arithmetic. Both kinds of number are first reduced to a sign, a run of digits and the
 * exponent of the first digit. The fixed-decimal path rounds that run in fixedDigits, after which
 * fixedText adds separators and currencyText places the currency string. The general path instead
 * lets std::to_chars round to a number of significant digits and then picks plain or scientific
 * layout. Separators and currency forms are read from FormatSettings() on each call, so a changed
 * setting shows in the next text.
 */
#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/rtl/FormatSettings.h"

namespace {

// Splits a scientific text ("-1.2345e+03") into its digits and exponent.
SignificantDigits fromScientific(std::string_view scientific) {
    const std::size_t exponentAt = scientific.find('e');
    // "nan" and "inf" have no digits: they read as zero.
    if (exponentAt == std::string_view::npos) return SignificantDigits{"0", 0};
    SignificantDigits result;
    // std::from_chars accepts a minus but no plus, so a '+' after the 'e' is stepped over: "e+03"
    // is read from "03".
    std::from_chars(scientific.data() + exponentAt + 1 + (scientific[exponentAt + 1] == '+'),
                    scientific.data() + scientific.size(), result.exponent);
    // Keeping only digits drops the sign and the point together: "-1.2345" leaves "12345".
    for (char c : scientific.substr(0, exponentAt))
        if (c >= '0' && c <= '9') result.digits += c;
    return result;
}

}  // namespace

SignificantDigits significantDigits(double value, int precision) {
    char buffer[48];
    // In scientific form the precision counts the digits after the point, hence one less: 15 asks
    // for one digit before it and 14 after.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1).ptr;
    return fromScientific(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

SignificantDigits shortestDigits(double value) {
    char buffer[48];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return fromScientific(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

namespace {

// Adds one in the last place of `digits`; a carry out of the first digit
// lengthens the whole part.
void incrementDigits(std::string& digits, int& point) {
    // Walks from the last digit to the left, turning each 9 into 0 until some digit can take the
    // carry.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached when every digit was 9, or when there were none: "999" with point 1 (9.99) becomes
    // "1000" with point 2 (10.00).
    digits.insert(0, 1, '1');
    ++point;
}

}  // namespace

DecimalNumber decimalOf(double value) {
    // signbit also marks -0.0 as negative; the text functions drop that sign later through
    // isZeroAt.
    return DecimalNumber{std::signbit(value), shortestDigits(value)};
}

DecimalNumber decimalOf(Currency value) {
    constexpr int currencyDecimals = 4;
    const bool negative = value.scaled < 0;
    // Unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.scaled)
                                             : static_cast<std::uint64_t>(value.scaled);
    const std::string digits = std::to_string(magnitude);
    // The scaled integer counts ten-thousandths, so four of its digits are decimals: 12.5 is
    // stored as 125000, six digits, and the exponent is 6 - 1 - 4 = 1.
    return DecimalNumber{negative, SignificantDigits{digits, static_cast<int>(digits.size()) - 1 - currencyDecimals}};
}

FixedDigits fixedDigits(const DecimalNumber& number, int decimals) {
    std::string digits = number.digits.digits;
    // Shift so that the first `point` digits are the whole part.
    int point = number.digits.exponent + 1;
    // A value below 0.1 gets its leading zeros written out, so that the point falls inside the
    // string: 0.05 arrives as "5" with point -1 and becomes "05" with point 0.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    // `cut` indexes the first digit to be dropped, which alone decides the rounding. For 1.005
    // with two decimals the digits are "1005", point is 1 and cut is 3; the '5' there raises "100"
    // to "101", giving "1" and "01".
    const auto cut = static_cast<std::size_t>(point + decimals);
    // Pads one place beyond the cut, so that digits[cut] exists even for short numbers.
    if (digits.size() <= cut) digits.append(cut + 1 - digits.size(), '0');
    const bool roundUp = digits[cut] >= '5';
    digits.resize(cut);
    if (roundUp) incrementDigits(digits, point);
    // Taken only after rounding, because a carry may have moved the point.
    const auto wholeEnd = static_cast<std::size_t>(point);
    // The minimum covers numbers without a whole part, where the first nonzero digit lies among
    // the decimals or is not found at all.
    const std::size_t wholeStart = std::min(digits.find_first_not_of('0'), wholeEnd);
    return FixedDigits{wholeStart == wholeEnd ? std::string("0") : digits.substr(wholeStart, wholeEnd - wholeStart),
                       digits.substr(wholeEnd)};
}

FixedDigits fixedDigits(double value, int decimals) {
    return fixedDigits(decimalOf(value), decimals);
}

bool isZeroAt(const DecimalNumber& number, int decimals) {
    // The test is made on the rounded digits: -0.004 is zero at two decimals, -0.005 is not.
    const FixedDigits digits = fixedDigits(number, decimals);
    return digits.whole == "0" && digits.decimals.find_first_not_of('0') == std::string::npos;
}

bool isZeroAt(double value, int decimals) {
    return isZeroAt(decimalOf(value), decimals);
}

std::string groupThousands(std::string_view whole, char separator) {
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: for
        // "1234567" before the 2 (six left) and the 5 (three left). `whole` must carry no sign,
        // which would be counted as a digit.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += separator;
        grouped += whole[i];
    }
    return grouped;
}

std::string generalText(double value, int precision) {
    // Also true for -0.0, which therefore gets no minus.
    if (value == 0) return "0";
    // Whole numbers below 10^precision are written as they are, without
    // working out their digits: most amounts and codes are.
    static constexpr std::array<double, kDoublePrecision + 1> powersOfTen = {
        1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // A precision outside 0 to 15 makes at() throw std::out_of_range. Values that pass are below
    // 10^15, so the conversion to a 64-bit integer is exact.
    if (std::fabs(value) < powersOfTen.at(static_cast<std::size_t>(precision)) && std::trunc(value) == value) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr;
        return std::string(buffer, end);
    }
    const char decimalSeparator = FormatSettings().DecimalSeparator;
    // The layout is chosen from the exponent after rounding, which can be one higher than the
    // value's own: 999999.7 at precision 6 rounds to exponent 6 and is written "1E6".
    SignificantDigits significant = significantDigits(value, precision);
    std::string& digits = significant.digits;
    const int exponent = significant.exponent;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string result = value < 0 ? "-" : "";
    if (exponent < -5 || exponent >= precision) {
        result += digits.substr(0, 1);
        if (digits.size() > 1) result.append(1, decimalSeparator).append(digits.substr(1));
        return result + "E" + std::to_string(exponent);
    }
    // The exponent gives the zeros after the point: 0.00123 has exponent -3, so two zeros precede
    // "123".
    if (exponent < 0) return result + "0" + decimalSeparator + std::string(-exponent - 1, '0') + digits;
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // Puts back whole-part zeros that the trimming removed: 149.99 at precision 3 is trimmed to
    // "15" and needs one zero to read "150".
    if (digits.size() <= wholeDigits) return result + digits + std::string(wholeDigits - digits.size(), '0');
    return result + digits.substr(0, wholeDigits) + decimalSeparator + digits.substr(wholeDigits);
}

std::string fixedText(const DecimalNumber& number, int decimals, bool thousands) {
    const TFormatSettings& settings = FormatSettings();
    const FixedDigits digits = fixedDigits(number, decimals);
    std::string text = thousands ? groupThousands(digits.whole, settings.ThousandSeparator) : digits.whole;
    if (decimals > 0) text.append(1, settings.DecimalSeparator).append(digits.decimals);
    // The minus is left out when the rounded amount is zero, so -0.004 gives "0.00" and not
    // "-0.00".
    return number.negative && !isZeroAt(number, decimals) ? "-" + text : text;
}

std::string fixedText(double value, int decimals, bool thousands) {
    return fixedText(decimalOf(value), decimals, thousands);
}

// Places the amount and the currency string by the settings' positive or
// negative currency format: 'C' is the currency string, 'N' the amount.
std::string currencyText(const DecimalNumber& number, int decimals) {
    static const std::array<const char*, 4> positiveForms = {"CN", "NC", "C N", "N C"};
    static const std::array<const char*, 16> negativeForms = {"(CN)", "-CN",  "C-N",  "CN-",   "(NC)",  "-NC",
                                                              "N-C",  "NC-",  "-N C", "-C N",  "N C-",  "C N-",
                                                              "C -N", "N- C", "(C N)", "(N C)"};
    const TFormatSettings& settings = FormatSettings();
    const bool negative = number.negative && !isZeroAt(number, decimals);
    // The settings are used as table indexes; a format outside 0 to 15 (negative) or 0 to 3
    // (positive) throws std::out_of_range.
    const std::string_view form = negative ? negativeForms.at(static_cast<std::size_t>(settings.NegCurrFormat))
                                           : positiveForms.at(static_cast<std::size_t>(settings.CurrencyFormat));
    // The sign is cleared because the form supplies it: -1234.5 with form "-CN" and "$" gives
    // "-$1,234.50".
    const std::string amount = fixedText(DecimalNumber{false, number.digits}, decimals, true);
    std::string text;
    for (char c : form) {
        if (c == 'C') text += settings.CurrencyString;
        else if (c == 'N') text += amount;
        else text += c;
    }
    return text;
}

std::string currencyText(double value, int decimals) {
    return currencyText(decimalOf(value), decimals);
}
