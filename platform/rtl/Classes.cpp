/*
 * Implements a list of text lines, each with an optional object pointer, that can also be read as
 * name=value pairs or as one text. Lines and objects sit in two parallel vectors, so each method
 * that adds, removes or replaces lines must keep both the same length. The change handler runs
 * after both are updated and so sees a consistent list. Searches by line or by name ignore case
 * and return the first match, or -1.
 */
#include "platform/rtl/Classes.h"

#include <algorithm>

#include "platform/rtl/CommaText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr char kNameValueSeparator = '=';

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

bool hasSeparator(std::string_view line) {
    return line.find(kNameValueSeparator) != std::string_view::npos;
}

// The first '=' divides the line: "a=b=c" has the name "a" and the value "b=c". A line without one
// has neither.
std::string_view namePart(std::string_view line) {
    return hasSeparator(line) ? line.substr(0, line.find(kNameValueSeparator)) : std::string_view();
}

std::string_view valuePart(std::string_view line) {
    return hasSeparator(line) ? line.substr(line.find(kNameValueSeparator) + 1) : std::string_view();
}

}  // namespace

void TStringList::checkIndex(int index, int count) const {
    if (index < 0 || index >= count) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::Strings(int index) const {
    checkIndex(index, Count());
    return lines_[at(index)];
}

std::string& TStringList::Strings(int index) {
    checkIndex(index, Count());
    return lines_[at(index)];
}

int TStringList::Add(std::string line) {
    return AddObject(std::move(line), nullptr);
}

int TStringList::AddObject(std::string line, TObject* object) {
    lines_.push_back(std::move(line));
    objects_.push_back(object);
    changed();
    return Count() - 1;
}

void TStringList::Insert(int index, std::string line) {
    // One more than Count is allowed, so that an index equal to Count appends: with 3 lines, 0 to
    // 3 are valid.
    checkIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, std::move(line));
    objects_.insert(objects_.begin() + index, nullptr);
    changed();
}

void TStringList::Delete(int index) {
    checkIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    objects_.erase(objects_.begin() + index);
    changed();
}

void TStringList::Clear() {
    lines_.clear();
    objects_.clear();
    changed();
}

void TStringList::Assign(const TStringList& other) {
    lines_ = other.lines_;
    objects_ = other.objects_;
    changed();
}

void TStringList::changed() const {
    if (onChange_) onChange_();
}

void TStringList::replaceLines(std::vector<std::string> lines) {
    // Sized before the move below, since `lines` no longer holds its contents afterwards. The old
    // object pointers are dropped, not deleted.
    objects_.assign(lines.size(), nullptr);
    lines_ = std::move(lines);
    changed();
}

int TStringList::IndexOf(std::string_view line) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(lines_[at(i)], line)) return i;
    return -1;
}

TObject* TStringList::Objects(int index) const {
    checkIndex(index, Count());
    return objects_[at(index)];
}

void TStringList::SetObjects(int index, TObject* object) {
    checkIndex(index, Count());
    objects_[at(index)] = object;
    changed();
}

std::string TStringList::Names(int index) const {
    return std::string(namePart(Strings(index)));
}

std::string TStringList::ValueFromIndex(int index) const {
    return std::string(valuePart(Strings(index)));
}

int TStringList::IndexOfName(std::string_view name) const {
    // Lines without a separator are skipped; otherwise their empty name part would match a search
    // for an empty name.
    for (int i = 0; i < Count(); ++i)
        if (hasSeparator(lines_[at(i)]) && SameText(namePart(lines_[at(i)]), name)) return i;
    return -1;
}

std::string TStringList::Values(std::string_view name) const {
    const int index = IndexOfName(name);
    // A missing name and a name with an empty value both give an empty string; IndexOfName tells
    // them apart.
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::SetValues(std::string_view name, std::string_view value) {
    const int index = IndexOfName(name);
    // Setting an empty value removes the pair, and does nothing when the name is absent.
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    std::string line = std::string(name) + kNameValueSeparator + std::string(value);
    if (index < 0) {
        Add(std::move(line));
        return;
    }
    // Replaced in place, so the line keeps its position and its object. Add and Delete above
    // notify by themselves; this path has to do it here.
    lines_[at(index)] = std::move(line);
    changed();
}

std::string TStringList::Text() const {
    std::string text;
    // The last line gets a line end too: "a" and "b" give "a\r\nb\r\n", which SetText reads back
    // as two lines.
    for (const std::string& line : lines_) text.append(line).append("\r\n");
    return text;
}

void TStringList::SetText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line end, find_first_of gives npos, and min cuts that to the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end;
        // Takes CR, LF or CR LF as one line end. "a\n\nb" gives "a", an empty line and "b", while
        // a line end closing the text adds no empty line.
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    replaceLines(std::move(lines));
}

std::string TStringList::CommaText() const {
    return JoinCommaText(lines_);
}

void TStringList::SetCommaText(std::string_view text) {
    replaceLines(SplitCommaText(text));
}
