/*
 * Builds message texts from templates and raises them as the data layer's exceptions.
 */
#include "platform/db/DbMessages.h"

namespace DbMessages {
std::string Text(std::string_view message, std::initializer_list<std::string_view> names) {
    std::string result;
    auto next = names.begin();
    for (std::size_t i = 0; i < message.size(); ++i) {
        // With the names used up, a further %s is copied unchanged; surplus names are ignored. An
        // inserted name is not scanned again.
        if (message.compare(i, 2, "%s") == 0 && next != names.end()) {
            result += *next++;
            ++i;
        } else {
            result += message[i];
        }
    }
    return result;
}
}  // namespace DbMessages

void ListIndexError(int index) {
    throw EListError(DbMessages::Text(DbMessages::ListIndex, {std::to_string(index)}));
}

void DatabaseError(std::string_view message, std::initializer_list<std::string_view> names) {
    throw EDatabaseError(DbMessages::Text(message, names));
}
