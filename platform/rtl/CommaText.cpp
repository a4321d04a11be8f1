/*
 * Turns a list of strings into one comma text and back. Reading walks the text with a single
 * position, which the helpers take by reference and leave just behind what they consumed. Writing
 * quotes the items that reading would otherwise split or alter.
 */
#include "platform/rtl/CommaText.h"

#include <algorithm>

namespace {

constexpr char kQuote = '"';
constexpr char kDelimiter = ',';

bool isBlank(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed and count as
    // blanks, splitting UTF-8 text.
    return static_cast<unsigned char>(c) <= 32;
}

void skipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && isBlank(text[at])) ++at;
}

// Reads a quoted item starting at the quote at `at`; an unclosed quote runs
// to the end of the text.
std::string quotedItem(std::string_view text, std::size_t& at) {
    std::string item;
    for (++at; at < text.size(); ++at) {
        if (text[at] != kQuote) {
            item += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == kQuote) {
            item += kQuote;
            ++at;
        } else {
            ++at;
            break;
        }
    }
    return item;
}

std::string plainItem(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && !isBlank(text[at]) && text[at] != kDelimiter) ++at;
    return std::string(text.substr(start, at - start));
}

bool needsQuotes(const std::string& item) {
    return std::any_of(item.begin(), item.end(), [](char c) { return isBlank(c) || c == kDelimiter || c == kQuote; });
}

std::string quoted(const std::string& item) {
    std::string text(1, kQuote);
    for (char c : item) {
        if (c == kQuote) text += kQuote;
        text += c;
    }
    return text + kQuote;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    skipBlanks(text, at);
    while (at < text.size()) {
        // At a delimiter plainItem consumes nothing and returns an empty item, which is how "a,,b"
        // gives "a", "" and "b".
        items.push_back(text[at] == kQuote ? quotedItem(text, at) : plainItem(text, at));
        skipBlanks(text, at);
        if (at < text.size() && text[at] == kDelimiter) {
            // The loop ends after a final comma, so its empty item is added here: "a," gives "a"
            // and "".
            if (at + 1 == text.size()) items.emplace_back();
            ++at;
            skipBlanks(text, at);
        }
    }
    return items;
}

std::string JoinCommaText(const std::vector<std::string>& items) {
    // An empty text reads back as no items, so a lone empty item needs its quotes.
    if (items.size() == 1 && items.front().empty()) return quoted("");
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += kDelimiter;
        text += needsQuotes(items[i]) ? quoted(items[i]) : items[i];
    }
    return text;
}
