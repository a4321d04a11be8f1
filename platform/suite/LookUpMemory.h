#pragma once

#include <functional>
#include <span>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Variant.h"

class TDataSet;
class TField;

// The answers of look-up datasets, remembered per look-up and key, so that
// the names of many rows cost one question per distinct key.
//
// A key is the values the look-up's parameters are set from. Asked for a
// key it has not seen, the memory runs the look-up (which opens the
// dataset: one statement on the server, one round trip on a remote
// connection) and keeps the texts of its first row; asked again, it answers
// from memory. The datasets whose rows the names belong to forget it
// whenever they read their rows and before every change they send (see
// SClientDataSet::SetLookUpMemory), so no answer is older than the opening
// of the rows it names.
class SLookUpMemory {
public:
    // The first row the look-up found, as the texts of its fields; none
    // when it found no row.
    class Answer {
    public:
        bool Found() const { return found_; }
        // The field's text in the row; "" without a row.
        const std::string& Text(const TField& field) const;

    private:
        friend class SLookUpMemory;
        bool found_ = false;
        std::vector<std::string> texts_;  // by field index
    };

    // The answer for the key; `lookUp` opens `dataSet` on it when unknown.
    const Answer& Ask(TDataSet& dataSet, std::span<const Variant> key, const std::function<void()>& lookUp);
    const Answer& Ask(TDataSet& dataSet, const std::vector<Variant>& key, const std::function<void()>& lookUp) {
        return Ask(dataSet, std::span<const Variant>(key), lookUp);
    }
    void Forget() { answers_.clear(); }
    // How many keys are remembered.
    int Count() const { return static_cast<int>(answers_.size()); }

private:
    // A look-up and the values it is asked for; two keys are equal when
    // their values are of the same types and equal, so 1 and "1" stay apart.
    struct Key {
        const TDataSet* dataSet;
        std::vector<Variant> values;
    };
    // A key as it is asked, looked up without copying its values.
    struct AskedKey {
        const TDataSet* dataSet;
        std::span<const Variant> values;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const Key& key) const { return (*this)(AskedKey{key.dataSet, key.values}); }
        std::size_t operator()(const AskedKey& key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        static AskedKey asked(const Key& key) { return {key.dataSet, key.values}; }
        static AskedKey asked(const AskedKey& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return same(asked(a), asked(b));
        }
        static bool same(const AskedKey& a, const AskedKey& b);
    };

    std::unordered_map<Key, Answer, KeyHash, KeyEqual> answers_;
};
