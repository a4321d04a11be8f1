/*
 * Puts typed reads and writes on top of IniDocument. Each read loads and parses the whole file
 * anew; each write loads it, changes one key and replaces the file. Integers and booleans travel
 * as text through ReadString's lookup and WriteString. Between a write's load and its replacement
 * no lock is held, so callers sharing a file must order their writes themselves.
 */
#include "platform/win/IniFiles.h"

#include <unordered_map>

#include "platform/rtl/SysUtils.h"
#include "platform/win/FileText.h"
#include "platform/win/IniDocument.h"
#include "platform/win/Paths.h"

// path_ is built from fileName_, so fileName_ must stay declared before it in the class.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)), path_(ResolvePath(fileName_)) {}

IniDocument TIniFile::load() const { return IniDocument(ReadFileText(path_).value_or(std::string())); }

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    return load().value(section, key).value_or(std::string(fallback));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
    std::optional<std::string> text = load().value(section, key);
    return text ? StrToIntDef(*text, fallback) : fallback;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Numbers other than 0 count as true; text that is no integer gives the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::ReadSections(TStringList& names) const {
    names.Clear();
    for (const std::string& name : load().sectionNames()) names.Add(name);
}

void TIniFile::ReadSectionValues(std::string_view section, TStringList& lines) const {
    lines.Clear();
    std::vector<IniEntry> entries = load().entries(section);
    std::unordered_map<std::string, std::string> firstValues;
    // try_emplace ignores later duplicates, so "A=1" followed by "a=2" is listed as "A=1" and
    // "a=1".
    for (const IniEntry& entry : entries) firstValues.try_emplace(UpperCase(entry.key), entry.value);
    for (const IniEntry& entry : entries) lines.Add(entry.key + "=" + firstValues[UpperCase(entry.key)]);
}

bool TIniFile::SectionExists(std::string_view section) const { return load().hasSection(section); }

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return load().value(section, key).has_value();
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    IniDocument document = load();
    document.setValue(section, key, value);
    if (!ReplaceFileText(path_, document.Text()))
        throw EIniFileException("Unable to write to " + fileName_);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}
