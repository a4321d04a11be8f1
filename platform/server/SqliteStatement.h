#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

// What a result column is: its name and, when it reads a table column, that
// column's table, name, declared type and NOT NULL constraint.
struct ResultColumn {
    std::string name;
    std::string declaredType;  // empty for expressions
    std::string originTable;
    std::string originColumn;
    bool notNull = false;
};

// One prepared SQLite statement, owned. Binding takes variants; reading gives
// the raw storage classes, so the caller decides the field kind of a column.
// Every failure raises EDatabaseError with the database's message.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1; names keep their marker (":NAME").
    int ParameterCount() const { return sqlite3_bind_parameter_count(statement_); }
    std::string ParameterName(int index) const;
    void Bind(int index, const Variant& value);
    // Binary data (pictures) travel in texts; this stores them as a BLOB.
    void BindBlob(int index, const std::string& bytes);

    // Runs to the next row: true while there is one.
    bool Step();
    // Runs a statement that returns no rows to its end.
    void Run();
    // Ready to run again; bindings are cleared.
    void Reset();

    bool ReadOnly() const { return sqlite3_stmt_readonly(statement_) != 0; }

    int ColumnCount() const { return sqlite3_column_count(statement_); }
    // Worked out once, on first use.
    const std::vector<ResultColumn>& Columns() const;
    int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
    bool IsNull(int column) const { return ColumnType(column) == SQLITE_NULL; }
    std::int64_t ColumnInt64(int column) const { return sqlite3_column_int64(statement_, column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }
    std::string ColumnText(int column) const;

private:
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
    mutable std::vector<ResultColumn> columns_;
    mutable bool described_ = false;
};
