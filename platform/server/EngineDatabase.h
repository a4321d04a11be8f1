#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/server/EngineStatement.h"

// Whether opening a database may create it (a file that does not exist yet).
enum class OpenMode { MustExist, CreateIfMissing };

// Whose SQL a statement is: the server's own, or text that a client sent,
// which is prepared under the client policy: it may read and change the data
// tables, but not the private tables, the schema, attached files, pragmas or
// transactions.
enum class SqlTrust { Server, Client };

// How long a client's statement may run before the engine interrupts it.
inline constexpr std::chrono::milliseconds kClientStatementTime = std::chrono::seconds(30);

// A column of a table as the schema declares it.
struct TableColumn {
    std::string name;
    std::string declaredType;
    bool key = false;  // part of the primary key
};

// One connection to the database of an engine: the narrow surface the
// server stands on (see README.md beside this file). A second engine is one
// more class implementing it; the dialect differences of an engine stay in
// that class. Every failure raises EAppServerError with the engine's message.
class EngineDatabase {
public:
    virtual ~EngineDatabase() = default;

    // The engine's name as the login answer gives it ("SQLITE").
    virtual std::string EngineName() const = 0;
    // The database's own name: its file, or its name on the database server.
    virtual std::string DatabaseName() const = 0;

    // A date-time constant of the engine's SQL, from its day number.
    virtual std::string DateTimeLiteral(double days) const = 0;

    // Exactly one statement; trailing text other than blanks and ";" is refused.
    virtual std::unique_ptr<EngineStatement> Prepare(std::string_view sql, SqlTrust trust) = 0;
    // Rows changed by the last statement run.
    virtual int Changes() const = 0;
    // The key given to the row the last insert added.
    virtual std::int64_t LastInsertId() const = 0;

    // One write transaction at a time per database: Begin waits (up to the
    // engine's busy time) for another connection's to end.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    // Runs the server's schema script: CREATE TABLE and CREATE INDEX
    // statements in the types of Schema.h, and INSERTs of settings.
    virtual void CreateSchema(const std::string& script) = 0;
    virtual std::vector<std::string> Tables() = 0;
    // Empty when there is no such table.
    virtual std::vector<TableColumn> TableColumns(const std::string& table) = 0;
};

// Commits at Commit(); rolls back when left without it, so a change that
// fails half-way leaves the database as it was.
class EngineTransaction {
public:
    explicit EngineTransaction(EngineDatabase& db) : db_(db) { db_.Begin(); }
    ~EngineTransaction() {
        if (open_) db_.Rollback();
    }
    EngineTransaction(const EngineTransaction&) = delete;
    EngineTransaction& operator=(const EngineTransaction&) = delete;
    void Commit() {
        db_.Commit();
        open_ = false;
    }

private:
    EngineDatabase& db_;
    bool open_ = true;
};
