/*
 * Turns the type letter and flags of a profile text into rights, denying all when the text does
 * not fit.
 */
#include "platform/server/UserRights.h"

namespace {

constexpr int flagCount = 9;

std::size_t typePosition(const std::string& profile) {
    for (char letter : {'C', 'D', 'A'}) {
        if (const std::size_t found = profile.find(letter); found != std::string::npos) return found;
    }
    return std::string::npos;
}

}  // namespace

UserRights UserRights::OfProfile(const std::string& profile) {
    const std::size_t type = typePosition(profile);
    if (type == std::string::npos) return {};
    if (profile[type] == 'D') return {true, true, true};
    if (profile[type] != 'C' || profile.size() < type + 1 + flagCount) return {};
    // In "7CSSNSSSSSS" the C is at 1, so flag 3 is at 4, an N, and remove is false.
    auto yes = [&](int flag) { return profile[type + static_cast<std::size_t>(flag)] != 'N'; };
    return {yes(1) && yes(4), yes(2), yes(3)};
}
