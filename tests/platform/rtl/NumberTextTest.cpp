/*
 * Pins how text becomes numbers and how numbers become text, from plain integer and float parsing
 * to FormatFloat patterns, money and Format directives. Refusals are checked along two paths: the
 * Try functions return false and leave their output alone, while the others throw EConvertError.
 * Results that hang on separators or currency forms are tested in suites derived from
 * SettingsFixture, because those settings are process-wide. A test may change them halfway, and
 * the assertions below the change then see the new values. The longer tests loop over a table and
 * stream the input into the failure message, so a failing row can be told apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsFixture.h"

TEST(StrToInt, ReadsDecimalIntegersWithBlanksAround) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    EXPECT_EQ(StrToInt("+15"), 15);
    // The largest 32-bit value is still accepted; 2147483648, one more, is refused in the next
    // test.
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToIntDef("x", -1), -1);
    std::int64_t wide;
    // ASSERT rather than EXPECT, since wide has no initial value: a failed parse must end the test
    // before the next line reads it.
    ASSERT_TRUE(TryStrToInt64("9000000000", wide));
    EXPECT_EQ(wide, 9000000000LL);
}

TEST(StrToInt, RefusesWhatIsNotAnInteger) {
    // The last entry is one past the largest 64-bit value, so it fails for both widths. The others
    // fail on their form: no digits, a doubled sign, a fraction, a hex prefix or a blank between
    // digits.
    for (const char* text : {"", "   ", "abc", "12a", "1.5", "1 2", "--1", "+-1", "+", "0x10", "9223372036854775808"}) {
        // 99 is a marker that none of the texts could produce; finding it again proves that a
        // failed parse does not write to its output.
        std::int32_t value = 99;
        EXPECT_FALSE(TryStrToInt(text, value)) << text;
        EXPECT_EQ(value, 99) << text;
        std::int64_t wide = 99;
        EXPECT_FALSE(TryStrToInt64(text, wide)) << text;
        EXPECT_EQ(wide, 99) << text;
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
    }
    // These two are well-formed and would fit 64 bits, so it is the 32-bit range alone that
    // refuses them, one step past either end.
    std::int32_t narrow = 99;
    EXPECT_FALSE(TryStrToInt("2147483648", narrow));
    EXPECT_THROW(StrToInt("-2147483649"), EConvertError);
    // The loop above has already shown that this text throws, so this block looks only at the
    // wording, which quotes the text as given.
    try {
        StrToInt("abc");
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message, "'abc' is not a valid integer value");
    }
}

// Adds nothing to the base but a suite name. The base saves and restores the settings without
// setting any, so the expected texts need a process that starts with a point for decimals, a comma
// for thousands and "$" as currency.
class FloatTextTest : public SettingsFixture {};

TEST_F(FloatTextTest, StrToFloatReadsTheDecimalSeparatorInForceAndThePoint) {
    EXPECT_DOUBLE_EQ(StrToFloat(" 1.5 "), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-2e3"), -2000);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    // settings() is a reference to the process-wide object, so this assignment reaches StrToFloat
    // without being passed to it.
    settings().DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(StrToFloat("1,25"), 1.25);
    EXPECT_DOUBLE_EQ(StrToFloat("1.25"), 1.25);
}

TEST_F(FloatTextTest, StrToFloatRefusesWhatIsNotANumber) {
    // "1,5" fails only because the point is in force here; the test above reads "1,25" once the
    // comma is set. "1e999" is too large for a double and is refused instead of becoming infinity.
    for (const char* text : {"", " ", "abc", "1,5", "1.2.3", "nan", "inf", "1e999", "1 000", "e5", "$5", "+-1", "++1"}) {
        double value = 7;
        EXPECT_FALSE(TryStrToFloat(text, value)) << text;
        EXPECT_EQ(value, 7) << text;
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    }
}

TEST_F(FloatTextTest, FloatToStrWritesFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    };
    // The rows sit on both sides of each switch to exponent form: fifteen integer digits stay
    // plain while 1e15 does not, and 0.00001 stays plain while 0.000001 does not. The form has to
    // be chosen after rounding: 999999999999999.5 has sixteen digits, rounds up to
    // 1000000000000000 and so comes out as 1E15. In the same way 0.1 + 0.2, really
    // 0.30000000000000004, rounds to 0.3.
    for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{-1.5, "-1.5"}, Case{0.1 + 0.2, "0.3"},
                          Case{1234567.891, "1234567.891"}, Case{1.0 / 3, "0.333333333333333"},
                          Case{123456789012345.0, "123456789012345"}, Case{1e15, "1E15"}, Case{1.5e20, "1.5E20"},
                          Case{0.00001, "0.00001"}, Case{0.000001, "1E-6"}, Case{-2.5e-7, "-2.5E-7"},
                          Case{100, "100"}, Case{-840000, "-840000"}, Case{0.99999999999999994, "1"}, Case{999999999999999.5, "1E15"},
                          Case{5e-324, "4.94065645841247E-324"}}) {
        EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
    settings().DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(2.75), "2,75");
    // Writer and reader must follow the same separator, or a number would not survive the trip
    // through text.
    EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(2.75)), 2.75);
}

TEST_F(FloatTextTest, FloatToStrFForms) {
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffGeneral, 6, 0), "1234.57");
    // Four significant digits cannot cover the seven before the point, so the general form turns
    // to an exponent: 1234567 rounds to 1.235E6.
    EXPECT_EQ(FloatToStrF(1234567.0, TFloatFormat::ffGeneral, 4, 0), "1.235E6");
    EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffFixed, 15, 2), "-1234.50");
    EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffNumber, 15, 1), "-1,234.5");
    EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffCurrency, 15, 2), "-$1,234.50");
    EXPECT_EQ(FloatToStrF(0.125, TFloatFormat::ffFixed, 15, 0), "0");
    EXPECT_EQ(IntToHex(0xFBFBFB, 8), "00FBFBFB");
    // The second argument is a least width, so zero still writes one digit.
    EXPECT_EQ(IntToHex(0, 0), "0");
    // A negative integer is written as its 32-bit two's complement, hence eight Fs for -1, and the
    // precision pads 1A with zeros to four digits.
    EXPECT_EQ(Format("%x %.4x", {-1, 26}), "FFFFFFFF 001A");
}

TEST_F(FloatTextTest, FormatFloatPatterns) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    // A "#" drops a digit that is not needed, so 0.5 gives ".5", while "0" forces one. Rounding
    // comes before grouping: 999.995 carries to 1000.00 and only then gets its comma. The double
    // nearest 1.005 lies slightly below it, so 1.01 comes out only if the shortest decimal is
    // rounded and not the binary value. Sections after ";" serve negative and zero values, and the
    // negative one replaces the minus sign.
    for (const Case& c : {
             Case{"#,###.##", 1234567.891, "1,234,567.89"},
             Case{"#,###.##", 1234.5, "1,234.5"},
             Case{"#,###.##", 12, "12"},
             Case{"#,###.##", 0.5, ".5"},
             Case{"#,###.##", -1234.567, "-1,234.57"},
             Case{"#,##0.00", 0, "0.00"},
             Case{"#,##0.00", 999.995, "1,000.00"},
             Case{"0.00", 1.005, "1.01"},  // halves round up, as written in decimal
             Case{"0.00", 2.675, "2.68"},
             Case{"0.00", -0.001, "0.00"},  // no minus on a value that rounds to zero
             Case{"000", 7, "007"},
             Case{"0", 2.5, "3"},
             Case{"0.0#", 1.2, "1.2"},
             Case{"0.0#", 1.234, "1.23"},
             Case{"#", 0, ""},
             Case{"$ #,##0.00", 1500, "$ 1,500.00"},
             Case{"0.00 \"kg\"", 3, "3.00 kg"},
             Case{"0.00;(0.00)", -3, "(3.00)"},
             Case{"0.00;(0.00);\"zero\"", 0, "zero"},
             Case{"#,##0", 1234567890123.0, "1,234,567,890,123"},
             Case{"", 12.5, "12.5"},
         }) {
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected) << c.pattern << " " << c.value;
    }
}

TEST_F(FloatTextTest, FormatFloatUsesTheSeparatorsInForce) {
    // In a pattern the comma marks grouping and the point marks decimals whatever the settings
    // say; the settings only choose the characters written.
    settings().DecimalSeparator = ',';
    settings().ThousandSeparator = '.';
    EXPECT_EQ(FormatFloat("#,###.##", 1234567.891), "1.234.567,89");
}

// Amounts past 15 significant digits keep every digit of their shortest
// decimal in each of the three ways to write them with fixed decimals.
TEST_F(FloatTextTest, LargeAmountsKeepTheirCents) {
    struct Case {
        double value;
        const char* pattern;   // FormatFloat
        const char* grouped;   // FormatFloat, FloatToStrF ffNumber and Format %n
        const char* currency;  // Format %2.2m and FloatToStrF ffCurrency
    };
    // In the second row doubles lie 1/64 apart, so 99999999999999.99 is stored as ...984375, whose
    // shortest decimal ends in .98. That text has sixteen digits, so the 15 passed to FloatToStrF
    // below must not cut it.
    for (const Case& c : {
             Case{111877589899.43477, "#,###.##", "111,877,589,899.43", "$111,877,589,899.43"},
             Case{99999999999999.99, "#,##0.00", "99,999,999,999,999.98", "$99,999,999,999,999.98"},
             Case{-1234567890123.455, "#,##0.00", "-1,234,567,890,123.46", "-$1,234,567,890,123.46"},
             Case{4503599627370495.5, "#,##0.00", "4,503,599,627,370,495.50", "$4,503,599,627,370,495.50"},
             Case{0.1 + 0.2, "#,##0.00", "0.30", "$0.30"},
         }) {
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.grouped) << c.value;
        EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffNumber, 15, 2), c.grouped) << c.value;
        EXPECT_EQ(Format("%.2n", {c.value}), c.grouped) << c.value;
        EXPECT_EQ(Format("%2.2m", {c.value}), c.currency) << c.value;
        EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffCurrency, 15, 2), c.currency) << c.value;
    }
}

// A currency amount is exact to four decimals, where the nearest double of
// 99,999,999,999,999.99 is ...984375.
TEST_F(FloatTextTest, CurrencyAmountsAreWrittenFromTheirExactValue) {
    // The scaled integer counts ten-thousandths, so 12345 stands for 1.2345 and the amount never
    // passes through a double.
    const auto amount = [](std::int64_t scaled) { return Variant(Currency{scaled}); };
    EXPECT_EQ(Format("%2.2m", {amount(999999999999999900)}), "$99,999,999,999,999.99");
    EXPECT_EQ(Format("%.2n", {amount(-999999999999999900)}), "-99,999,999,999,999.99");
    EXPECT_EQ(Format("%.3f", {amount(12345)}), "1.235");  // halves up
    EXPECT_EQ(Format("%.2f", {amount(-49)}), "0.00");     // no minus on an amount that rounds to zero
    // The lowest 64-bit integer has no positive counterpart, so plain negation to split off the
    // sign would overflow.
    EXPECT_EQ(Format("%.4m", {amount(INT64_MIN)}), "-$922,337,203,685,477.5808");
}

class FormatTest : public SettingsFixture {};

TEST_F(FormatTest, Directives) {
    struct Case {
        const char* pattern;
        // An initializer_list only refers to its elements. They live as long as the named table
        // below, so a Case copied out of this test would be left with dangling args.
        std::initializer_list<Variant> args;
        const char* expected;
    };
    // Width and string precision count characters, not bytes: "ñu" gets four blanks to reach six.
    // For %d the precision is a least number of digits and leaves out the sign, so -7 becomes
    // -007. An explicit index also moves the place from which later directives read: after %0:s
    // the plain %s takes argument 1, giving "b a b".
    const Case cases[] = {
        {"%s and %s", {"a", "b"}, "a and b"},
        {"%d items", {42}, "42 items"},
        {"%5d|%-5d|%.3d", {42, 42, 7}, "   42|42   |007"},
        {"%.3d", {-7}, "-007"},
        {"%x", {255}, "FF"},
        {"%f", {3.14159}, "3.14"},
        {"%.3f", {2.0005}, "2.001"},
        {"%.0f", {2.5}, "3"},
        {"%n", {1234567.5}, "1,234,567.50"},
        {"%.1n", {-1234.56}, "-1,234.6"},
        {"%8.2f|", {-1.5}, "   -1.50|"},
        {"%.2s", {"ñandú"}, "ña"},
        {"%-6s|", {"ñu"}, "ñu    |"},
        {"100%%", {}, "100%"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%s", {Variant::Null()}, ""},
        {"%s", {12.5}, "12.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
}

TEST_F(FormatTest, RefusesMissingAndMismatchedArguments) {
    EXPECT_THROW(Format("%s %s", {"a"}), EConvertError);
    // Kinds are not converted to suit a directive: %d refuses a double, and neither %d nor %f
    // takes a text that spells a number.
    EXPECT_THROW(Format("%d", {1.5}), EConvertError);
    EXPECT_THROW(Format("%d", {"12"}), EConvertError);
    EXPECT_THROW(Format("%f", {"1.5"}), EConvertError);
    EXPECT_THROW(Format("%q", {1}), EConvertError);
    EXPECT_THROW(Format("%", {1}), EConvertError);
}

TEST_F(FormatTest, RefusesIndexesWidthsAndPrecisionsPastTheLimit) {
    // Besides passing the limit of 9999, some of these overflow 32 bits. 4294967296 is 2 to the
    // 32nd, so a wrapped index would become 0 and wrongly find the argument.
    for (const char* pattern : {"%10000d", "%2147483648d", "%.8888888210f", "%-99999999999s", "%4294967296:d"})
        EXPECT_THROW(Format(pattern, {1}), EConvertError) << pattern;
    EXPECT_EQ(Format("%9999d", {1}).size(), 9999u);
}

TEST_F(FormatTest, MoneyFollowsTheCurrencySettings) {
    EXPECT_EQ(Format("%2.2m", {1234.5}), "$1,234.50");
    EXPECT_EQ(Format("%2.2m", {-1234.5}), "-$1,234.50");
    EXPECT_EQ(Format("%m", {3}), "$3.00");  // the currency decimals when no precision is given
    // The width covers the symbol too: "$5.00" has five characters, so seven blanks lead.
    EXPECT_EQ(Format("%12.2m|", {5}), "       $5.00|");

    settings().CurrencyString = "€";
    settings().DecimalSeparator = ',';
    settings().ThousandSeparator = '.';
    // Zero differs from the two decimals asked for in the loop, which shows that an explicit
    // precision wins over the setting.
    settings().CurrencyDecimals = 0;
    struct Case {
        int positiveForm, negativeForm;
        double value;
        const char* expected;
    };
    for (const Case& c : {Case{3, 8, 1234.5, "1.234,50 €"}, Case{3, 8, -1234.5, "-1.234,50 €"},
                          Case{1, 5, -2, "-2,00€"}, Case{2, 12, -2, "€ -2,00"}, Case{0, 0, -2, "(€2,00)"},
                          Case{0, 15, -2, "(2,00 €)"}, Case{0, 0, -0.001, "€0,00"}}) {
        // Each row sets both forms, because the sign left after rounding picks between them:
        // -0.001 rounds to zero and takes the positive form, "€0,00", without the brackets of
        // negative form 0.
        settings().CurrencyFormat = c.positiveForm;
        settings().NegCurrFormat = c.negativeForm;
        EXPECT_EQ(Format("%2.2m", {c.value}), c.expected) << c.positiveForm << "/" << c.negativeForm;
    }
    // Relies on the last row having left CurrencyFormat at 0, which puts the symbol in front;
    // another row order could change this text.
    EXPECT_EQ(Format("%m", {3}), "€3");
}
