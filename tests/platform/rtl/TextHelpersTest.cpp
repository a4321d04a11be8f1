/*
 * Pins the string helpers for trimming, ASCII case, comparison, searching, cutting, replacing and
 * quoting. The tests share no state and touch no settings, so they need no fixture and can run in
 * any order. Case handling looks at ASCII letters only and passes other bytes through, whereas the
 * code point functions decode UTF-8 and count whole characters. Pos and Copy count from one, so a
 * zero from Pos can mean that nothing was found.
 */
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

TEST(Trim, CutsBlanksAndControlCharactersOnlyAtTheEnds) {
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    // The \x1f would be cut at the very end, but the \x7f behind it stays and shields it.
    EXPECT_EQ(Trim("\t\r\n\x01 a b \x1f\x7f"), "a b \x1f\x7f");  // 127 is above 32 and stays
    // Where char is signed these bytes are negative, so the comparison with blank must be unsigned
    // or the letter would be cut.
    EXPECT_EQ(Trim(" \xC3\xA1 "), "\xC3\xA1");                      // bytes of UTF-8 letters stay
    EXPECT_EQ(TrimLeft("  a  "), "a  ");
    EXPECT_EQ(TrimRight("  a  "), "  a");
    // The length is given because a string built from the bare literal would end at its leading
    // NUL.
    EXPECT_EQ(Trim(std::string("\0a\0", 3)), "a");
    std::string padded = "  a \r\n";
    TrimRightInPlace(padded);
    EXPECT_EQ(padded, "  a");
}

TEST(UpperCase, RaisesOnlyAsciiLetters) {
    // The bracket, backquote and brace are direct neighbours of the letter ranges in ASCII, so a
    // range check off by one would change them.
    EXPECT_EQ(UpperCase("abc xyz 019 [`{"), "ABC XYZ 019 [`{");
    EXPECT_EQ(UpperCase("año"), "AñO");
    EXPECT_EQ(UpperCase("enero"), "ENERO");
    EXPECT_EQ(LowerCase("ÁRBOL Ñ"), "Árbol Ñ");
}

TEST(CompareText, IgnoresAsciiCaseAndOrdersByBytes) {
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    // When one text is the start of the other, the longer one sorts later. Only the sign of the
    // result is checked, not its size.
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
    EXPECT_LT(CompareText("", "a"), 0);
    EXPECT_TRUE(SameText("Cod_Empl", "COD_EMPL"));
    EXPECT_FALSE(SameText("á", "Á"));
}

TEST(Pos, IsOneBasedAndZeroWhenAbsent) {
    EXPECT_EQ(Pos("b", "abc"), 2);
    EXPECT_EQ(Pos("abc", "abc"), 1);
    EXPECT_EQ(Pos("x", "abc"), 0);
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Pos("abcd", "abc"), 0);
    // The first of two matches counts: sixteen characters stand before it.
    EXPECT_EQ(Pos("WHERE", "SELECT * FROM T WHERE A WHERE"), 17);
}

TEST(Copy, IsOneBasedAndClamps) {
    struct Case {
        int index, count;
        const char* expected;
    };
    // An index below one is moved to one without shortening the count, so -5 with 2 still gives
    // two characters. A count that runs past the end stops there.
    for (const Case& c : {Case{1, 3, "abc"}, Case{2, 2, "bc"}, Case{0, 2, "ab"}, Case{-5, 2, "ab"},
                          Case{4, 10, "def"}, Case{6, 1, "f"}, Case{7, 1, ""}, Case{100, 1, ""}, Case{2, 0, ""},
                          Case{2, -1, ""}}) {
        EXPECT_EQ(Copy("abcdef", c.index, c.count), c.expected) << c.index << "," << c.count;
    }
}

TEST(CodePoints, CountAndCutCharactersNotBytes) {
    EXPECT_EQ(CodePointLength(""), 0);
    EXPECT_EQ(CodePointLength("abc"), 3);
    EXPECT_EQ(CodePointLength("Distribución"), 12);
    // Three and four bytes of UTF-8 make two characters.
    EXPECT_EQ(CodePointLength("€𝄞"), 2);
    EXPECT_EQ(LeftCodePoints("Ñandú", 4), "Ñand");
    EXPECT_EQ(LeftCodePoints("Ñandú", 5), "Ñandú");
    EXPECT_EQ(LeftCodePoints("Ñandú", 50), "Ñandú");
    EXPECT_EQ(LeftCodePoints("€𝄞x", 2), "€𝄞");
    EXPECT_EQ(LeftCodePoints("abc", 0), "");
    EXPECT_EQ(LeftCodePoints("abc", -1), "");
    // The literal is split because a "b" straight after \x80 would be read as another hex digit.
    EXPECT_EQ(CodePointLength("a\xFF\x80" "b"), 4);  // each malformed byte counts once
}

TEST(StringReplace, ReplacesFirstOrAllWithOrWithoutCase) {
    EXPECT_EQ(StringReplace("a.b.c", ".", ",", ReplaceFlags::All), "a,b,c");
    EXPECT_EQ(StringReplace("a.b.c", ".", ",", ReplaceFlags::First), "a,b.c");
    EXPECT_EQ(StringReplace("Tab.x and TAB.y", "tab.", "", ReplaceFlags::AllIgnoreCase), "x and y");
    EXPECT_EQ(StringReplace("Tab.x and TAB.y", "tab.", "", ReplaceFlags::All), "Tab.x and TAB.y");
    // Ignoring case does not imply replacing all: only the first match goes.
    EXPECT_EQ(StringReplace("Tab.x and TAB.y", "tab.", "", ReplaceFlags::IgnoreCase), "x and TAB.y");
    EXPECT_EQ(StringReplace("aaa", "a", "aa", ReplaceFlags::All), "aaaaaa");  // replacements are not searched again
    EXPECT_EQ(StringReplace("abc", "", "x", ReplaceFlags::All), "abc");
    EXPECT_EQ(StringReplace("", "a", "x", ReplaceFlags::All), "");
}

TEST(QuotedStr, DoublesQuotesInside) {
    EXPECT_EQ(QuotedStr("05/01/2024"), "'05/01/2024'");
    EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
    EXPECT_EQ(QuotedStr(""), "''");
    // Two quotes double to four, and the enclosing pair makes six.
    EXPECT_EQ(QuotedStr("''"), "''''''");
}
