/*
 * Converts between the stored text of a definition and a map of settings plus a free body. Parse
 * splits at the first empty line and Format writes that line back, while lists are ordinary values
 * joined and split at ";".
 */
#include "siblings/support/DefinitionText.h"

#include <sstream>

#include "platform/rtl/SysUtils.h"

namespace {

// A break inside a value would end its line early when parsed, and an empty line would start the
// body there.
std::string withoutLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace

// "A=1\r\nB=x=y\n\ntext" gives A "1", B "x=y" and body "text". Lines without "=" are dropped, and
// a repeated key keeps its last value.
DefinitionText DefinitionText::Parse(const std::string& content) {
    DefinitionText text;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.empty()) {
            // An unterminated last line puts start past the end, where substr would throw.
            text.body_ = start < content.size() ? content.substr(start) : std::string();
            break;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) text.values_[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return text;
}

std::string DefinitionText::Format() const {
    std::string content;
    for (const auto& [key, value] : values_) content += key + "=" + value + "\n";
    // The empty line is written even without settings, so a body is not read as settings.
    return content + "\n" + body_;
}

std::string DefinitionText::Value(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void DefinitionText::SetValue(const std::string& key, const std::string& value) {
    values_[key] = withoutLineBreaks(value);
}

std::vector<std::string> DefinitionText::List(const std::string& key) const {
    std::vector<std::string> items;
    std::istringstream stream(Value(key));
    // Blank items are skipped: "a; ;b" gives "a" and "b".
    for (std::string item; std::getline(stream, item, ';');)
        if (!Trim(item).empty()) items.push_back(Trim(item));
    return items;
}

void DefinitionText::SetList(const std::string& key, const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ";") + item;
    SetValue(key, joined);
}
