#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/RowSet.h"

class TDCOMConnection;

// One saved definition of a program: its number within the program, its
// name and its content (DefinitionText.h).
struct Definition {
    std::int16_t number = 0;
    std::string name;
    std::string content;
};

// One of the three tables of saved definitions, named by its column suffix:
// GN_DREPO has FOR_DREP (program), RMT_DREP (number), NOM_DREP (name) and
// DEF_DREP (content).
struct DefinitionTable {
    const char* table;
    const char* suffix;
};

inline constexpr DefinitionTable kReportTable{"GN_DREPO", "DREP"};
inline constexpr DefinitionTable kChartTable{"GN_DGRAF", "DGRA"};
inline constexpr DefinitionTable kMergeTable{"GN_CWORD", "CWOR"};

// The definitions of one program in one table, read and written through the
// application server's one-off provider. Every value travels as a
// parameter or a posted row, never inside a statement's text. Server
// refusals raise EDatabaseError.
class DefinitionStore {
public:
    DefinitionStore(TDCOMConnection& connection, const DefinitionTable& table, std::string program);

    // By number.
    std::vector<Definition> List() const;
    std::optional<Definition> Find(std::int16_t number) const;
    // Stores a new definition under the next free number and returns it.
    std::int16_t Add(const std::string& name, const std::string& content);
    // Writes the changed name and content of a stored definition.
    void Save(const Definition& stored, const Definition& changed);
    void Remove(const Definition& stored);

private:
    std::string column(const char* prefix) const;
    std::string columnList() const;
    void apply(UpdateKind kind, const Definition* original, const Definition* current);

    TDCOMConnection& connection_;
    DefinitionTable table_;
    std::string program_;
};
