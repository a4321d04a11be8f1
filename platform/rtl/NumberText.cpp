#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

SignificantDigits significantDigits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string_view scientific(buffer);
    const std::size_t exponentAt = scientific.find('e');
    SignificantDigits result;
    result.exponent = std::atoi(buffer + exponentAt + 1);
    for (char c : scientific.substr(0, exponentAt))
        if (c >= '0' && c <= '9') result.digits += c;
    return result;
}

namespace {

// Adds one in the last place of `digits`; a carry out of the first digit
// lengthens the whole part.
void incrementDigits(std::string& digits, int& point) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
    ++point;
}

}  // namespace

FixedDigits fixedDigits(double value, int decimals) {
    SignificantDigits significant = significantDigits(value);
    std::string& digits = significant.digits;
    // Shift so that the first `point` digits are the whole part.
    int point = significant.exponent + 1;
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    const auto cut = static_cast<std::size_t>(point + decimals);
    if (digits.size() <= cut) digits.append(cut + 1 - digits.size(), '0');
    const bool roundUp = digits[cut] >= '5';
    digits.resize(cut);
    if (roundUp) incrementDigits(digits, point);
    const auto wholeEnd = static_cast<std::size_t>(point);
    const std::size_t wholeStart = std::min(digits.find_first_not_of('0'), wholeEnd);
    return FixedDigits{wholeStart == wholeEnd ? std::string("0") : digits.substr(wholeStart, wholeEnd - wholeStart),
                       digits.substr(wholeEnd)};
}

bool isZeroAt(double value, int decimals) {
    const FixedDigits digits = fixedDigits(value, decimals);
    return digits.whole == "0" && digits.decimals.find_first_not_of('0') == std::string::npos;
}

std::string groupThousands(std::string_view whole, char separator) {
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += separator;
        grouped += whole[i];
    }
    return grouped;
}
