#pragma once

/* UTF-16 texts at the exported C ABI. Three forms cross it:
 *  - zero-terminated UTF-16 strings (const char16_t*; null is the empty text);
 *  - length-prefixed wide strings (BSTR): a 32-bit byte length just before
 *    the characters, the pointer at the first character, zero-terminated;
 *    host and module allocate and release them with the functions below;
 *  - the host runtime's reference-counted strings: a 32-bit reference count,
 *    a 32-bit length in characters, then the zero-terminated characters; the
 *    pointer is at the first character; a count of -1 marks a constant that
 *    is never counted or freed.
 * The C functions accept null wherever a string is expected; the allocating
 * ones return null when memory runs out, the C++ wrappers raise EOutOfMemory. */

#include <stdint.h>
#include <uchar.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef char16_t* BSTR;

/* A new BSTR of `length` characters copied from `chars` (zeros when null). */
BSTR SysAllocStringLen(const char16_t* chars, uint32_t length);
/* A new BSTR holding the zero-terminated `text`; null gives null. */
BSTR SysAllocString(const char16_t* text);
/* Frees a BSTR; null does nothing. */
void SysFreeString(BSTR text);
/* Length in characters; 0 for null. */
uint32_t SysStringLen(const char16_t* text);

/* A new reference-counted string of `length` characters, with count 1. */
char16_t* HostStrAlloc(const char16_t* chars, int32_t length);
/* Takes one more reference; a constant or null is left alone. */
void HostStrAddRef(const char16_t* text);
/* Drops one reference and frees the string when none is left; a constant
 * or null is left alone. */
void HostStrRelease(const char16_t* text);
/* Length in characters; 0 for null. */
int32_t HostStrLength(const char16_t* text);
/* The reference count (-1 for a constant); 0 for null. */
int32_t HostStrRefCount(const char16_t* text);

#ifdef __cplusplus
}

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 <-> UTF-16; invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// A zero-terminated UTF-16 string; null is the empty text.
std::string Utf16ToUtf8(const char16_t* text);

// A BSTR that frees itself. Passing `get()` lends it; `release()` hands it
// over to a caller that frees it.
class WideString {
public:
    WideString() = default;
    explicit WideString(std::string_view utf8);
    // Takes ownership of a BSTR.
    static WideString Adopt(BSTR text);
    WideString(WideString&& other) noexcept;
    WideString& operator=(WideString&& other) noexcept;
    WideString(const WideString&) = delete;
    WideString& operator=(const WideString&) = delete;
    ~WideString();

    BSTR get() const { return text_; }
    BSTR release();
    std::string ToUtf8() const;

private:
    BSTR text_ = nullptr;
};

std::string BStrToUtf8(const char16_t* text);  // null is the empty text
BSTR BStrFromUtf8(std::string_view text);      // the caller frees it

// A reference-counted string as UTF-8, and a new one (count 1) from UTF-8.
std::string HostStrToUtf8(const char16_t* text);
char16_t* HostStrFromUtf8(std::string_view text);

// A constant reference-counted string with static storage:
//   static constinit HostStrConstant<6> kName(u"hello");
//   call(kName.chars);
template <std::size_t N>
struct HostStrConstant {
    constexpr HostStrConstant(const char16_t (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    int32_t refCount = -1;
    int32_t length = static_cast<int32_t>(N - 1);
    char16_t chars[N] = {};
};

#endif
