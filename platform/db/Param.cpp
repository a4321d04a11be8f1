/*
 * Keeps a statement's parameters and rebuilds the list from the statement's text. ParseStatement
 * takes the names that ParameterNames finds and moves matching old parameters into a new list.
 * Lookups scan from the front and return references or pointers to objects the list still owns.
 */
#include "platform/db/Param.h"

#include <cctype>

#include "platform/db/DbMessages.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

TParam& TParams::Items(int index) const {
    if (index < 0 || index >= Count()) ListIndexError(index);
    return *items_[static_cast<std::size_t>(index)];
}

TParam* TParams::FindParam(const std::string& name) const {
    for (const auto& param : items_)
        if (SameText(param->Name(), name)) return param.get();
    return nullptr;
}

TParam& TParams::ParamByName(const std::string& name) const {
    TParam* param = FindParam(name);
    if (!param) DatabaseError(DbMessages::ParamNotFound, {name});
    return *param;
}

TParam& TParams::CreateParam(TFieldType type, const std::string& name) {
    // No check for an existing name: with duplicates, FindParam returns the earlier one.
    // References handed out before stay valid, since the vector holds pointers.
    items_.push_back(std::make_unique<TParam>(name));
    items_.back()->SetDataType(type);
    return *items_.back();
}

void TParams::ParseStatement(const std::string& statement) {
    std::vector<std::unique_ptr<TParam>> parsed;
    for (const std::string& name : ParameterNames(statement)) {
        std::unique_ptr<TParam> param;
        // Moving an entry out leaves a null in items_, hence the test of old on later passes.
        for (auto& old : items_)
            if (old && SameText(old->Name(), name)) param = std::move(old);
        parsed.push_back(param ? std::move(param) : std::make_unique<TParam>(name));
    }
    // Parameters not taken over are destroyed here, so pointers to them end.
    items_ = std::move(parsed);
}

namespace {
// The cast matters: isalnum is undefined for negative char values, which bytes above 127 can be.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
}  // namespace

std::vector<std::string> ParameterNames(const std::string& statement) {
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < statement.size()) {
        const char c = statement[i];
        if (c == '\'' || c == '"') {
            // A doubled quote inside a literal ends it and opens the next, so
            // skipping to the next quote of the same kind is enough.
            const std::size_t close = statement.find(c, i + 1);
            i = close == std::string::npos ? statement.size() : close + 1;
        } else if (c == ':' && i + 1 < statement.size() && statement[i + 1] == ':') {
            // Skips both colons, so "a::int" yields no name.
            i += 2;
        } else if (c == ':' && i + 1 < statement.size() && IsNameCharacter(statement[i + 1])) {
            std::size_t end = i + 1;
            while (end < statement.size() && IsNameCharacter(statement[end])) ++end;
            std::string name = statement.substr(i + 1, end - i - 1);
            bool listed = false;
            // "A = :x OR B = :X" lists only "x", the first spelling.
            for (const auto& known : names) listed = listed || SameText(known, name);
            if (!listed) names.push_back(std::move(name));
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}
