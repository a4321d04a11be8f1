#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/db/Field.h"
#include "platform/rtl/Variant.h"

enum class TLocateOption { loCaseInsensitive, loPartialKey };

struct TLocateOptions {
    TLocateOptions() = default;
    TLocateOptions(std::initializer_list<TLocateOption> options);
    bool caseInsensitive = false;
    bool partialKey = false;  // a text matches when it begins with the key
};

// Compares stored rows against the key values of a search. The keys are
// converted (and case-folded) once, so a scan allocates nothing per row.
class RowMatcher {
public:
    // One value per key field; several fields take a variant array.
    RowMatcher(const std::vector<const TField*>& fields, const Variant& keyValues, TLocateOptions options);
    bool Matches(const std::vector<Variant>& row) const;

private:
    struct Key {
        int slot = -1;
        bool text = false;
        Variant value;
        std::string keyText;      // a text key, for prefix comparisons
        std::vector<int> folded;  // case-folded code points of a text key
    };
    bool textMatches(const std::string& value, const Key& key) const;

    std::vector<Key> keys_;
    TLocateOptions options_;
};
