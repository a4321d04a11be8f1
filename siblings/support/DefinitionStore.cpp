/*
 * Reads and writes the numbered definitions of one program through a fixed provider of the
 * application server. List runs the one SELECT, and Find and Add work on its result; Add, Save and
 * Remove each describe a single row before and after the change and hand it to apply. Nothing is
 * cached, so each read asks the server again. The connection is held by reference and must outlive
 * the store.
 */
#include "siblings/support/DefinitionStore.h"

#include <algorithm>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SDCOMConnection.h"

namespace {

constexpr const char* kProvider = "DtsPTemporal";

}  // namespace

DefinitionStore::DefinitionStore(TDCOMConnection& connection, const DefinitionTable& table, std::string program)
    : connection_(connection), table_(table), program_(std::move(program)) {}

std::string DefinitionStore::column(const char* prefix) const {
    return std::string(prefix) + "_" + table_.suffix;
}

// The order of these columns is relied on twice: List reads row[1], row[2] and row[3] by position,
// and apply lists its fields and values in the same order.
std::string DefinitionStore::columnList() const {
    return "SELECT " + column("FOR") + ", " + column("RMT") + ", " + column("NOM") + ", " + column("DEF") +
           " FROM " + table_.table;
}

std::vector<Definition> DefinitionStore::List() const {
    const std::string statement =
        columnList() + " WHERE " + column("FOR") + " = :PROGRAMA ORDER BY " + column("RMT");
    const RowSet rows = connection_.GetAppServer().Fetch(
        kProvider, statement, {{"PROGRAMA", TFieldType::ftString, Variant(program_)}});
    std::vector<Definition> definitions;
    // The name is trimmed but the content is kept as read, since blanks may belong to its free
    // text.
    for (const std::vector<Variant>& row : rows.rows)
        definitions.push_back({static_cast<std::int16_t>(row[1].AsInteger()), Trim(VarToStr(row[2])),
                               VarToStr(row[3])});
    return definitions;
}

std::optional<Definition> DefinitionStore::Find(std::int16_t number) const {
    for (Definition& definition : List())
        if (definition.number == number) return std::move(definition);
    return std::nullopt;
}

// Takes the highest stored number plus one, so gaps are not filled: 1, 2 and 5 give 6, and an
// empty list gives 1.
std::int16_t DefinitionStore::Add(const std::string& name, const std::string& content) {
    int highest = 0;
    for (const Definition& definition : List()) highest = std::max<int>(highest, definition.number);
    // At 32767 the next number would not fit the 16-bit field, so the call raises before anything
    // is sent.
    if (highest >= std::numeric_limits<std::int16_t>::max())
        throw Exception("No se pueden guardar más definiciones para " + program_ + ".");
    const Definition added{static_cast<std::int16_t>(highest + 1), name, content};
    apply(UpdateKind::Insert, nullptr, &added);
    return added.number;
}

void DefinitionStore::Save(const Definition& stored, const Definition& changed) {
    // The number comes from the stored definition and the one in `changed` is ignored, so saving
    // cannot renumber a row.
    const Definition current{stored.number, changed.name, changed.content};
    apply(UpdateKind::Modify, &stored, &current);
}

void DefinitionStore::Remove(const Definition& stored) {
    apply(UpdateKind::Delete, &stored, nullptr);
}

void DefinitionStore::apply(UpdateKind kind, const Definition* original, const Definition* current) {
    auto values = [this](const Definition* definition) {
        // A missing side becomes an empty list: an insert has no original values and a delete has
        // no current ones.
        if (!definition) return std::vector<Variant>{};
        return std::vector<Variant>{Variant(program_), Variant(static_cast<int>(definition->number)),
                                    Variant(definition->name), Variant(definition->content)};
    };
    RowChange change{kind,
                     {{column("FOR"), TFieldType::ftString, 30},
                      {column("RMT"), TFieldType::ftSmallint},
                      {column("NOM"), TFieldType::ftString, 60},
                      {column("DEF"), TFieldType::ftMemo}},
                     values(original),
                     values(current)};
    connection_.GetAppServer().Apply(kProvider, columnList(), change);
}
