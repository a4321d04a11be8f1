#pragma once

#include <functional>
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
    const Answer& Ask(TDataSet& dataSet, const std::vector<Variant>& key, const std::function<void()>& lookUp);
    void Forget() { answers_.clear(); }
    // How many keys are remembered.
    int Count() const { return static_cast<int>(answers_.size()); }

private:
    std::unordered_map<std::string, Answer> answers_;
};
