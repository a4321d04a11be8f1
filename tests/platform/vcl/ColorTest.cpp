/*
 * Checks the conversion between colours and text in both directions, and the number layout behind
 * it. A table of pairs is written out and read back, and further tests cover spellings that are
 * only read and texts that are refused.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Color.h"

namespace {

struct ColorText {
    TColor color;
    const char* text;
};

class ColorToStringTest : public ::testing::TestWithParam<ColorText> {};

TEST_P(ColorToStringTest, WritesTheNameOrEightHexDigitsAndReadsItBack) {
    EXPECT_EQ(ColorToString(GetParam().color), GetParam().text);
    EXPECT_EQ(StringToColor(GetParam().text), GetParam().color);
}

// A colour without a name is written as a dollar sign and eight hex digits. Slot 25 is hex 19, so
// with the high bit it becomes $80000019.
INSTANTIATE_TEST_SUITE_P(Colors, ColorToStringTest,
                         ::testing::Values(ColorText{clInfoBk, "clInfoBk"}, ColorText{clBtnFace, "clBtnFace"},
                                           ColorText{clBlack, "clBlack"}, ColorText{clWhite, "clWhite"},
                                           ColorText{clRed, "clRed"}, ColorText{clNone, "clNone"},
                                           ColorText{clDefault, "clDefault"}, ColorText{clCream, "clCream"},
                                           ColorText{TColor(0x00FBFBFB), "$00FBFBFB"},
                                           ColorText{TColor(0x00C08000), "$00C08000"},
                                           ColorText{SystemColor(25), "$80000019"}));

TEST(StringToColorTest, ReadsNamesInAnyCaseDecimalAndHexadecimalNumbers) {
    EXPECT_EQ(StringToColor("CLINFOBK"), clInfoBk);
    EXPECT_EQ(StringToColor("16514043"), TColor(0x00FBFBFB));
    EXPECT_EQ(StringToColor("$0000FF"), clRed);
    EXPECT_EQ(StringToColor("$80000018"), clInfoBk);
    // A system colour is negative as a signed 32-bit number: -2147483648 + 24 has the bits
    // 80000018.
    EXPECT_EQ(StringToColor("-2147483624"), clInfoBk);
}

TEST(StringToColorTest, RefusesAnythingElse) {
    // The last text needs 33 bits and does not fit a colour. "clReddish" shows that a known name
    // at the start is not enough.
    for (const char* text : {"", "red", "clReddish", "$", "$12G", "12.5", "$100000000"})
        EXPECT_THROW(StringToColor(text), EConvertError) << text;
}

TEST(ColorTest, SystemColorsAreTheHighBitWithTheSlot) {
    EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0x8000000Fu);
    EXPECT_EQ(static_cast<std::uint32_t>(clInfoBk), 0x80000018u);
    // Blue sits in the third byte and red in the lowest, the reverse of the usual RGB notation.
    EXPECT_EQ(clBlue, 0xFF0000);
}

}  // namespace
