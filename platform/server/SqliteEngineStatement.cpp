#include "platform/server/SqliteEngineStatement.h"

#include "platform/server/AppServer.h"
#include "platform/server/ServerMessages.h"

void RaiseEngineError(const ESqliteError& error) {
    switch (error.Code & 0xff) {
        case SQLITE_AUTH: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::RefusedStatement);
        case SQLITE_MISUSE: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::OneStatementOnly);
        case SQLITE_EMPTY: throw EAppServerError(ServerErrorKind::Refused, ServerMessages::EmptyStatement);
        case SQLITE_CONSTRAINT: throw EAppServerError(ServerErrorKind::Constraint, error.Message);
        default: throw EAppServerError(ServerErrorKind::Internal, error.Message);
    }
}

void SqliteEngineStatement::Bind(int index, const Variant& value) {
    try {
        statement_->Bind(index, value);
    } catch (const ESqliteError& error) {
        RaiseEngineError(error);
    }
}

void SqliteEngineStatement::BindBlob(int index, const std::string& bytes) {
    try {
        statement_->BindBlob(index, bytes);
    } catch (const ESqliteError& error) {
        RaiseEngineError(error);
    }
}

bool SqliteEngineStatement::Step() {
    try {
        return statement_->Step();
    } catch (const ESqliteError& error) {
        RaiseEngineError(error);
    }
}

const std::vector<ResultColumn>& SqliteEngineStatement::Columns() const {
    if (described_) return columns_;
    for (const SqliteColumn& column : statement_->Columns())
        columns_.push_back({column.name, column.declaredType, column.originTable, column.originColumn, column.notNull});
    described_ = true;
    return columns_;
}

StoredKind SqliteEngineStatement::ColumnKind(int column) const {
    switch (statement_->ColumnType(column)) {
        case SQLITE_NULL: return StoredKind::Null;
        case SQLITE_INTEGER: return StoredKind::Integer;
        case SQLITE_FLOAT: return StoredKind::Float;
        case SQLITE_BLOB: return StoredKind::Binary;
        default: return StoredKind::Text;
    }
}
