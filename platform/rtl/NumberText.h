#pragma once

#include <string>

// Decimal digits of doubles, shared by the runtime's number formatting
// functions. Like the host runtime, they work from 15 significant digits and
// round halves up, so 1.005 written with two decimals is "1.01".

// The 15 significant digits of |value| (no trailing zeros removed) and the
// exponent of the first one: 1234.5 gives "123450000000000" and 3.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits significantDigits(double value);

// |value| rounded to `decimals` places: the whole part without leading zeros
// ("0" when there is none) and exactly `decimals` decimal digits.
struct FixedDigits {
    std::string whole;
    std::string decimals;
};
FixedDigits fixedDigits(double value, int decimals);

// Whether `value` rounds to zero at `decimals` places.
bool isZeroAt(double value, int decimals);

// "1234567" with ',' gives "1,234,567".
std::string groupThousands(std::string_view whole, char separator);
