#pragma once

#include <string>
#include <string_view>
#include <vector>

// The runtime's comma text: items separated by commas or blanks (characters
// up to 32); a double-quoted item may hold either, "" inside it stands for a
// quote, and the quotes are removed. Two commas in a row, or a comma at the
// end, give an empty item.
std::vector<std::string> SplitCommaText(std::string_view text);

// The reverse: items joined by commas, quoting those that hold a blank, a
// control character, a comma or a quote. A single empty item is written "".
std::string JoinCommaText(const std::vector<std::string>& items);
