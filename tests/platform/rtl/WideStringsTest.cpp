/*
 * Checks conversion between UTF-8 and UTF-16 and the memory layout and ownership of three kinds of
 * wide text: the raw BSTR, the WideString that owns one, and the reference-counted HostStr. BSTR
 * and HostStr pointers refer to the first character, with the bookkeeping stored in the bytes
 * before it, so some checks read memory ahead of the pointer. Null stands for empty text in the
 * conversions and length queries.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/rtl/WideStrings.h"

TEST(Utf16, RoundTripsEveryPlane) {
    for (const std::string& text : {std::string(), std::string("abc"), std::string("Distribución Ñandú"),
                                    std::string("€ 1.000"), std::string("𝄞 clef"), std::string("a\0b", 3)})
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    EXPECT_EQ(Utf8ToUtf16("ñ€𝄞"), u"ñ€𝄞");
    EXPECT_EQ(Utf8ToUtf16("𝄞").size(), 2u);  // a surrogate pair
}

TEST(Utf16, InvalidSequencesBecomeReplacementCharacters) {
    // The literal is split because b would otherwise join the \xFF escape. The byte FF never
    // occurs in UTF-8, so it alone is replaced and the b survives.
    EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");  // cut short
    EXPECT_EQ(Utf16ToUtf8(std::u16string(u"x") + char16_t(0xD800) + u"y"), "x\xEF\xBF\xBDy");  // lone surrogate
}

TEST(Utf16, ZeroTerminatedNullIsTheEmptyText) {
    // The cast gives the null a character pointer type, so the zero-terminated overload is the one
    // called.
    EXPECT_EQ(Utf16ToUtf8(static_cast<const char16_t*>(nullptr)), "");
    EXPECT_EQ(Utf16ToUtf8(u"Año"), "Año");
}

TEST(BStr, LayoutAllocationAndRelease) {
    BSTR text = SysAllocString(u"Hola");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 4u);
    uint32_t byteLength;
    // The four bytes ahead of the text hold its length in bytes without the terminator: four
    // characters of two bytes make 8.
    std::memcpy(&byteLength, reinterpret_cast<const char*>(text) - 4, 4);
    EXPECT_EQ(byteLength, 8u);
    EXPECT_EQ(text[4], u'\0');
    SysFreeString(text);

    // A null source with a length yields that many zero characters, ready to be filled in.
    BSTR zeros = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(std::u16string(zeros, 3), std::u16string(3, u'\0'));
    SysFreeString(zeros);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}

TEST(BStr, KeepsEmbeddedZerosAndConvertsBothWays) {
    const char16_t chars[] = {u'a', u'\0', u'ñ'};
    BSTR text = SysAllocStringLen(chars, 3);
    // The length comes from the prefix, so the zero in the middle does not end the text. The
    // result has four bytes, as ñ takes two in UTF-8.
    EXPECT_EQ(BStrToUtf8(text), std::string("a\0ñ", 4));
    SysFreeString(text);
    EXPECT_EQ(BStrToUtf8(nullptr), "");

    WideString owned("VNmZoltaBD.VNmZolta");
    EXPECT_EQ(SysStringLen(owned.get()), 19u);
    EXPECT_EQ(owned.ToUtf8(), "VNmZoltaBD.VNmZolta");
    // The buffer changes hands without being copied, and a moved-from or released holder is left
    // null, so two holders never own the same pointer. Adopt then takes over the very pointer that
    // release gave out.
    WideString moved = std::move(owned);
    EXPECT_EQ(owned.get(), nullptr);
    EXPECT_EQ(moved.ToUtf8(), "VNmZoltaBD.VNmZolta");
    BSTR handedOver = moved.release();
    EXPECT_EQ(moved.get(), nullptr);
    WideString adopted = WideString::Adopt(handedOver);
    EXPECT_EQ(adopted.get(), handedOver);
}

TEST(HostStr, LayoutAndReferenceCounting) {
    char16_t* text = HostStrFromUtf8("600");
    ASSERT_NE(text, nullptr);
    // Two 32-bit numbers precede the characters. The length here counts characters, where a BSTR
    // stores bytes.
    int32_t header[2];
    std::memcpy(header, reinterpret_cast<const char*>(text) - 8, 8);
    EXPECT_EQ(header[0], 1);  // count
    EXPECT_EQ(header[1], 3);  // length in characters
    EXPECT_EQ(text[3], u'\0');
    EXPECT_EQ(HostStrToUtf8(text), "600");

    // The count starts at 1 for the creator, rises to 2 and falls back to 1, so the text may still
    // be read until the last release.
    HostStrAddRef(text);
    EXPECT_EQ(HostStrRefCount(text), 2);
    HostStrRelease(text);
    EXPECT_EQ(HostStrRefCount(text), 1);
    HostStrRelease(text);  // freed here; the sanitizer build checks that nothing leaks or is reused

    EXPECT_EQ(HostStrLength(nullptr), 0);
    EXPECT_EQ(HostStrToUtf8(nullptr), "");
    HostStrAddRef(nullptr);
    HostStrRelease(nullptr);
}

TEST(HostStr, ConstantsAreNeverCountedOrFreed) {
    // A count of -1 marks a constant, and adding or releasing a reference leaves it alone. The two
    // releases against one added reference would have freed a counted text.
    static HostStrConstant kWidth(u"800");
    EXPECT_EQ(HostStrRefCount(kWidth.chars), -1);
    EXPECT_EQ(HostStrLength(kWidth.chars), 3);
    HostStrAddRef(kWidth.chars);
    HostStrRelease(kWidth.chars);
    HostStrRelease(kWidth.chars);
    EXPECT_EQ(HostStrRefCount(kWidth.chars), -1);
    EXPECT_EQ(HostStrToUtf8(kWidth.chars), "800");
}

TEST(HostStr, AllocCopiesGivenCharacters) {
    // A length of zero still allocates a real, terminated text that has to be released; it is not
    // the null pointer.
    char16_t* empty = HostStrAlloc(nullptr, 0);
    EXPECT_EQ(HostStrLength(empty), 0);
    EXPECT_EQ(empty[0], u'\0');
    HostStrRelease(empty);
    // Only three of the six characters are taken, so the copy needs a terminator of its own behind
    // them.
    char16_t* copy = HostStrAlloc(u"abcdef", 3);
    EXPECT_EQ(HostStrToUtf8(copy), "abc");
    HostStrRelease(copy);
}
