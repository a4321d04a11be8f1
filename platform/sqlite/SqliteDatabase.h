#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/sqlite/SqliteStatement.h"

// An open SQLite database file. Opening checks that the file is a database;
// every failure raises EDatabaseError naming the file or quoting the
// database's message. A connection is used by one thread at a time (its
// owner serialises the calls, as the server's sessions do), so SQLite takes
// no lock of its own on each call.
class SqliteDatabase {
public:
    enum class Mode { MustExist, CreateIfMissing };

    SqliteDatabase(const std::string& path, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::string& Path() const { return path_; }

    // Exactly one statement; trailing text other than blanks and ";" is refused.
    std::unique_ptr<SqliteStatement> Prepare(std::string_view sql);
    // Runs a script of statements (schema, settings, pragmas).
    void ExecuteScript(const std::string& sql);

    int Changes() const { return sqlite3_changes(db_); }
    std::int64_t LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
    sqlite3* Handle() const { return db_; }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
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
