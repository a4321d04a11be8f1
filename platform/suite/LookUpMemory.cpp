/*
 * Answers a look-up from a hash map and runs it only for a dataset and key values not met before.
 * The first row's texts are copied out of the dataset, so an answer outlives the next opening of
 * it. Hash and equality both work on the type and value of each key part and have to change
 * together, or equal keys would land in different buckets.
 */
#include "platform/suite/LookUpMemory.h"

#include <cstdint>
#include <functional>

#include "platform/db/DataSet.h"

namespace {

// Whole numbers are handled apart from other numbers because a double cannot hold every 64-bit
// integer: 9007199254740993 would equal 9007199254740992.
bool IsWhole(const Variant& value) {
    const VarType type = value.Type();
    return type == VarType::SmallInt || type == VarType::Integer || type == VarType::Int64;
}

bool IsNumber(const Variant& value) { return value.IsNumeric() || value.Type() == VarType::Date; }

std::size_t ValueHash(const Variant& value) {
    if (const std::string* text = value.TextOrNull()) return std::hash<std::string>()(*text);
    if (IsWhole(value)) return std::hash<std::int64_t>()(value.AsInt64());
    if (IsNumber(value)) return std::hash<double>()(value.AsDouble());
    if (value.IsNull() || value.IsEmpty()) return 0;
    return std::hash<std::string>()(VarToStr(value));
}

// Values of one type compare by their texts or their numbers.
bool SameValue(const Variant& a, const Variant& b) {
    // Dereferencing b's text relies on both values having the same type, which KeyEqual::same
    // checks before it calls this.
    if (const std::string* text = a.TextOrNull()) return *text == *b.TextOrNull();
    if (IsWhole(a)) return a.AsInt64() == b.AsInt64();
    if (IsNumber(a)) return a.AsDouble() == b.AsDouble();
    return a.IsNull() || a.IsEmpty() || VarToStr(a) == VarToStr(b);
}

}  // namespace

std::size_t SLookUpMemory::KeyHash::operator()(const AskedKey& key) const {
    std::size_t hash = std::hash<const TDataSet*>()(key.dataSet);
    // Multiplying at each step makes the order count, so (1, 2) and (2, 1) normally hash apart.
    // Mixing in the type does the same for 1 and "1".
    for (const Variant& value : key.values)
        hash = hash * 31 + static_cast<std::size_t>(value.Type()) * 7919 + ValueHash(value);
    return hash;
}

bool SLookUpMemory::KeyEqual::same(const AskedKey& a, const AskedKey& b) {
    if (a.dataSet != b.dataSet || a.values.size() != b.values.size()) return false;
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        const Variant &x = a.values[i], &y = b.values[i];
        if (x.Type() != y.Type() || !SameValue(x, y)) return false;
    }
    return true;
}

const std::string& SLookUpMemory::Answer::Text(const TField& field) const {
    // Static, so that the reference returned without a row stays valid.
    static const std::string none;
    const int index = field.Index();
    return found_ && index >= 0 && index < static_cast<int>(texts_.size()) ? texts_[static_cast<std::size_t>(index)]
                                                                           : none;
}

const SLookUpMemory::Answer& SLookUpMemory::Ask(TDataSet& dataSet, std::span<const Variant> key,
                                                const std::function<void()>& lookUp) {
    // A known key leaves the dataset untouched, so callers must read the answer and not the
    // dataset's current row. A key that found no row is remembered as well.
    if (auto known = answers_.find(AskedKey{&dataSet, key}); known != answers_.end()) return known->second;
    Key kept{&dataSet, std::vector<Variant>(key.begin(), key.end())};
    // Kept by reference: a look-up that names rows of its own may add answers meanwhile.
    Answer& answer = answers_.emplace(kept, Answer()).first->second;
    // While the look-up runs, the entry is already in the map and reads as not found. The look-up
    // must not lead to Forget on this memory, which would destroy the entry being filled.
    try {
        lookUp();
    } catch (...) {
        // Without this, a failed look-up would be remembered as "no row". It erases by key because
        // an iterator may not survive answers added meanwhile.
        answers_.erase(kept);
        throw;
    }
    answer.found_ = !dataSet.IsEmpty();
    if (answer.found_)
        for (int i = 0; i < dataSet.FieldCount(); ++i) answer.texts_.push_back(dataSet.Fields(i)->AsString());
    return answer;
}
