/*
 * Keeps one column's values in a compact form and moves to a looser one when a value does not fit.
 * A column starts as a mere count of nulls, takes fixed slots or text spans with its first other
 * value, and goes over to variants when kinds mix or the arena cannot take a text; no method leads
 * back. Insert tries append first and otherwise opens a slot for Set to fill. Replaced texts stay
 * in the arena, counted in unusedBytes_, until compactArena copies the live ones.
 */
#include "platform/db/StoredColumn.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/rtl/SysUtils.h"

namespace {

// Zero means that the kind has no fixed form here, which sends adopt to variants. Encode and
// Decode must use exactly these widths, as the slots lie side by side.
std::size_t FixedWidth(VarType kind) {
    switch (kind) {
        case VarType::Boolean: return 1;
        case VarType::SmallInt: return sizeof(std::int16_t);
        case VarType::Integer: return sizeof(std::int32_t);
        case VarType::Int64:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: return 8;
        default: return 0;
    }
}

// The bytes are copied because the buffer is an array of std::byte, which must not be accessed
// through a pointer to T.
template <class T>
void Put(std::byte* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

template <class T>
T Get(const std::byte* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Encode(const Variant& value, std::byte* at) {
    switch (value.Type()) {
        case VarType::Boolean: Put<std::uint8_t>(at, value.AsBoolean() ? 1 : 0); break;
        case VarType::SmallInt: Put(at, static_cast<std::int16_t>(value.AsInteger())); break;
        case VarType::Integer: Put(at, value.AsInteger()); break;
        case VarType::Int64: Put(at, value.AsInt64()); break;
        case VarType::Double: Put(at, value.AsDouble()); break;
        case VarType::Currency: Put(at, value.AsCurrency().scaled); break;
        case VarType::Date: Put(at, value.AsDateTime()); break;
        default: break;
    }
}

Variant Decode(VarType kind, const std::byte* at) {
    switch (kind) {
        case VarType::Boolean: return Variant(Get<std::uint8_t>(at) != 0);
        case VarType::SmallInt: return Variant(Get<std::int16_t>(at));
        case VarType::Integer: return Variant(static_cast<int>(Get<std::int32_t>(at)));
        case VarType::Int64: return Variant(Get<std::int64_t>(at));
        case VarType::Double: return Variant(Get<double>(at));
        case VarType::Currency: return Variant(Currency{Get<std::int64_t>(at)});
        case VarType::Date: return Variant::FromDate(Get<double>(at));
        default: return Variant::Null();
    }
}

// A text without the blanks that padding to `padTo` code points gives back.
std::string_view Unpadded(std::string_view text, int padTo) {
    // A text longer than padTo keeps its blanks, since Value adds none to it and they would be
    // lost. With padTo 5, "ab" and three blanks is kept as "ab"; with four blanks it has 6 code
    // points and stays whole.
    if (padTo == 0 || text.empty() || text.back() != ' ' || CodePointLength(text) > padTo) return text;
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// An arena this full is packed before it grows further.
constexpr std::size_t kArenaWorthPacking = 64 * 1024;
}  // namespace

// Gives the value without adding padding, so turnIntoVariants does not write those blanks into
// memory.
Variant StoredColumn::stored(std::size_t row) const {
    switch (storage_) {
        case Storage::Nulls: return Variant::Null();
        case Storage::Variants: return variants_[row];
        case Storage::Fixed: return nullAt(row) ? Variant::Null() : Decode(kind_, &fixed_[row * width_]);
        case Storage::Text: break;
    }
    if (nullAt(row)) return Variant::Null();
    const TextSpan text = span(row);
    return Variant(std::string_view(arena_.data() + text.offset, text.length));
}

Variant StoredColumn::Value(std::size_t row) const {
    std::string_view text;
    if (padTo_ == 0 || !TextAt(row, text)) return stored(row);
    // Padding counts code points, not bytes: with padTo_ 5, a text of two code points gets three
    // blanks even if it takes four bytes.
    const int missing = padTo_ - CodePointLength(text);
    if (missing <= 0) return stored(row);
    std::string padded;
    padded.reserve(text.size() + static_cast<std::size_t>(missing));
    padded.append(text).append(static_cast<std::size_t>(missing), ' ');
    return Variant(std::move(padded));
}

void StoredColumn::Insert(std::size_t row, const Variant& value) {
    if (row == size_ && append(value)) return;
    // A slot of zeros (an empty text), then the value.
    switch (storage_) {
        case Storage::Variants: variants_.insert(variants_.begin() + static_cast<std::ptrdiff_t>(row), Variant::Null()); break;
        case Storage::Fixed:
        case Storage::Text:
            fixed_.insert(fixed_.begin() + static_cast<std::ptrdiff_t>(row * width_), width_, std::byte{0});
            if (!nulls_.empty()) nulls_.insert(nulls_.begin() + static_cast<std::ptrdiff_t>(row), false);
            break;
        case Storage::Nulls: break;
    }
    // The size grows before Set, because adopt, markNull and turnIntoVariants size their buffers
    // by it.
    ++size_;
    Set(row, value);
}

// A value after the last row, without opening a slot first, when it is
// null or of the column's kind (as a backend's rows come); false otherwise.
bool StoredColumn::append(const Variant& value) {
    const VarType type = value.Type();
    const bool null = type == VarType::Null;
    if (storage_ == Storage::Variants) {
        variants_.push_back(value);
    } else if (storage_ == Storage::Nulls) {
        if (!null) return false;
    } else if (null || type == kind_) {
        // A null takes a slot of zeros too, so that row * width_ still finds the rows after it.
        std::byte bytes[8] = {};
        if (storage_ == Storage::Fixed && !null) Encode(value, bytes);
        if (storage_ == Storage::Text && !null) {
            const std::string_view text = Unpadded(*value.TextOrNull(), padTo_);
            if (!roomFor(text.size())) return false;
            // The offset is taken after roomFor, which may pack the arena and so move its end.
            Put(bytes, TextSpan{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(text.size())});
            arena_.append(text);
        }
        const std::size_t end = fixed_.size();
        fixed_.resize(end + width_);
        std::memcpy(fixed_.data() + end, bytes, width_);
        // The bitmap starts with flags for the size_ rows before this one; the next line adds the
        // flag of the new row.
        if (null && nulls_.empty()) nulls_.assign(size_, false);
        if (!nulls_.empty()) nulls_.push_back(null);
    } else {
        return false;
    }
    ++size_;
    return true;
}

void StoredColumn::Set(std::size_t row, const Variant& value) {
    if (value.IsNull()) {
        if (storage_ == Storage::Variants) {
            variants_[row] = Variant::Null();
        } else if (storage_ != Storage::Nulls) {
            // The bytes are counted before the row is marked, as forgetText skips null rows.
            forgetText(row);
            markNull(row, true);
        }
        return;
    }
    // adopt may itself choose variants, so the kind is compared only afterwards, and only for the
    // other forms.
    if (storage_ == Storage::Nulls) adopt(value);
    if (storage_ != Storage::Variants && value.Type() != kind_) turnIntoVariants();
    switch (storage_) {
        case Storage::Variants: variants_[row] = value; break;
        case Storage::Fixed:
            Encode(value, &fixed_[row * width_]);
            markNull(row, false);
            break;
        case Storage::Text: setText(row, Unpadded(*value.TextOrNull(), padTo_)); break;
        case Storage::Nulls: break;
    }
}

void StoredColumn::Erase(std::size_t row) {
    switch (storage_) {
        case Storage::Variants: variants_.erase(variants_.begin() + static_cast<std::ptrdiff_t>(row)); break;
        case Storage::Fixed:
        case Storage::Text: {
            // The text's length has to be read before its slot goes.
            forgetText(row);
            const auto from = fixed_.begin() + static_cast<std::ptrdiff_t>(row * width_);
            fixed_.erase(from, from + static_cast<std::ptrdiff_t>(width_));
            if (!nulls_.empty()) nulls_.erase(nulls_.begin() + static_cast<std::ptrdiff_t>(row));
            break;
        }
        case Storage::Nulls: break;
    }
    --size_;
}

// While the column holds only nulls, width_ is 0 and no bytes are set aside; adopt uses reserved_
// once the width is known.
void StoredColumn::Reserve(std::size_t rows) {
    reserved_ = rows;
    if (storage_ == Storage::Variants) variants_.reserve(rows);
    fixed_.reserve(rows * width_);
}

// The first value that is not null chooses how the column keeps its values.
void StoredColumn::adopt(const Variant& value) {
    kind_ = value.Type();
    width_ = kind_ == VarType::String ? sizeof(TextSpan) : FixedWidth(kind_);
    if (width_ == 0) {
        turnIntoVariants();
        return;
    }
    storage_ = kind_ == VarType::String ? Storage::Text : Storage::Fixed;
    fixed_.reserve(reserved_ * width_);
    fixed_.assign(size_ * width_, std::byte{0});
    // Set clears the flag of its own row next: three nulls followed by a 7 give four flags, and
    // the last is cleared. A lone row needs no bitmap.
    if (size_ > 1) nulls_.assign(size_, true);  // every row but the one being set
}

void StoredColumn::turnIntoVariants() {
    std::vector<Variant> values;
    values.reserve(std::max(size_, reserved_));
    // stored reads through the old form, so the rows are copied out before its buffers are
    // released and storage_ changes.
    for (std::size_t row = 0; row < size_; ++row) values.push_back(stored(row));
    variants_ = std::move(values);
    nulls_ = {};
    fixed_ = {};
    arena_ = {};
    unusedBytes_ = 0;
    width_ = 0;
    storage_ = Storage::Variants;
}

// Only counts the bytes and leaves the span alone. The caller must then overwrite the span, remove
// it or mark the row null, or the same bytes would count twice.
void StoredColumn::forgetText(std::size_t row) {
    if (storage_ == Storage::Text && !nullAt(row)) unusedBytes_ += span(row).length;
}

void StoredColumn::markNull(std::size_t row, bool null) {
    // No bitmap means no nulls, so clearing a flag needs none to be made.
    if (nulls_.empty() && !null) return;
    if (nulls_.empty()) nulls_.assign(size_, false);
    nulls_[row] = null;
}

// Offsets count 32 bits: an arena packed as far as it goes that cannot take
// the text any more makes the column keep variants.
bool StoredColumn::roomFor(std::size_t textBytes) {
    constexpr std::size_t most = std::numeric_limits<std::uint32_t>::max();
    // Packing waits until more than half is unused, so a pass shrinks the arena to less than half:
    // 100,000 bytes with 60,000 unused become 40,000, while with 40,000 unused they stay.
    if (unusedBytes_ > arena_.size() / 2 && arena_.size() > kArenaWorthPacking) compactArena();
    if (arena_.size() + textBytes > most) compactArena();
    return arena_.size() + textBytes <= most;
}

// The row holds an empty text while the arena is packed, so none of its
// former bytes are kept.
void StoredColumn::setText(std::size_t row, std::string_view text) {
    // A new text goes to the end of the arena even when it is shorter than the old one: "abc"
    // replaced by "xy" leaves 3 unused bytes and adds 2.
    forgetText(row);
    // A row that was null may still hold a span from before an earlier packing, so zeros replace
    // it before the row counts as a text again.
    Put(&fixed_[row * width_], TextSpan{0, 0});
    markNull(row, false);
    if (!roomFor(text.size())) {
        turnIntoVariants();
        variants_[row] = Variant(text);
        return;
    }
    Put(&fixed_[row * width_], TextSpan{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(text.size())});
    arena_.append(text);
}

// The lengths of the rows that are not null and unusedBytes_ add up to the arena's size, so the
// room reserved is what the live texts need.
void StoredColumn::compactArena() {
    std::string packed;
    packed.reserve(arena_.size() - unusedBytes_);
    for (std::size_t row = 0; row < size_; ++row) {
        // A null row's span may be out of date, and its bytes are already counted as unused.
        if (nullAt(row)) continue;
        TextSpan text = span(row);
        packed.append(arena_, text.offset, text.length);
        // With 2 bytes packed before it, a text of 3 brings the size to 5, and 5 - 3 gives its new
        // offset 2.
        text.offset = static_cast<std::uint32_t>(packed.size() - text.length);
        Put(&fixed_[row * width_], text);
    }
    arena_ = std::move(packed);
    unusedBytes_ = 0;
}
