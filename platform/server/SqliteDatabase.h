#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/server/SqliteStatement.h"

class ClientSqlPolicy;

enum class OpenMode { MustExist, CreateIfMissing };

// Whose SQL a statement is: the server's own, or text that a client sent,
// which is prepared under the client policy (no schema changes, no attached
// files, no server-private tables).
enum class SqlTrust { Server, Client };

// An open SQLite database file. Opening checks that the file is a database;
// every failure raises EDatabaseError naming the file or quoting the
// database's message. The functions the suite's engines know and SQLite
// lacks (CONCAT) are registered here.
class SqliteDatabase {
public:
    SqliteDatabase(const std::string& path, OpenMode mode, const ClientSqlPolicy& policy);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::string& Path() const { return path_; }

    // Exactly one statement; trailing text other than blanks and ";" is refused.
    std::unique_ptr<SqliteStatement> Prepare(std::string_view sql, SqlTrust trust);
    // Runs a script of the server's own statements (schema, settings).
    void ExecuteScript(const std::string& sql);

    int Changes() const { return sqlite3_changes(db_); }
    std::int64_t LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
    sqlite3* Handle() const { return db_; }

private:
    [[noreturn]] void fail(const std::string& context) const;
    void configure();

    std::string path_;
    sqlite3* db_ = nullptr;
    const ClientSqlPolicy& policy_;
};

// Commits at Commit(); rolls back when left without it, so a change that
// fails half-way leaves the database as it was.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteDatabase& db_;
    bool open_ = true;
};
