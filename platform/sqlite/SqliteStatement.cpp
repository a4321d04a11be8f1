/*
 * Carries variants into a prepared SQLite statement, steps through its rows and hands columns back
 * as raw bytes or as descriptions. A caller binds the parameters, steps while rows come, reads the
 * current row, and resets before binding again. Failed binds and steps become ESqliteError built
 * from the connection's last error, which must be read before another call on that connection
 * replaces it.
 */
#include "platform/sqlite/SqliteStatement.h"

#include "platform/rtl/Exceptions.h"

namespace {

std::string textOrEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

void SqliteStatement::Fail(sqlite3* db) {
    Fail(db, sqlite3_errmsg(db));
}

// The code still comes from the connection, even when the message is the caller's.
void SqliteStatement::Fail(sqlite3* db, const std::string& message) {
    throw ESqliteError(message, sqlite3_extended_errcode(db));
}

std::string SqliteStatement::ParameterName(int index) const {
    return textOrEmpty(sqlite3_bind_parameter_name(statement_, index));
}

void SqliteStatement::Bind(int index, const Variant& value) {
    int rc = SQLITE_OK;
    switch (value.Type()) {
        case VarType::Empty:
        case VarType::Null: rc = sqlite3_bind_null(statement_, index); break;
        case VarType::Boolean: rc = sqlite3_bind_int(statement_, index, value.AsBoolean() ? 1 : 0); break;
        case VarType::SmallInt:
        case VarType::Integer:
        case VarType::Int64: rc = sqlite3_bind_int64(statement_, index, value.AsInt64()); break;
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: rc = sqlite3_bind_double(statement_, index, value.AsDouble()); break;
        case VarType::String: {
            const std::string text = value.AsString();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, because `text` is gone
            // at the end of this case, before the statement is stepped.
            rc = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        case VarType::Array:
        case VarType::Object:
            // SQLite has reported nothing at this point, so the result code is given here and not
            // read from the connection.
            throw ESqliteError("Parameter " + ParameterName(index) + " holds a value that the database cannot store",
                               SQLITE_MISMATCH);
    }
    if (rc != SQLITE_OK) Fail(db_);
}

void SqliteStatement::BindBlob(int index, const std::string& bytes) {
    // An empty string still has a non-null data pointer, so it is stored as a BLOB of length zero
    // and not as NULL.
    if (sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(db_);
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is copied before the reset, which may change what the connection reports. The
    // reset then ends the failed run, so the statement can be bound and stepped again.
    const ESqliteError error(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    sqlite3_reset(statement_);
    throw error;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    // sqlite3_reset alone keeps the bound values, hence the second call.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

const std::vector<SqliteColumn>& SqliteStatement::Columns() const {
    if (described_) return columns_;
    for (int column = 0; column < ColumnCount(); ++column) {
        SqliteColumn described{textOrEmpty(sqlite3_column_name(statement_, column)),
                               textOrEmpty(sqlite3_column_decltype(statement_, column)),
                               textOrEmpty(sqlite3_column_table_name(statement_, column)),
                               textOrEmpty(sqlite3_column_origin_name(statement_, column)), false};
        int notNull = 0;
        // Expressions have no origin table, so they skip the query and keep notNull false. The
        // column's database name tells apart tables of the same name in attached databases.
        if (!described.originTable.empty() &&
            sqlite3_table_column_metadata(db_, sqlite3_column_database_name(statement_, column),
                                          described.originTable.c_str(), described.originColumn.c_str(), nullptr,
                                          nullptr, &notNull, nullptr, nullptr) == SQLITE_OK)
            described.notNull = notNull != 0;
        columns_.push_back(std::move(described));
    }
    described_ = true;
    return columns_;
}

std::string SqliteStatement::ColumnText(int column) const {
    // The pointer is fetched before the size, since fetching it may convert the value and
    // sqlite3_column_bytes then measures the converted form. NULL and zero-length BLOBs both give
    // a null pointer, hence "".
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}
