/*
 * Converts text between UTF-8 and UTF-16 and manages the two kinds of UTF-16 strings that carry a
 * header in front of their characters. Both kinds live in one malloc block whose pointer is handed
 * out past the header, so length lookups and frees first step back by the size of that header. The
 * C functions report a failed allocation with null, which the C++ helpers turn into an exception.
 * UTF-8 input passes through a temporary std::u16string before it is copied into a block, while
 * output is converted straight from a view over the block.
 */
#include "platform/rtl/WideStrings.h"

#include <unicode/ustring.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/Exceptions.h"

namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

// The header stored just before the characters of a BSTR.
struct BStrHeader {
    uint32_t byteLength;
};

// The header stored just before the characters of a reference-counted string.
struct HostStrHeader {
    int32_t refCount;
    int32_t length;
};

// Padding in either struct would shift the fields away from the fixed offsets before the
// characters, so the sizes are pinned to 4 and 8 bytes.
static_assert(sizeof(BStrHeader) == 4 && sizeof(HostStrHeader) == 8);

template <class Header>
Header* headerOf(const char16_t* text) {
    // The pointer must be non-null and stand at the first character; callers test for null first.
    // The const is cast away because the same helper serves reading, counting and freeing.
    return reinterpret_cast<Header*>(const_cast<char*>(reinterpret_cast<const char*>(text)) - sizeof(Header));
}

// Room for a header and `length` characters plus the terminating zero; the
// characters are copied from `chars`, or zeroed when it is null. Null when
// the memory is not there.
template <class Header>
char16_t* allocateWithHeader(const Header& header, const char16_t* chars, std::size_t length) {
    // The extra unit is for the terminating zero, which the header does not count: a BSTR of 3
    // characters takes 4 + (3 + 1) * 2 = 12 bytes.
    void* block = std::malloc(sizeof(Header) + (length + 1) * sizeof(char16_t));
    if (block == nullptr) return nullptr;
    std::memcpy(block, &header, sizeof(Header));
    auto* text = reinterpret_cast<char16_t*>(static_cast<char*>(block) + sizeof(Header));
    if (chars != nullptr) std::memcpy(text, chars, length * sizeof(char16_t));
    else std::memset(text, 0, length * sizeof(char16_t));
    text[length] = u'\0';
    return text;
}

std::u16string_view zeroTerminated(const char16_t* text) {
    return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

std::u16string_view bstrView(const char16_t* text) {
    // The length comes from the header, so zeros inside the text do not cut it short.
    return text == nullptr ? std::u16string_view() : std::u16string_view(text, SysStringLen(text));
}

std::u16string_view hostStrView(const char16_t* text) {
    // Null needs no test of its own, because HostStrLength gives 0 for it and a view of null with
    // length 0 is valid.
    return std::u16string_view(text, static_cast<std::size_t>(HostStrLength(text)));
}

std::atomic_ref<int32_t> refCountOf(const char16_t* text) {
    // The field stays a plain int32_t in the shared layout, while each access to it through this
    // reference is atomic.
    return std::atomic_ref<int32_t>(headerOf<HostStrHeader>(text)->refCount);
}

char16_t* allocatedOrRaise(char16_t* text) {
    if (text == nullptr) throw EOutOfMemory("Out of memory");
    return text;
}

}  // namespace

