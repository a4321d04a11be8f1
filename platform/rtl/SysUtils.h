#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/Variant.h"

// Text helpers with the host runtime's semantics. Texts are UTF-8; positions
// and counts are in bytes except where a comment says code points.

// Cuts characters with codes up to 32 at both ends (or one end).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Raise or lower only the letters a-z / A-Z; every other byte stays.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Compare without regard to the case of a-z.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// 1-based position of `needle` in `text`, 0 when absent.
int Pos(std::string_view needle, std::string_view text);
// `count` bytes from 1-based `index`; clamps at both ends.
std::string Copy(std::string_view text, int index, int count);
// Number of code points of a UTF-8 text.
int CodePointLength(std::string_view text);

enum class ReplaceFlags { First = 0, All = 1, IgnoreCase = 2, AllIgnoreCase = 3 };
std::string StringReplace(std::string_view text, std::string_view from, std::string_view to, ReplaceFlags flags);

std::string IntToStr(std::int64_t value);
// Decimal text, blanks allowed around it; anything else raises EConvertError
// ("'abc' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
bool TryStrToInt(std::string_view text, std::int32_t& value);
bool TryStrToInt64(std::string_view text, std::int64_t& value);
// Uses the decimal separator of the format settings ("." also accepted).
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);
// Shortest text that reads back as the same value, with the decimal separator in force.
std::string FloatToStr(double value);
// Patterns with '#', '0', ',' (thousands) and '.' (decimals), e.g. "#,###.##".
std::string FormatFloat(std::string_view pattern, double value);
// printf-like formatting with the runtime's directives: %s %d %f %n %m (currency), with width and precision.
std::string Format(std::string_view pattern, std::initializer_list<Variant> args);
