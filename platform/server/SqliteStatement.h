#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/rtl/Variant.h"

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
    // 0 when the statement has no parameter of that name (given without the colon).
    int ParameterIndex(const std::string& name) const;
    void Bind(int index, const Variant& value);
    void Bind(const std::string& name, const Variant& value);
    // Binary data (pictures) travel in texts; this stores them as a BLOB.
    void BindBlob(int index, const std::string& bytes);

    // Runs to the next row: true while there is one.
    bool Step();
    // Runs a statement that returns no rows to its end.
    void Run();
    // Ready to run again; bindings are cleared.
    void Reset();

    bool ReadOnly() const { return sqlite3_stmt_readonly(statement_) != 0; }
    const char* Sql() const { return sqlite3_sql(statement_); }
    sqlite3* Database() const { return db_; }

    int ColumnCount() const { return sqlite3_column_count(statement_); }
    std::string ColumnName(int column) const;
    // Declared type of the table column behind a result column; empty for expressions.
    std::string DeclaredType(int column) const;
    std::string OriginTable(int column) const;
    std::string OriginColumn(int column) const;
    int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
    bool IsNull(int column) const { return ColumnType(column) == SQLITE_NULL; }
    std::int64_t ColumnInt64(int column) const { return sqlite3_column_int64(statement_, column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }
    std::string ColumnText(int column) const;

private:
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
};
