/*
 * Owns one libpq connection, turns failed results into EAppServerError and tracks which role the
 * connection is in. Check takes ownership of a result and either returns it or throws, for the
 * commands sent here and for the results that statements hand over. The role and the column cache
 * belong to the connection and are shared by its statements, so a statement calls UseClientRole
 * before it prepares and again before it runs. Column reads the catalog once for a column it finds
 * and then answers from the cache.
 */
#include "platform/server/PostgresSession.h"

#include <string_view>

#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/ServerMessages.h"

namespace {

std::string field(const PGresult* result, int code) {
    const char* text = PQresultErrorField(result, code);
    return text ? text : "";
}

// The name PostgreSQL quotes in a message ("relation "no_table" does not exist").
std::string quotedName(const std::string& message) {
    // In 'relation "no_table" does not exist' the quotes stand at 9 and 18, giving NO_TABLE; a
    // message without a pair of quotes is returned whole.
    const std::size_t open = message.find('"'), close = message.find('"', open + 1);
    return open == std::string::npos || close == std::string::npos ? message
                                                                    : UpperCase(message.substr(open + 1, close - open - 1));
}

// The exact states come before the "23" prefix, which would otherwise catch them: 23505 names a
// duplicate key, while 23503 falls through to ChangeRefused. With no result at all the state is
// empty and the connection's own error text is raised as Internal.
[[noreturn]] void raise(const PGresult* result, PGconn* connection) {
    const std::string state = result ? field(result, PG_DIAG_SQLSTATE) : "";
    std::string message = result ? field(result, PG_DIAG_MESSAGE_PRIMARY) : "";
    if (message.empty()) message = Trim(PQerrorMessage(connection));
    const std::string table = UpperCase(field(result, PG_DIAG_TABLE_NAME));
    if (state == "23505") throw EAppServerError(ServerErrorKind::Constraint, ServerMessages::DuplicateKey(table));
    if (state == "23502")
        throw EAppServerError(ServerErrorKind::Constraint,
                              ServerMessages::MissingValue(UpperCase(field(result, PG_DIAG_COLUMN_NAME)), table));
    if (state.starts_with("23")) throw EAppServerError(ServerErrorKind::Constraint, ServerMessages::ChangeRefused(table));
    if (state == "42501") throw EAppServerError(ServerErrorKind::Refused, ServerMessages::RefusedStatement);
    // The statement_timeout set by UseClientRole ends a statement with this state.
    if (state == "57014") throw EAppServerError(ServerErrorKind::Refused, ServerMessages::StatementTooLong);
    if (state == "42P01") throw EAppServerError(ServerErrorKind::Internal, ServerMessages::NoTable(quotedName(message)));
    throw EAppServerError(ServerErrorKind::Internal, message);
}

// "character(8)" -> ("character", "(8)")
std::pair<std::string, std::string> splitSize(const std::string& type) {
    const std::size_t open = type.find('(');
    if (open == std::string::npos) return {type, ""};
    return {type.substr(0, open), type.substr(open)};
}

}  // namespace

PostgresSession::PostgresSession(const std::string& connection, std::chrono::milliseconds clientStatementTime)
    : connection_(PQconnectdb(connection.c_str())), clientStatementTime_(clientStatementTime) {
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The text belongs to the connection, so it is copied before PQfinish frees it. The
        // destructor does not run when a constructor throws, hence the explicit close.
        const std::string reason = Trim(PQerrorMessage(connection_));
        PQfinish(connection_);
        throw EAppServerError(ServerErrorKind::Internal, ServerMessages::CannotOpen(connection, reason));
    }
    database_ = PQdb(connection_);
    // Quoted dates in day-month order, as the session's short date format
    // writes them; warnings stay on the server.
    Execute("SET DateStyle = 'ISO, DMY'; SET client_min_messages = error; SET standard_conforming_strings = on");
}

PostgresSession::~PostgresSession() { PQfinish(connection_); }

PostgresResult PostgresSession::Check(PGresult* result) {
    // Owned before the status is looked at, so the result is also cleared when raise throws. A
    // null result counts as a fatal error.
    PostgresResult owned(result, &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) raise(result, connection_);
    return owned;
}

void PostgresSession::Execute(const std::string& sql) { Check(PQexec(connection_, sql.c_str())); }

void PostgresSession::UseClientRole(bool client) {
    const Role wanted = client ? Role::Client : Role::Server;
    if (wanted == role_) return;
    // Unknown matches neither wanted role, so if the command below fails, the next call sends it
    // again instead of trusting a role that may not be set.
    role_ = Role::Unknown;
    Execute(client ? std::string("SET ROLE ") + PostgresClientRole + "; SET statement_timeout = " +
                         std::to_string(clientStatementTime_.count())
                   : "RESET ROLE; RESET statement_timeout");
    role_ = wanted;
}

const PostgresColumn* PostgresSession::Column(Oid table, int position) {
    // Expressions have no table, and system columns have negative positions; neither is looked up.
    if (table == InvalidOid || position <= 0) return nullptr;
    const auto key = std::make_pair(table, position);
    if (auto found = columns_.find(key); found != columns_.end()) return &found->second;

    const std::string tableText = std::to_string(table), positionText = std::to_string(position);
    const char* values[] = {tableText.c_str(), positionText.c_str()};
    PostgresResult result = Check(PQexecParams(
        connection_,
        "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull "
        "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
        "WHERE a.attrelid = $1::oid AND a.attnum = $2::int2",
        2, nullptr, values, nullptr, nullptr, 0));
    if (PQntuples(result.get()) != 1) return nullptr;
    PostgresColumn column{UpperCase(PQgetvalue(result.get(), 0, 0)), UpperCase(PQgetvalue(result.get(), 0, 1)),
                          SchemaTypeOf(PQgetvalue(result.get(), 0, 2)),
                          std::string_view(PQgetvalue(result.get(), 0, 3)) == "t"};
    // Map nodes do not move, so the pointer stays valid while later columns are added.
    return &columns_.emplace(key, std::move(column)).first->second;
}

// The size is split off first and put back for the two character types: "character varying(40)"
// becomes VARCHAR(40). "timestamp(3) without time zone" has the base "timestamp" and loses its
// precision, while "numeric(10,2)" matches no case and is upper-cased whole.
std::string SchemaTypeOf(const std::string& postgresType) {
    const auto [base, size] = splitSize(postgresType);
    if (base == "character") return "CHAR" + size;
    if (base == "character varying") return "VARCHAR" + size;
    if (base.starts_with("timestamp")) return "DATETIME";
    if (base == "double precision" || base == "real") return "FLOAT";
    if (base == "bytea") return "BLOB";
    return UpperCase(postgresType);
}
