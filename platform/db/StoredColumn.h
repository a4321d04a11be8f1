#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Variant.h"

// The values of one column of a RowStore, kept by kind: fixed-width values
// (Booleans, integers, floats, currency, dates) side by side in one buffer,
// texts as an offset and a length into one arena of bytes, nulls as a
// bitmap (made when the first null comes). The column takes the kind of its first value that is not null; a
// value of another kind (an expression's mixed results, an array, Empty)
// turns it into a column of variants, so that every value reads back as it
// was stored, of the same kind.
//
// Texts may be padded with blanks to a number of code points, as a fixed
// text is kept: the blanks are added when a value is read and never stored.
class StoredColumn {
public:
    std::size_t size() const { return size_; }

    Variant Value(std::size_t row) const;
    bool IsNull(std::size_t row) const {
        switch (storage_) {
            case Storage::Nulls: return true;
            case Storage::Variants: return variants_[row].IsNull();
            default: return nullAt(row);
        }
    }
    // A text value where it is kept, without the blanks that pad it; false
    // for a null or a value of another kind. Valid until the column changes.
    // Inline, as a scan of the column calls it for every row.
    bool TextAt(std::size_t row, std::string_view& text) const {
        if (storage_ == Storage::Text) {
            if (nullAt(row)) return false;
            const TextSpan at = span(row);
            text = std::string_view(arena_.data() + at.offset, at.length);
            return true;
        }
        const std::string* held = storage_ == Storage::Variants ? variants_[row].TextOrNull() : nullptr;
        if (held) text = *held;
        return held != nullptr;
    }
    // The first row from `first` on whose value is a text (as kept, without
    // its padding) that `matches` accepts; size() when there is none.
    template <class Matches>
    std::size_t FindText(std::size_t first, Matches matches) const {
        if (storage_ == Storage::Text) {
            const char* arena = arena_.data();
            const std::byte* spans = fixed_.data();
            const bool anyNull = !nulls_.empty();
            for (std::size_t row = first, rows = size_; row < rows; ++row) {
                if (anyNull && nulls_[row]) continue;
                TextSpan at;
                std::memcpy(&at, spans + row * sizeof at, sizeof at);
                if (matches(std::string_view(arena + at.offset, at.length))) return row;
            }
            return size_;
        }
        std::string_view text;
        for (std::size_t row = first; row < size_; ++row)
            if (TextAt(row, text) && matches(text)) return row;
        return size_;
    }
    // The code points a text is padded to with blanks when read; 0: none.
    int TextPadding() const { return padTo_; }
    void PadTexts(int codePoints) { padTo_ = codePoints; }

    // A new value at `row`; the rows from there on move down by one.
    void Insert(std::size_t row, const Variant& value);
    void Set(std::size_t row, const Variant& value);
    void Erase(std::size_t row);
    void Reserve(std::size_t rows);

private:
    enum class Storage { Nulls, Fixed, Text, Variants };
    struct TextSpan {
        std::uint32_t offset;
        std::uint32_t length;
    };

    Variant stored(std::size_t row) const;
    bool append(const Variant& value);
    bool roomFor(std::size_t textBytes);
    void adopt(const Variant& value);
    void turnIntoVariants();
    bool nullAt(std::size_t row) const { return !nulls_.empty() && nulls_[row]; }
    void markNull(std::size_t row, bool null);
    void setText(std::size_t row, std::string_view text);
    TextSpan span(std::size_t row) const {
        TextSpan at;
        std::memcpy(&at, &fixed_[row * width_], sizeof at);
        return at;
    }
    void forgetText(std::size_t row);
    void compactArena();

    Storage storage_ = Storage::Nulls;
    VarType kind_ = VarType::Null;  // of every value not null, unless Variants
    std::size_t width_ = 0;         // bytes of a fixed value or a TextSpan
    std::size_t size_ = 0;
    std::size_t reserved_ = 0;
    std::vector<bool> nulls_;       // one per row once a row of Fixed or Text is null; empty before
    std::vector<std::byte> fixed_;  // `width_` bytes per row
    std::string arena_;
    std::size_t unusedBytes_ = 0;   // of the arena: texts replaced or removed
    std::vector<Variant> variants_;
    int padTo_ = 0;
};
