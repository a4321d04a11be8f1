#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"

// A write to an initialisation file that could not be saved.
VORLIX_EXCEPTION(EIniFileException, Exception);

class IniDocument;

// The runtime's initialisation-file object, with the semantics of the
// Windows profile functions: every call reads or writes the file itself, so
// nothing is cached between calls (see IniDocument.h for how lines are
// matched). A missing file reads as empty; the first write creates it, and
// its folder.
class TIniFile : public TObject {
public:
    // A Windows path ("c:\Vorlix\Version\textos.ini") is mapped under the
    // root folder; any other path is used as it is.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The value as a decimal integer; `fallback` when missing or not one.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    // Replace the contents of `names` / `lines` with the section names, or
    // a section's "key=value" lines in file order, each with the value that
    // ReadString gives for that key (its first occurrence).
    void ReadSections(TStringList& names) const;
    void ReadSectionValues(std::string_view section, TStringList& lines) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    // Raise EIniFileException when the file cannot be written.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    IniDocument load() const;

    std::string fileName_;
    std::filesystem::path path_;
};