extern "C" {

BSTR SysAllocStringLen(const char16_t* chars, uint32_t length) {
    // The header holds the length in bytes as 32 bits, so more than 2147483647 characters would
    // wrap it.
    if (length > UINT32_MAX / sizeof(char16_t)) return nullptr;
    return allocateWithHeader(BStrHeader{length * static_cast<uint32_t>(sizeof(char16_t))}, chars, length);
}

BSTR SysAllocString(const char16_t* text) {
    if (text == nullptr) return nullptr;
    return SysAllocStringLen(text, static_cast<uint32_t>(zeroTerminated(text).size()));
}

void SysFreeString(BSTR text) {
    if (text != nullptr) std::free(headerOf<BStrHeader>(text));
}

uint32_t SysStringLen(const char16_t* text) {
    return text == nullptr ? 0 : headerOf<BStrHeader>(text)->byteLength / sizeof(char16_t);
}

char16_t* HostStrAlloc(const char16_t* chars, int32_t length) {
    // A negative length counts as 0 and still gives an allocated, empty string.
    const int32_t size = length < 0 ? 0 : length;
    return allocateWithHeader(HostStrHeader{1, size}, chars, static_cast<std::size_t>(size));
}

void HostStrAddRef(const char16_t* text) {
    // Null needs its own test, since its count reads as 0 and would pass as an ordinary string. A
    // negative count marks static storage, which must be neither counted nor freed.
    if (text == nullptr || HostStrRefCount(text) < 0) return;
    refCountOf(text).fetch_add(1);
}

void HostStrRelease(const char16_t* text) {
    if (text == nullptr || HostStrRefCount(text) < 0) return;
    // fetch_sub returns the count before the subtraction. With two references, the releases see 2
    // and then 1, so exactly one caller frees the block.
    if (refCountOf(text).fetch_sub(1) == 1) std::free(headerOf<HostStrHeader>(text));
}

int32_t HostStrLength(const char16_t* text) {
    return text == nullptr ? 0 : headerOf<HostStrHeader>(text)->length;
}

int32_t HostStrRefCount(const char16_t* text) {
    return text == nullptr ? 0 : refCountOf(text).load();
}

}  // extern "C"

std::u16string Utf8ToUtf16(std::string_view text) {
    if (text.empty()) return {};
    std::u16string result(text.size(), u'\0');  // never more UTF-16 units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(result.data()), static_cast<int32_t>(result.size()), &length,
                         text.data(), static_cast<int32_t>(text.size()), kReplacementCharacter, nullptr, &status);
    // A result that fills the buffer leaves no room for ICU's terminator; that is a warning, which
    // U_SUCCESS accepts. A real failure gives an empty string, not an exception.
    result.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    if (text.empty()) return {};
    // A surrogate pair has 6 bytes reserved and uses 4; the resize below drops the surplus.
    std::string result(text.size() * 3, '\0');  // a UTF-16 unit never needs more than 3 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length,
                       reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()),
                       kReplacementCharacter, nullptr, &status);
    result.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return result;
}

std::string Utf16ToUtf8(const char16_t* text) {
    return Utf16ToUtf8(zeroTerminated(text));
}

WideString::WideString(std::string_view utf8) : text_(BStrFromUtf8(utf8)) {}

// The pointer must come from the SysAllocString functions, because the destructor frees it through
// its header.
WideString WideString::Adopt(BSTR text) {
    WideString result;
    result.text_ = text;
    return result;
}

WideString::WideString(WideString&& other) noexcept : text_(other.release()) {}

WideString& WideString::operator=(WideString&& other) noexcept {
    // Without this test a move onto itself would free the text and then keep the dangling pointer.
    if (this != &other) {
        SysFreeString(text_);
        text_ = other.release();
    }
    return *this;
}

WideString::~WideString() {
    SysFreeString(text_);
}

BSTR WideString::release() {
    BSTR text = text_;
    text_ = nullptr;
    return text;
}

std::string WideString::ToUtf8() const {
    return BStrToUtf8(text_);
}

std::string BStrToUtf8(const char16_t* text) {
    return Utf16ToUtf8(bstrView(text));
}

BSTR BStrFromUtf8(std::string_view text) {
    const std::u16string wide = Utf8ToUtf16(text);
    // An empty text still gets an allocated BSTR of length 0, so null here means that the
    // allocation was refused.
    return allocatedOrRaise(SysAllocStringLen(wide.data(), static_cast<uint32_t>(wide.size())));
}

std::string HostStrToUtf8(const char16_t* text) {
    return Utf16ToUtf8(hostStrView(text));
}

char16_t* HostStrFromUtf8(std::string_view text) {
    const std::u16string wide = Utf8ToUtf16(text);
    return allocatedOrRaise(HostStrAlloc(wide.data(), static_cast<int32_t>(wide.size())));
}
