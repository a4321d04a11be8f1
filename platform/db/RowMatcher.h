#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/RowStore.h"
#include "platform/rtl/Variant.h"

enum class TLocateOption { loCaseInsensitive, loPartialKey };

struct TLocateOptions {
    TLocateOptions() = default;
    TLocateOptions(std::initializer_list<TLocateOption> options);
    bool caseInsensitive = false;
    bool partialKey = false;  // a text matches when it begins with the key
};

// Compares stored rows against the key values of a search. The keys are
// converted (and case-folded) once, and texts are compared where they are
// stored, so a scan allocates nothing per row.
class RowMatcher {
public:
    // One value per key field; several fields take a variant array.
    RowMatcher(const std::vector<const TField*>& fields, const Variant& keyValues, TLocateOptions options);
    // The first row that matches; rows.size() when none does. A search on
    // one text scans its column's texts where they are kept.
    std::size_t FirstMatch(const RowStore& rows) const;

private:
    struct Key {
        std::size_t column = 0;
        bool null = false;  // the key is null
        bool text = false;
        Variant value;
        std::string keyText;      // a text key, for prefix comparisons
        std::vector<int> folded;  // case-folded code points of a text key
        std::string foldedAscii;  // those of them up to the first that is not ASCII
    };
    bool matches(const RowStore& rows, std::size_t row) const;
    bool keyMatches(const RowStore& rows, std::size_t row, const Key& key) const;
    bool textMatches(std::string_view value, int padTo, const Key& key) const;
    bool bytesMatch(std::string_view value, int padTo, std::string_view key) const;

    std::vector<Key> keys_;
    TLocateOptions options_;
};
