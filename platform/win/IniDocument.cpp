#include "platform/win/IniDocument.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t none = std::string::npos;

// The first character above a blank (code 32), or '\0' for a blank line.
// Checking it first spares trimming most lines.
char firstVisible(std::string_view line) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and pass
    // for blanks.
    for (char c : line)
        if (static_cast<unsigned char>(c) > ' ') return c;
    return '\0';
}

std::optional<std::string> sectionHeaderName(std::string_view line) {
    if (firstVisible(line) != '[') return std::nullopt;
    std::string trimmed = Trim(line);
    std::size_t close = trimmed.find(']');
    // For "[ Main ] x" the bracket is at 7, so six characters from 1 are taken and trimmed to
    // "Main". Without a closing bracket the rest of the line is the name.
    return Trim(std::string_view(trimmed).substr(1, close == none ? none : close - 1));
}

std::optional<IniEntry> entryOf(std::string_view line) {
    char first = firstVisible(line);
    std::size_t equals = line.find('=');
    if (first == ';' || first == '[' || equals == none) return std::nullopt;
    // Only the first "=" separates, so "a=b=c" has the key "a" and the value "b=c".
    return IniEntry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The profile functions drop one pair of matching quotes around a value.
std::string withoutQuotes(std::string value) {
    // The length check keeps a lone quote from matching itself as both ends.
    bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                  value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// The value as a line keeps it so that reading gives it back: a value that
// reading would trim or take out of its quotes gets a pair of its own.
std::string savedForm(std::string_view value) {
    const std::string text(value);
    return Trim(text) != text || withoutQuotes(text) != text ? "\"" + text + "\"" : text;
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    if (text.starts_with(utf8ByteOrderMark)) {
        byteOrderMark_ = utf8ByteOrderMark;
        text.remove_prefix(utf8ByteOrderMark.size());
    }
    bool styleKnown = false;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        // A "\r\n" pair counts as one break; a single "\r" or "\n" is a break of length 1.
        std::size_t breakLength = end == none ? 0 : text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        // On a last line without a break the second substr starts at text.size(), which is allowed
        // and gives an empty string.
        Line line{std::string(text.substr(0, end)), std::string(text.substr(end == none ? text.size() : end, breakLength))};
        // The first break found sets the style for inserted lines, even when later lines use
        // another.
        if (!styleKnown && !line.lineBreak.empty()) {
            newLineBreak_ = line.lineBreak;
            styleKnown = true;
        }
        text.remove_prefix(end == none ? text.size() : end + breakLength);
        lines_.push_back(std::move(line));
    }
}

std::string IniDocument::Text() const {
    std::string text = byteOrderMark_;
    for (const Line& line : lines_) text += line.text + line.lineBreak;
    return text;
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        std::optional<std::string> name = sectionHeaderName(line.text);
        bool seen = name && std::any_of(names.begin(), names.end(),
                                        [&](const std::string& earlier) { return SameText(earlier, *name); });
        if (name && !seen) names.push_back(*name);
    }
    return names;
}

bool IniDocument::hasSection(std::string_view section) const { return findSection(section) != none; }

std::vector<IniEntry> IniDocument::entries(std::string_view section) const {
    std::vector<IniEntry> found;
    std::size_t header = findSection(section);
    if (header == none) return found;
    // A repeated section contributes only its first block, because the scan stops at the next
    // header of whatever name.
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
        if (std::optional<IniEntry> entry = entryOf(lines_[i].text)) {
            entry->value = withoutQuotes(std::move(entry->value));
            found.push_back(std::move(*entry));
        }
    }
    return found;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    std::size_t header = findSection(section);
    std::size_t line = header == none ? none : findKey(header, key);
    if (line == none) return std::nullopt;
    // The entry can be dereferenced unchecked, since findKey returns only lines that entryOf
    // accepts.
    return withoutQuotes(entryOf(lines_[line].text)->value);
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(key) + "=" + savedForm(value);
    std::size_t header = findSection(section);
    if (header == none) {
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), std::move(text));
        return;
    }
    if (std::size_t line = findKey(header, key); line != none) {
        lines_[line].text = std::move(text);
        return;
    }
    std::size_t after = header + 1;
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
        if (entryOf(lines_[i].text)) after = i + 1;
    insertLine(after, std::move(text));
}

std::size_t IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::optional<std::string> name = sectionHeaderName(lines_[i].text);
        if (name && SameText(*name, section)) return i;
    }
    return none;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && !sectionHeaderName(lines_[end].text)) ++end;
    return end;
}

std::size_t IniDocument::findKey(std::size_t header, std::string_view key) const {
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
        std::optional<IniEntry> entry = entryOf(lines_[i].text);
        if (entry && SameText(entry->key, key)) return i;
    }
    return none;
}

void IniDocument::insertLine(std::size_t index, std::string text) {
    // A last line without a line break needs one before anything follows it.
    if (index > 0 && lines_[index - 1].lineBreak.empty()) lines_[index - 1].lineBreak = newLineBreak_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(text), newLineBreak_});
}
