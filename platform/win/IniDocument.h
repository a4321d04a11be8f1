#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One "key=value" line of a section, with blanks around both removed.
struct IniEntry {
    std::string key;
    std::string value;
};

// The text of an initialisation file as lines, each kept with its own line
// break, so that a change rewrites one line and leaves every other byte.
//
// Sections ("[name]") and keys are matched without regard to letter case;
// when a section or a key appears twice, the first one counts. Blank lines,
// comments (";"), lines without "=" and a UTF-8 byte-order mark are kept
// and otherwise ignored.
class IniDocument {
public:
    explicit IniDocument(std::string_view text);
    std::string Text() const;

    // Names of the sections in file order, each once, spelled as first seen.
    std::vector<std::string> sectionNames() const;
    bool hasSection(std::string_view section) const;
    // The entries of the section in file order; empty when it is missing.
    std::vector<IniEntry> entries(std::string_view section) const;
    // The value of the key's first occurrence in the section.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Rewrites the key's first occurrence, or adds the key after the
    // section's last entry, or adds the section at the end of the text.
    // Reading takes the blanks around a value and one pair of matching
    // quotes off it, so a value that has either is written in quotes of
    // its own: every value reads back as it was written.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text;
        std::string lineBreak;  // "\r\n", "\n", "\r" or "" on a last line without one
    };

    // Index of the first line of that section's header, or npos.
    std::size_t findSection(std::string_view section) const;
    // Index one past the section's last line (the next header or the end).
    std::size_t sectionEnd(std::size_t header) const;
    std::size_t findKey(std::size_t header, std::string_view key) const;
    void insertLine(std::size_t index, std::string text);

    std::string byteOrderMark_;
    std::vector<Line> lines_;
    std::string newLineBreak_ = "\r\n";  // the file's own style once it has a line break
};
