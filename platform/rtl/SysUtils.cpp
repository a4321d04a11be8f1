/*
 * Implements the basic text helpers: trimming, ASCII case folding, comparison, searching, slicing
 * and replacing. Case folding touches single bytes in the ASCII letter ranges, so the bytes of
 * multi-byte UTF-8 characters pass through unchanged. Only the code point functions look at
 * character boundaries, through ICU. The functions keep no state, and apart from TrimRightInPlace
 * they leave their input alone.
 */
#include "platform/rtl/SysUtils.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace {

bool isBlankOrControl(char c) {
    // Without the unsigned cast, bytes of accented letters would be negative where char is signed,
    // and would be trimmed as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

std::size_t trimmedRightEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isBlankOrControl(text[end - 1])) --end;
    return end;
}

std::size_t findFrom(std::string_view text, std::string_view needle, std::size_t start, bool ignoreCase) {
    // `start` may equal the text's size but not exceed it, as the other branch adds it to an
    // iterator.
    if (!ignoreCase) return text.find(needle, start);
    const auto sameLetter = [](char a, char b) { return LowCase(a) == LowCase(b); };
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), needle.begin(),
                                   needle.end(), sameLetter);
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

}  // namespace

char UpCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string TrimLeft(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlankOrControl(text[start])) ++start;
    return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
    return std::string(text.substr(0, trimmedRightEnd(text)));
}

void TrimRightInPlace(std::string& text) {
    text.resize(trimmedRightEnd(text));
}

std::string Trim(std::string_view text) {
    // The view handed to TrimLeft points into TrimRight's temporary, which lives until the full
    // expression ends; TrimLeft has made its own copy by then.
    return TrimLeft(TrimRight(text));
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpCase(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowCase(c);
    return result;
}

int CompareText(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned lower-case codes: non-ASCII bytes sort after ASCII, and '_' sorts
        // before the letters.
        const auto x = static_cast<unsigned char>(LowCase(a[i]));
        const auto y = static_cast<unsigned char>(LowCase(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // With an equal common part, the shorter text comes first.
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
    return CompareText(a, b) == 0;
}

int Pos(std::string_view needle, std::string_view text) {
    // find would report an empty needle at offset 0, hence position 1; here it counts as absent.
    if (needle.empty()) return 0;
    const std::size_t found = text.find(needle);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string Copy(std::string_view text, int index, int count) {
    // An index below 1 is read as 1 without shortening the count: Copy("abc", -1, 2) gives "ab".
    const std::size_t start = static_cast<std::size_t>(std::max(index, 1) - 1);
    if (count <= 0 || start >= text.size()) return {};
    return std::string(text.substr(start, static_cast<std::size_t>(count)));
}

// Both walk the text with ICU's UTF-8 macros, which step over a malformed
// sequence as one code point.
int CodePointLength(std::string_view text) {
    const auto length = static_cast<std::int32_t>(text.size());
    int count = 0;
    for (std::int32_t offset = 0; offset < length; ++count) U8_FWD_1(text.data(), offset, length);
    return count;
}

std::string LeftCodePoints(std::string_view text, int count) {
    if (count <= 0) return {};
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    // Stops at the end of the text when it has fewer than `count` code points, and never cuts a
    // well-formed character in half.
    U8_FWD_N(text.data(), offset, length, count);
    return std::string(text.substr(0, static_cast<std::size_t>(offset)));
}

std::string QuotedStr(std::string_view text) {
    return "'" + StringReplace(text, "'", "''", ReplaceFlags::All) + "'";
}

std::string StringReplace(std::string_view text, std::string_view from, std::string_view to, ReplaceFlags flags) {
    // An empty `from` would match without advancing, and replacing all would never end.
    if (from.empty()) return std::string(text);
    const int bits = static_cast<int>(flags);
    const bool all = bits & static_cast<int>(ReplaceFlags::All);
    const bool ignoreCase = bits & static_cast<int>(ReplaceFlags::IgnoreCase);
    std::string result;
    std::size_t start = 0;
    // The search resumes in the source text behind each match, so inserted text is not searched
    // again; QuotedStr relies on this to double each quote just once.
    for (std::size_t found = findFrom(text, from, 0, ignoreCase); found != std::string_view::npos;
         found = all ? findFrom(text, from, start, ignoreCase) : std::string_view::npos) {
        result.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    // Adds what follows the last match, or the whole text when nothing matched.
    result.append(text.substr(start));
    return result;
}
