#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

// A failure that SQLite reported, with its extended result code.
class ESqliteError : public EDatabaseError {
public:
    ESqliteError(const std::string& message, int code) : EDatabaseError(message), Code(code) {}
    int Code;
};

// A file that cannot be opened as a database; `Reason` is SQLite's message.
class ESqliteOpenError : public ESqliteError {
public:
    ESqliteOpenError(const std::string& path, const ESqliteError& cause)
        : ESqliteError("Cannot open the database " + path + ": " + cause.Message, cause.Code), Reason(cause.Message) {}
    std::string Reason;
};

// What a result column is: its name and, when it reads a table column, that
// column's table, name, declared type and NOT NULL constraint.
struct SqliteColumn {
    std::string name;
    std::string declaredType;  // empty for expressions
    std::string originTable;
    std::string originColumn;
    bool notNull = false;
};

// One prepared SQLite statement, owned. Binding takes variants; reading gives
// the raw storage classes, so the caller decides the field kind of a column.
// Every failure raises ESqliteError with the database's message.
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
    const std::vector<SqliteColumn>& Columns() const;
    int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
    bool IsNull(int column) const { return ColumnType(column) == SQLITE_NULL; }
    std::int64_t ColumnInt64(int column) const { return sqlite3_column_int64(statement_, column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }
    std::string ColumnText(int column) const;

    // Raises ESqliteError with the connection's last error, or with `message`.
    [[noreturn]] static void Fail(sqlite3* db);
    [[noreturn]] static void Fail(sqlite3* db, const std::string& message);

private:

    sqlite3* db_;
    sqlite3_stmt* statement_;
    mutable std::vector<SqliteColumn> columns_;
    mutable bool described_ = false;
};
