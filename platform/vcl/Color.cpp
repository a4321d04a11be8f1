/*
 * Converts colours to text and back. Both directions share one table of names, and a colour
 * without a name is written as a hexadecimal number that StringToColor reads back to the same
 * value.
 */
#include "platform/vcl/Color.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct NamedColor {
    TColor color;
    const char* name;
};

// Every value has one name; ColorToString writes it, StringToColor reads it.
constexpr std::array<NamedColor, 52> kNamedColors{{
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"}, {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"}, {clInfoBk, "clInfoBk"}, {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"}, {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuBar, "clMenuBar"}, {clNone, "clNone"}, {clDefault, "clDefault"},
}};

}  // namespace

// Going through an unsigned type gives negative colours eight digits: an unnamed -2 becomes
// "$FFFFFFFE".
std::string ColorToString(TColor color) {
    for (const NamedColor& named : kNamedColors)
        if (named.color == color) return named.name;
    // Exactly enough for '$', eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(static_cast<std::uint32_t>(color)));
    return text;
}

// Leaves color untouched when no name matches.
bool IdentToColor(std::string_view name, TColor& color) {
    for (const NamedColor& named : kNamedColors) {
        if (SameText(named.name, name)) {
            color = named.color;
            return true;
        }
    }
    return false;
}

namespace {

// The whole text must be used up: "$12G" stops at the G and fails, as does a number too large for
// 64 bits.
bool tryHexadecimal(std::string_view text, std::int64_t& value) {
    if (text.size() < 2 || text.front() != '$') return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    return error == std::errc() && stop == end;
}

}  // namespace

// Names are tried first, then "$" hexadecimal, then what TryStrToInt64 accepts.
TColor StringToColor(std::string_view text) {
    TColor color = 0;
    if (IdentToColor(text, color)) return color;
    // 64 bits hold both the signed and the unsigned 32-bit range, so the check below can tell them
    // from larger numbers. -1 and 4294967295 both end up as the bits FFFFFFFF, while 4294967296 is
    // refused.
    std::int64_t value = 0;
    const bool number = tryHexadecimal(text, value) || TryStrToInt64(text, value);
    // 32-bit values written in full ("$80000018", 4294967295) are colours too.
    if (number && value >= INT32_MIN && value <= UINT32_MAX)
        return static_cast<TColor>(static_cast<std::uint32_t>(value));
    throw EConvertError("'" + std::string(text) + "' is not a valid colour");
}
