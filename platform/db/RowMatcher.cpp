/*
 * Finds the first row whose columns match a set of key values, optionally ignoring case or
 * accepting a prefix. The constructor prepares each key once: converted, as text and, for a search
 * that ignores case, folded. FirstMatch then scans the store from row 0, with a text scan for a
 * single text key under either option and a row-by-row test otherwise. Both paths leave stored
 * texts to textMatches, so padding blanks count the same way in each.
 */
#include "platform/db/RowMatcher.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/db/DbMessages.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

TLocateOptions::TLocateOptions(std::initializer_list<TLocateOption> options) {
    for (TLocateOption option : options) {
        if (option == TLocateOption::loCaseInsensitive) caseInsensitive = true;
        if (option == TLocateOption::loPartialKey) partialKey = true;
    }
}

namespace {

// ASCII letters fold without asking ICU: most of a column's texts are ASCII.
int Folded(UChar32 c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    // Simple folding maps one code point to one, so texts can be compared step by step; "ß" does
    // not match "ss".
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

std::vector<int> FoldedCodePoints(const std::string& text) {
    std::vector<int> folded;
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        folded.push_back(Folded(c));
    }
    return folded;
}

// A quick refusal for the usual row: its first bytes are ASCII and one of
// them differs from the key's; false leaves the answer to the full comparison.
inline bool AsciiMismatch(std::string_view value, std::string_view foldedAscii) {
    // A value shorter than the key is not refused for its length, as padding blanks may supply the
    // rest.
    const std::size_t count = std::min(value.size(), foldedAscii.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        // A non-ASCII character may still fold to an ASCII letter, as the Kelvin sign does to "k".
        if (c >= 0x80) return false;
        if (Folded(c) != foldedAscii[i]) return true;
    }
    return false;
}

// The code points of a stored text, then the blanks that pad it to
// `padTo` code points.
class PaddedText {
public:
    PaddedText(std::string_view text, int padTo) : text_(text), length_(static_cast<std::int32_t>(text.size())), padTo_(padTo) {}

    // at_ counts bytes but read_ counts code points, the unit of padTo_: "ñ" padded to 3 yields
    // "ñ" and two blanks, then false.
    bool Next(UChar32& c) {
        if (at_ < length_) {
            U8_NEXT(text_.data(), at_, length_, c);
        } else if (read_ < padTo_) {
            c = ' ';
        } else {
            return false;
        }
        ++read_;
        return true;
    }
    bool AtEnd() const { return at_ >= length_ && read_ >= padTo_; }

private:
    std::string_view text_;
    std::int32_t length_;
    std::int32_t at_ = 0;
    int read_ = 0;
    int padTo_;
};
}  // namespace

RowMatcher::RowMatcher(const std::vector<const TField*>& fields, const Variant& keyValues, TLocateOptions options)
    : options_(options) {
    // An array is indexed even for one field, while a plain value serves a single field whole. A
    // plain value for two fields counts as 1 and raises.
    const bool several = fields.size() > 1 || keyValues.IsArray();
    const int count = keyValues.IsArray() ? keyValues.HighBound() - keyValues.LowBound() + 1 : 1;
    if (several && count != static_cast<int>(fields.size()))
        throw EVariantError(
            DbMessages::Text(DbMessages::KeyCount, {std::to_string(count), std::to_string(fields.size())}));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TField& field = *fields[i];
        const Variant& raw = several ? keyValues[keyValues.LowBound() + static_cast<int>(i)] : keyValues;
        Key key;
        // The slot is a row column only for a data field of an open dataset, so other fields must
        // not be passed in.
        key.column = static_cast<std::size_t>(field.Slot());
        key.text = IsTextFieldType(field.DataType()) && !raw.IsNull() && !raw.IsEmpty();
        // A partial key is not converted, because a fixed field would pad it: "ab" with blanks
        // added would no longer be a prefix of "abc".
        if (raw.IsNull() || raw.IsEmpty())
            key.value = Variant::Null();
        else
            key.value = key.text && options.partialKey ? Variant(VarToStr(raw)) : field.Convert(raw);
        key.null = key.value.IsNull();
        if (key.text) key.keyText = key.value.AsString();
        if (key.text && options.caseInsensitive) key.folded = FoldedCodePoints(key.keyText);
        for (int c : key.folded) {
            if (c >= 0x80) break;
            key.foldedAscii += static_cast<char>(c);
        }
        keys_.push_back(std::move(key));
    }
}

bool RowMatcher::matches(const RowStore& rows, std::size_t row) const {
    for (const Key& key : keys_)
        if (!keyMatches(rows, row, key)) return false;
    return true;
}

std::size_t RowMatcher::FirstMatch(const RowStore& rows) const {
    const bool oneText = keys_.size() == 1 && keys_[0].text && (options_.caseInsensitive || options_.partialKey);
    if (oneText) {
        const Key& key = keys_[0];
        const int padTo = rows.TextPadding(key.column);
        const auto matches = [&](std::string_view text) { return textMatches(text, padTo, key); };
        if (!options_.caseInsensitive) return rows.FindText(key.column, 0, matches);
        // Most rows differ from the key in their first letters, which a glance refuses.
        const std::string_view ascii = key.foldedAscii;
        return rows.FindText(key.column, 0, [&](std::string_view text) { return !AsciiMismatch(text, ascii) && matches(text); });
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (matches(rows, row)) return row;
    // The row count stands for no match.
    return rows.size();
}

bool RowMatcher::keyMatches(const RowStore& rows, std::size_t row, const Key& key) const {
    if (key.null) return rows.IsNull(row, key.column);
    std::string_view text;
    if (key.text && rows.TextAt(row, key.column, text)) return textMatches(text, rows.TextPadding(key.column), key);
    // No text to compare means no match under either option; an exact search compares the values
    // instead.
    if (key.text && (options_.caseInsensitive || options_.partialKey)) return false;
    const Variant value = rows.Value(row, key.column);
    return !value.IsNull() && value == key.value;
}

bool RowMatcher::textMatches(std::string_view value, int padTo, const Key& key) const {
    if (!options_.caseInsensitive) return bytesMatch(value, padTo, key.keyText);
    PaddedText text(value, padTo);
    for (int wanted : key.folded) {
        UChar32 c;
        if (!text.Next(c) || Folded(c) != wanted) return false;
    }
    // Once the key is used up a prefix search is satisfied; a full one also needs the text and its
    // padding to be used up.
    return options_.partialKey || text.AtEnd();
}

// The stored text with its padding against the key, byte for byte: a key
// may go on into the blanks that pad the text.
bool RowMatcher::bytesMatch(std::string_view value, int padTo, std::string_view key) const {
    if (options_.partialKey && key.size() <= value.size()) return value.starts_with(key);
    if (!key.starts_with(value)) return false;
    const std::string_view rest = key.substr(value.size());
    if (rest.find_first_not_of(' ') != std::string_view::npos) return false;
    // With "ab" padded to 5 the padding is 3: a key of "ab" and two blanks matches as a prefix,
    // but a full match needs all three blanks. Without padding the result is 0, so no extra blanks
    // are accepted.
    const auto padding = static_cast<std::size_t>(std::max(0, padTo - CodePointLength(value)));
    return options_.partialKey ? rest.size() <= padding : rest.size() == padding;
}
