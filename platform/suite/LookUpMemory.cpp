#include "platform/suite/LookUpMemory.h"

#include <cstdint>

#include "platform/db/DataSet.h"

namespace {

// The dataset and each value with its type, so 1 and "1" stay apart.
std::string KeyText(const TDataSet& dataSet, const std::vector<Variant>& key) {
    std::string text = std::to_string(reinterpret_cast<std::uintptr_t>(&dataSet));
    for (const Variant& value : key) {
        text += '\x1f';
        text += std::to_string(static_cast<int>(value.Type()));
        text += ':';
        text += VarToStr(value);
    }
    return text;
}

}  // namespace

const std::string& SLookUpMemory::Answer::Text(const TField& field) const {
    static const std::string none;
    const int index = field.Index();
    return found_ && index >= 0 && index < static_cast<int>(texts_.size()) ? texts_[static_cast<std::size_t>(index)]
                                                                           : none;
}

const SLookUpMemory::Answer& SLookUpMemory::Ask(TDataSet& dataSet, const std::vector<Variant>& key,
                                                const std::function<void()>& lookUp) {
    auto [place, added] = answers_.try_emplace(KeyText(dataSet, key));
    if (!added) return place->second;
    try {
        lookUp();
    } catch (...) {
        answers_.erase(place);
        throw;
    }
    Answer& answer = place->second;
    answer.found_ = !dataSet.IsEmpty();
    if (answer.found_)
        for (int i = 0; i < dataSet.FieldCount(); ++i) answer.texts_.push_back(dataSet.Fields(i)->AsString());
    return answer;
}
