#include "platform/win/RegistryHive.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

// The file holds one line per key or value, fields separated by tabs:
//   key     <path>
//   string  <name>  <text>
//   integer <name>  <decimal>
// Values belong to the key line above them. Backslashes, tabs and line
// breaks inside fields are written as \\, \t, \n and \r.

namespace {

constexpr std::string_view fileHeader = "vorlix registry 1";

// Both write into a buffer sized beforehand: a key path can be thousands
// of bytes long, and one with a backslash every few characters is common.
std::string escapeField(std::string_view field) {
    std::string escaped(2 * field.size(), '\0');
    char* out = escaped.data();
    for (char c : field) {
        switch (c) {
            case '\\': *out++ = '\\'; *out++ = '\\'; break;
            case '\t': *out++ = '\\'; *out++ = 't'; break;
            case '\n': *out++ = '\\'; *out++ = 'n'; break;
            case '\r': *out++ = '\\'; *out++ = 'r'; break;
            default: *out++ = c;
        }
    }
    escaped.resize(static_cast<std::size_t>(out - escaped.data()));
    return escaped;
}

std::string unescapeField(std::string_view field) {
    std::string text(field.size(), '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash that ends the field stands for itself.
        if (field[i] != '\\' || i + 1 == field.size()) {
            *out++ = field[i];
            continue;
        }
        const char next = field[++i];
        *out++ = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

// Splits before unescaping, so a tab inside a field, written as a backslash and "t", does not
// separate. The result has at least one field even for an empty line, which lets readLine use
// fields[0] unchecked.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        fields.push_back(unescapeField(line.substr(start, tab - start)));
    fields.push_back(unescapeField(line.substr(start)));
    return fields;
}

// A template so that the const and the modifying methods of RegistryKey share one search.
template <typename Values>
auto findNamed(Values& values, std::string_view name) {
    return std::find_if(values.begin(), values.end(),
                        [&](const RegistryValue& value) { return SameText(value.name, name); });
}

std::string pathId(std::string_view path) { return UpperCase(path); }

void readLine(std::string_view line, RegistryHive& hive, RegistryKey*& current) {
    // A carriage return inside a field is written escaped, so a raw one here belongs to a Windows
    // line ending.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> fields = splitFields(line);
    if (fields[0] == "key" && fields.size() == 2) {
        // `current` stays valid while further keys are created, because inserting into a std::map
        // does not move its elements.
        current = &hive.create(fields[1]);
    } else if (fields[0] == "string" && fields.size() == 3) {
        // Values ahead of the first key line go to the root, where Parse sets `current`. The
        // header line matches no case and is passed over.
        current->setValue(fields[1], fields[2]);
    } else if (std::int32_t number; fields[0] == "integer" && fields.size() == 3 && TryStrToInt(fields[2], number)) {
        current->setValue(fields[1], number);
    }
}

}  // namespace

const RegistryValue* RegistryKey::findValue(std::string_view name) const {
    auto found = findNamed(values, name);
    return found == values.end() ? nullptr : &*found;
}

void RegistryKey::setValue(std::string_view name, std::variant<std::string, std::int32_t> data) {
    auto found = findNamed(values, name);
    // An existing value keeps its place and its first spelling; only the data changes, and its
    // type may change too.
    if (found != values.end()) found->data = std::move(data);
    else values.push_back({std::string(name), std::move(data)});
}

bool RegistryKey::removeValue(std::string_view name) {
    auto found = findNamed(values, name);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
}

// The root entry ends the recursion in create, which climbs parents until a key is found.
RegistryHive::RegistryHive() { keys_.emplace("", RegistryKey{}); }

RegistryHive RegistryHive::Parse(std::string_view text) {
    RegistryHive hive;
    RegistryKey* current = hive.find("");
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        readLine(text.substr(start, end - start), hive, current);
        start = end + 1;
    }
    return hive;
}

std::string RegistryHive::Serialise() const {
    std::string text(fileHeader);
    text += '\n';
    // In map order a path sorts before its extensions, so a parent's line precedes its children's.
    // The root is written as "key" and a tab, which still splits into two fields when read back.
    for (const auto& [id, key] : keys_) {
        text += "key\t" + escapeField(key.path) + '\n';
        for (const RegistryValue& value : key.values) {
            const auto* number = std::get_if<std::int32_t>(&value.data);
            // The variant has two alternatives, so no integer means text.
            text += number ? "integer\t" : "string\t";
            text += escapeField(value.name) + '\t';
            text += number ? std::to_string(*number) : escapeField(std::get<std::string>(value.data));
            text += '\n';
        }
    }
    return text;
}

// Only the keys that were created are kept; the keys above them exist
// without an entry of their own until they are found. So a key thousands of
// levels deep costs one entry, not one full path per level.
std::map<std::string, RegistryKey>::const_iterator RegistryHive::firstBelow(const std::string& id) const {
    const std::string below = id + '\\';
    auto first = keys_.lower_bound(below);
    return first != keys_.end() && first->first.starts_with(below) ? first : keys_.end();
}

RegistryKey* RegistryHive::find(std::string_view path) {
    return findById(pathId(path), path);
}

RegistryKey* RegistryHive::findById(const std::string& id, std::string_view path) {
    if (auto found = keys_.find(id); found != keys_.end()) return &found->second;
    const auto below = firstBelow(id);
    if (below == keys_.end()) return nullptr;
    // Spelled as the key below it spells it.
    RegistryKey key{below->second.path.substr(0, path.size()), {}};
    return &keys_.emplace(id, std::move(key)).first->second;
}

bool RegistryHive::exists(std::string_view path) const {
    const std::string id = pathId(path);
    return keys_.contains(id) || firstBelow(id) != keys_.end();
}

RegistryKey& RegistryHive::create(std::string_view path) {
    std::string id = pathId(path);
    if (RegistryKey* existing = findById(id, path)) return *existing;
    return keys_.emplace(std::move(id), RegistryKey{std::string(path), {}}).first->second;
}

bool RegistryHive::remove(std::string_view path) {
    const std::string id = pathId(path);
    if (id.empty()) return false;
    const bool removedKey = keys_.erase(id) > 0;
    const auto first = firstBelow(id);
    auto last = first;
    const std::string below = id + '\\';
    while (last != keys_.end() && last->first.starts_with(below)) ++last;
    keys_.erase(first, last);
    return removedKey || first != last;
}
