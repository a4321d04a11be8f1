#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

// The role client statements run as: it may read and change the data
// tables and nothing else, so PostgreSQL itself enforces the client policy.
inline constexpr const char* PostgresClientRole = "vorlix_client";

using PostgresResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A table column as the schema declared it, found by PostgreSQL's numbers.
struct PostgresColumn {
    std::string table;         // upper case
    std::string name;          // upper case
    std::string declaredType;  // in the schema's words: CHAR(8), DATETIME, FLOAT ...
    bool notNull = false;
};

// One connection to a PostgreSQL database. Every failure raises
// EAppServerError: constraint failures with the server's own text, refused
// rights as a refused statement, the rest with PostgreSQL's message.
class PostgresSession {
public:
    // A client's statement runs at most `clientStatementTime`.
    PostgresSession(const std::string& connection, std::chrono::milliseconds clientStatementTime);
    ~PostgresSession();
    PostgresSession(const PostgresSession&) = delete;
    PostgresSession& operator=(const PostgresSession&) = delete;

    PGconn* Handle() const { return connection_; }
    const std::string& DatabaseName() const { return database_; }

    // Runs the server's own commands (several may be given), no rows wanted.
    void Execute(const std::string& sql);
    // The result of a command, or the raised failure it reports.
    PostgresResult Check(PGresult* result);

    // A name no other statement of this connection has.
    std::string NextStatementName() { return "s" + std::to_string(++statements_); }
    // Statements after this run as the client role, or as the server again.
    void UseClientRole(bool client);
    // A rollback also undoes a change of role: the next use sets it again.
    void ForgetRole() { role_ = Role::Unknown; }

    // Rows changed by the statement that ran last.
    int Changes() const { return changes_; }
    void RecordChanges(int changes) { changes_ = changes; }

    // The column a result column reads, by its table's number and position;
    // null for an expression.
    const PostgresColumn* Column(Oid table, int position);

private:
    PGconn* connection_;
    std::string database_;
    enum class Role { Server, Client, Unknown };
    long statements_ = 0;
    int changes_ = 0;
    Role role_ = Role::Server;
    std::chrono::milliseconds clientStatementTime_;
    std::map<std::pair<Oid, int>, PostgresColumn> columns_;
};

// The schema's word for a type as PostgreSQL names it (format_type):
// "timestamp without time zone" is DATETIME, "character(8)" is CHAR(8).
std::string SchemaTypeOf(const std::string& postgresType);
