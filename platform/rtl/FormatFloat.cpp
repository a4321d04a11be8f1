/*
 * Writes a number by choosing one section of the pattern and filling it with digits. sections cuts
 * the pattern, parseSection reduces a section to literal texts and digit counts, and render joins
 * these with the digits from fixedDigits. FormatFloat makes the choice and handles the sign, so
 * render receives only magnitudes.
 */
#include <cmath>
#include <vector>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/SysUtils.h"

// FormatFloat: a pattern of up to three sections "positive;negative;zero".
// In a section, '0' is a digit always written, '#' a digit written when
// significant, ',' before the '.' asks for thousand separators, '.' places the
// decimal separator; quoted texts and other characters before and after the
// placeholders are copied. An empty pattern writes the value as FloatToStr.

namespace {

struct Section {
    std::string prefix;
    std::string suffix;
    int requiredWholeDigits = 0;
    int requiredDecimals = 0;
    // Counts '0' and '#' after the point alike, so requiredDecimals never exceeds it.
    int maximumDecimals = 0;
    bool thousands = false;
};

bool isPlaceholder(char c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

// Splits at ';' outside quotes.
std::vector<std::string_view> sections(std::string_view pattern) {
    std::vector<std::string_view> parts;
    // Holds the quote character that opened the text, so the other kind inside it is plain text
    // and a ';' there does not split.
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (quote != 0) {
            if (pattern[i] == quote) quote = 0;
        } else if (pattern[i] == '"' || pattern[i] == '\'') {
            quote = pattern[i];
        } else if (pattern[i] == ';') {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last part is added even when empty, so the result has at least one element and
    // FormatFloat may read the first unchecked.
    parts.push_back(pattern.substr(start));
    return parts;
}

Section parseSection(std::string_view text) {
    Section section;
    bool seenPlaceholder = false;
    bool afterPoint = false;
    char quote = 0;
    for (char c : text) {
        if (quote != 0) {
            if (c == quote) quote = 0;
            else (seenPlaceholder ? section.suffix : section.prefix) += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            // Once the suffix has text the number is finished, and later placeholder characters
            // are copied as literals.
            quote = c;
        } else if (isPlaceholder(c) && section.suffix.empty()) {
            seenPlaceholder = true;
            if (c == '.') afterPoint = true;
            else if (c == ',') section.thousands = section.thousands || !afterPoint;
            else if (afterPoint) {
                ++section.maximumDecimals;
                // A '0' also makes the '#' places before it required: "0.0#0" needs three
                // decimals.
                if (c == '0') section.requiredDecimals = section.maximumDecimals;
            } else if (c == '0') {
                ++section.requiredWholeDigits;
            }
        } else {
            (seenPlaceholder ? section.suffix : section.prefix) += c;
        }
    }
    return section;
}

std::string render(const Section& section, double magnitude) {
    const TFormatSettings& settings = FormatSettings();
    const FixedDigits digits = fixedDigits(magnitude, section.maximumDecimals);
    // A lone zero is dropped so that "#.00" writes 0.5 as ".50"; with "0.00" the padding below
    // puts it back.
    std::string whole = digits.whole == "0" ? "" : digits.whole;
    if (static_cast<int>(whole.size()) < section.requiredWholeDigits)
        whole.insert(0, static_cast<std::size_t>(section.requiredWholeDigits) - whole.size(), '0');
    // Grouping follows the padding so that added zeros are grouped too: 12 under "0,000" becomes
    // "0012", then "0,012".
    if (section.thousands) whole = groupThousands(whole, settings.ThousandSeparator);
    // Trailing zeros are removed down to the required count: 1.5 under "0.0##" goes from "500" to
    // "5".
    std::string decimals = digits.decimals;
    while (static_cast<int>(decimals.size()) > section.requiredDecimals && decimals.back() == '0') decimals.pop_back();
    std::string number = whole;
    // The separator depends on remaining decimals, so 2 under "0.##" is "2" without a trailing
    // point.
    if (!decimals.empty()) number.append(1, settings.DecimalSeparator).append(decimals);
    return section.prefix + number + section.suffix;
}

}  // namespace

std::string FormatFloat(std::string_view pattern, double value) {
    const std::vector<std::string_view> parts = sections(pattern);
    // Infinities, NaN and an empty first section take this way out, whatever the other sections
    // hold.
    if (!std::isfinite(value) || parts[0].empty()) return FloatToStr(value);
    const Section positive = parseSection(parts[0]);
    // Must precede the negative test, so that a small negative value counted as zero gets the zero
    // section. An empty third section is passed over.
    if (parts.size() >= 3 && !parts[2].empty() && isZeroAt(value, positive.maximumDecimals))
        return render(parseSection(parts[2]), 0);
    // No minus is added here, as the section brings its own marking: -5 under "0;(0)" is "(5)".
    if (value < 0 && parts.size() >= 2 && !parts[1].empty()) return render(parseSection(parts[1]), -value);
    const std::string text = render(positive, std::fabs(value));
    // The sign is left off when the shown digits are all zero, so -0.001 under "0.00" is "0.00".
    return value < 0 && !isZeroAt(value, positive.maximumDecimals) ? "-" + text : text;
}
