#pragma once

#include <string_view>

// Every text that the data-aware controls show to people, in one place.
namespace DbCtrlsMessages {
inline constexpr std::string_view DeleteRecordQuestion = "Delete record?";

// The navigator's default hints, one per button in button order.
inline constexpr std::string_view NavigatorHints[] = {
    "First record", "Prior record", "Next record", "Last record", "Insert record",
    "Delete record", "Edit record",  "Post edit",   "Cancel edit", "Refresh data"};
}  // namespace DbCtrlsMessages
