#include "platform/db/RowMatcher.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/db/DbMessages.h"
#include "platform/rtl/Exceptions.h"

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
}  // namespace

RowMatcher::RowMatcher(const std::vector<const TField*>& fields, const Variant& keyValues, TLocateOptions options)
    : options_(options) {
    const bool several = fields.size() > 1 || keyValues.IsArray();
    const int count = keyValues.IsArray() ? keyValues.HighBound() - keyValues.LowBound() + 1 : 1;
    if (several && count != static_cast<int>(fields.size()))
        throw EVariantError(
            DbMessages::Text(DbMessages::KeyCount, {std::to_string(count), std::to_string(fields.size())}));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TField& field = *fields[i];
        const Variant& raw = several ? keyValues[keyValues.LowBound() + static_cast<int>(i)] : keyValues;
        Key key;
        key.slot = field.Slot();
        key.text = IsTextFieldType(field.DataType()) && !raw.IsNull() && !raw.IsEmpty();
        if (raw.IsNull() || raw.IsEmpty())
            key.value = Variant::Null();
        else
            key.value = key.text && options.partialKey ? Variant(VarToStr(raw)) : field.Convert(raw);
        if (key.text) key.keyText = key.value.AsString();
        if (key.text && options.caseInsensitive) key.folded = FoldedCodePoints(key.keyText);
        keys_.push_back(std::move(key));
    }
}

bool RowMatcher::Matches(const std::vector<Variant>& row) const {
    for (const Key& key : keys_) {
        const Variant& value = row[static_cast<std::size_t>(key.slot)];
        if (key.value.IsNull()) {
            if (!value.IsNull()) return false;
        } else if (key.text && (options_.caseInsensitive || options_.partialKey)) {
            const std::string* text = value.TextOrNull();
            if (!text || !textMatches(*text, key)) return false;
        } else if (value.IsNull() || !(value == key.value)) {
            return false;
        }
    }
    return true;
}

bool RowMatcher::textMatches(const std::string& value, const Key& key) const {
    if (!options_.caseInsensitive) return value.starts_with(key.keyText);
    const auto length = static_cast<std::int32_t>(value.size());
    std::int32_t i = 0;
    for (int wanted : key.folded) {
        if (i >= length) return false;
        UChar32 c;
        U8_NEXT(value.data(), i, length, c);
        if (Folded(c) != wanted) return false;
    }
    return options_.partialKey || i == length;
}
