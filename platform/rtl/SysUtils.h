#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/rtl/Variant.h"

// Text helpers with the host runtime's semantics. Texts are UTF-8; positions
// and counts are in bytes except where a comment says code points.

// Cuts characters with codes up to 32 at both ends (or one end).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// TrimRight on the text itself, without a copy.
void TrimRightInPlace(std::string& text);
// Raise or lower only the letters a-z / A-Z; every other byte stays.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
char UpCase(char c);
char LowCase(char c);
// Compare without regard to the case of a-z.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// 1-based position of `needle` in `text`, 0 when absent.
int Pos(std::string_view needle, std::string_view text);
// `count` bytes from 1-based `index`; clamps at both ends.
std::string Copy(std::string_view text, int index, int count);
// Number of code points of a UTF-8 text, and its first `count` code points
// (the limits of field sizes and edits count characters, not bytes).
int CodePointLength(std::string_view text);
std::string LeftCodePoints(std::string_view text, int count);

// `text` in single quotes, each quote inside doubled: O'Brien gives 'O''Brien'.
std::string QuotedStr(std::string_view text);

enum class ReplaceFlags { First = 0, All = 1, IgnoreCase = 2, AllIgnoreCase = 3 };
std::string StringReplace(std::string_view text, std::string_view from, std::string_view to, ReplaceFlags flags);

std::string IntToStr(std::int64_t value);
// Upper-case hexadecimal digits, at least `digits` of them: IntToHex(255, 4) is "00FF".
std::string IntToHex(std::uint64_t value, int digits);
// Decimal text, blanks allowed around it; anything else raises EConvertError
// ("'abc' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
bool TryStrToInt(std::string_view text, std::int32_t& value);
bool TryStrToInt64(std::string_view text, std::int64_t& value);
// Uses the decimal separator of the format settings ("." also accepted), an
// optional sign and exponent, blanks around; anything else raises EConvertError.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);
// The runtime's general format: 15 significant digits, trailing zeros
// dropped, the decimal separator in force; scientific ("1E20", "2.5E-7") for
// exponents above 14 or below -5; "NAN", "INF", "-INF".
std::string FloatToStr(double value);
enum class TFloatFormat {
    ffGeneral,   // `precision` significant digits, as FloatToStr
    ffFixed,     // `digits` decimals: "-1234.50"
    ffNumber,    // `digits` decimals and thousand separators: "-1,234.50"
    ffCurrency,  // `digits` decimals in the currency format: "-$1,234.50"
};
// Fixed forms round the shortest decimal that reads back as the value, halves
// up, with all its digits (NumberText.h); `precision` only counts for ffGeneral.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// Patterns with '#', '0', ',' (thousands) and '.' (decimals), e.g. "#,###.##";
// see FormatFloat.cpp. Rounds as the fixed forms of FloatToStrF.
std::string FormatFloat(std::string_view pattern, double value);
// printf-like formatting with the runtime's directives: %s %d %x %f %n %m
// (currency), with argument index, width and precision ("%1:-8.2f"). A
// missing argument or one of the wrong kind raises EConvertError.
std::string Format(std::string_view pattern, std::initializer_list<Variant> args);

// What a system error number (errno) means, in Spanish, without naming any
// file: ENOSPC gives "no queda espacio en el disco".
std::string SysErrorMessage(int errorNumber);
