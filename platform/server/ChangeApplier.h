#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/RowSet.h"

class ServerDatabase;
class ClientStatement;

// Applies posted rows to one table: an insert, an update located by the
// row's original key values, or a delete, each in its own transaction. A
// change the database refuses, or an update or delete that does not find
// exactly its one row, leaves the table as it was and raises EAppServerError.
//
// The fields of a change are matched to the table's columns through the
// statement the client read them with, so aliases ("H.COD_EMPO") and
// renamed columns find their column; fields of other tables or of
// expressions are not written. The match is made for the first change and
// kept while the changes that follow come through the same statement with
// the same fields, so a loop of posts matches names once.
// A value the server writes into a column of an inserted row, whatever the
// client sent for it (the user and time of a log row).
struct ColumnStamp {
    std::string column;
    Variant value;
};

class ChangeApplier {
public:
    explicit ChangeApplier(ServerDatabase& db) : db_(db) {}

    void Apply(const std::string& table, const std::shared_ptr<const ClientStatement>& readStatement,
               const RowChange& change, const std::vector<ColumnStamp>& stamps = {});

private:
    struct Column {
        std::string name;
        TFieldType type;
        bool key;
        bool blob;
    };
    // A field of the change with the column it is written to.
    struct Target {
        std::size_t field;
        const Column* column;
    };

    // The fields of the changes through one statement, matched to columns.
    struct Layout {
        std::shared_ptr<const ClientStatement> readStatement;  // kept, so it is never taken for another
        std::string table;
        std::vector<std::string> fields;
        std::vector<Target> targets;
        // The targets that locate the row: its key columns (every target
        // when the table has no key); a key column not read is named instead.
        std::vector<Target> locating;
        std::string keyNotRead;
    };

    const std::vector<Column>& columnsOf(const std::string& table);
    const Layout& layoutOf(const std::string& table, const std::shared_ptr<const ClientStatement>& readStatement,
                           const RowChange& change);
    std::vector<Target> targets(const std::string& table, const ClientStatement& readStatement,
                                const RowChange& change);
    void locate(const std::string& table, Layout& layout);
    void insert(const std::string& table, const std::vector<Target>& targets, const RowChange& change,
                const std::vector<ColumnStamp>& stamps);
    void modify(const std::string& table, const Layout& layout, const RowChange& change);
    void remove(const std::string& table, const Layout& layout, const RowChange& change);
    // " WHERE key IS ? AND ..." over the layout's locating targets.
    std::string keyCondition(const std::string& table, const Layout& layout, std::vector<Variant>& values,
                             std::vector<const Column*>& columns, const RowChange& change);
    void run(const std::string& sql, const std::vector<const Column*>& columns, const std::vector<Variant>& values);
    void runLocated(const std::string& sql, const std::vector<const Column*>& columns,
                    const std::vector<Variant>& values);

    ServerDatabase& db_;
    std::map<std::string, std::vector<Column>> tables_;
    Layout last_;
};
