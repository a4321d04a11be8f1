#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/Variant.h"

// Decimal digits of doubles and currency amounts, shared by the runtime's number formatting
// functions. The general form works from 15 significant digits, as the host
// runtime does. Texts with a fixed number of decimals round the shortest
// decimal that reads back as the value, with every digit it has, and round
// halves up in that decimal: 1.005 with two decimals is "1.01", and
// 111877589899.43477 keeps its cents (a cut to 15 digits would give .44).
// A currency amount is written from its exact fixed-point value. The texts use the separators and currency settings in force.

constexpr int kDoublePrecision = 15;

// The first `precision` significant digits of |value| (trailing zeros kept)
// and the exponent of the first one: 1234.5 gives "123450000000000" and 3.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits significantDigits(double value, int precision = kDoublePrecision);

// All the digits of the shortest decimal that reads back as `value`, in the
// same form: 0.1 gives "1" and -1.
SignificantDigits shortestDigits(double value);

// A number as the fixed-decimal texts read it: its sign and its decimal digits.
struct DecimalNumber {
    bool negative = false;
    SignificantDigits digits;
};
// The shortest decimal that reads back as `value`.
DecimalNumber decimalOf(double value);
// The amount's exact value, four decimals at most.
DecimalNumber decimalOf(Currency value);

// |number| rounded to `decimals` places, halves up: the whole part without
// leading zeros ("0" when there is none) and exactly `decimals` decimal digits.
struct FixedDigits {
    std::string whole;
    std::string decimals;
};
FixedDigits fixedDigits(const DecimalNumber& number, int decimals);
FixedDigits fixedDigits(double value, int decimals);

// Whether the number rounds to zero at `decimals` places.
bool isZeroAt(const DecimalNumber& number, int decimals);
bool isZeroAt(double value, int decimals);

// "1234567" with ',' gives "1,234,567".
std::string groupThousands(std::string_view whole, char separator);

// `precision` significant digits, trailing zeros dropped; scientific
// ("1.5E20", "1E-7") for exponents above precision - 1 or below -5.
std::string generalText(double value, int precision);

// `decimals` places, optionally with thousand separators: "-1,234.50".
std::string fixedText(const DecimalNumber& number, int decimals, bool thousands);
std::string fixedText(double value, int decimals, bool thousands);

// The amount with `decimals` places and thousand separators, placed with the
// currency string by the positive or negative currency format.
std::string currencyText(const DecimalNumber& number, int decimals);
std::string currencyText(double value, int decimals);
