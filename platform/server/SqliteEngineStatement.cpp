/*
 * Runs prepared SQLite statements for the server and turns SQLite's failures into EAppServerError.
 * Step sets the deadline when a run begins, and stopClock lifts it when the run ends.
 * RaiseEngineError sorts failures by their primary code and reads the table and column out of
 * SQLite's message.
 */
#include "platform/server/SqliteEngineStatement.h"

#include "platform/server/AppServer.h"
#include "platform/server/ServerMessages.h"

namespace {

// What SQLite names after the colon of its message: "NOT NULL constraint
// failed: NM_ZOLTA.COD_EMPO" gives the table and the column.
struct Named {
    std::string table;
    std::string column;
};

// Takes the text after the first ": " up to a comma and splits it at the dot: "UNIQUE constraint
// failed: T.A, T.B" gives T and A. Without a dot the whole name is the table, as in "no such
// table: X"; without a colon both stay empty.
Named namedIn(const std::string& message) {
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos) return {};
    std::string name = message.substr(colon + 2);
    name = name.substr(0, name.find(','));
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

[[noreturn]] void raiseConstraint(const ESqliteError& error) {
    const Named named = namedIn(error.Message);
    // The full extended code is needed here, because the primary code is the same for every kind
    // of constraint.
    switch (error.Code) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
            throw EAppServerError(ServerErrorKind::Constraint, ServerMessages::DuplicateKey(named.table));
        case SQLITE_CONSTRAINT_NOTNULL:
            throw EAppServerError(ServerErrorKind::Constraint, ServerMessages::MissingValue(named.column, named.table));
        default: throw EAppServerError(ServerErrorKind::Constraint, ServerMessages::ChangeRefused(named.table));
    }
}

}  // namespace

void RaiseEngineError(const ESqliteError& error) {
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, becomes 19,
    // SQLITE_CONSTRAINT. SqliteDatabase::Prepare itself raises SQLITE_MISUSE for a second
    // statement and SQLITE_EMPTY for a text without one.
    switch (error.Code & 0xff) {
        case SQLITE_AUTH: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::RefusedStatement);
        case SQLITE_MISUSE: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::OneStatementOnly);
        case SQLITE_EMPTY: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::EmptyStatement);
        case SQLITE_INTERRUPT: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::StatementTooLong);
        case SQLITE_CONSTRAINT: raiseConstraint(error);
        default:
            // SQLite has no code of its own for a missing table, so the message has to tell.
            if (error.Message.starts_with("no such table"))
                throw EAppServerError(ServerErrorKind::Internal, ServerMessages::NoTable(namedIn(error.Message).table));
            throw EAppServerError(ServerErrorKind::Internal, error.Message);
    }
}

void SqliteEngineStatement::Bind(int index, const Variant& value) {
    // Set before the call, so that Reset also clears up after a failed bind.
    touched_ = true;
    try {
        statement_->Bind(index, value);
    } catch (const ESqliteError& error) {
        RaiseEngineError(error);
    }
}

void SqliteEngineStatement::BindBlob(int index, const std::string& bytes) {
    touched_ = true;
    try {
        statement_->BindBlob(index, bytes);
    } catch (const ESqliteError& error) {
        RaiseEngineError(error);
    }
}

bool SqliteEngineStatement::Step() {
    // Only the first step of a run sets the limit. Later rows do not extend it, so the time a
    // caller spends between rows counts too.
    if (deadline_ && !running_) deadline_->until = std::chrono::steady_clock::now() + deadline_->allowed;
    running_ = true;
    touched_ = true;
    try {
        const bool row = statement_->Step();
        if (!row) stopClock();
        return row;
    } catch (const ESqliteError& error) {
        stopClock();
        RaiseEngineError(error);
    }
}

void SqliteEngineStatement::stopClock() {
    // The running_ test keeps an idle statement's reset or destruction from lifting the limit of
    // another one running on the same connection.
    if (deadline_ && running_) deadline_->until = std::chrono::steady_clock::time_point::max();
    running_ = false;
}

const std::vector<ResultColumn>& SqliteEngineStatement::Columns() const {
    // A flag is used because a statement without result columns leaves the list empty even once
    // described.
    if (described_) return columns_;
    for (const SqliteColumn& column : statement_->Columns())
        columns_.push_back({column.name, column.declaredType, column.originTable, column.originColumn, column.notNull});
    described_ = true;
    return columns_;
}

// The kind belongs to the value in the current row, so it can differ between rows of one column.
StoredKind SqliteEngineStatement::ColumnKind(int column) const {
    switch (statement_->ColumnType(column)) {
        case SQLITE_NULL: return StoredKind::Null;
        case SQLITE_INTEGER: return StoredKind::Integer;
        case SQLITE_FLOAT: return StoredKind::Float;
        case SQLITE_BLOB: return StoredKind::Binary;
        default: return StoredKind::Text;
    }
}
