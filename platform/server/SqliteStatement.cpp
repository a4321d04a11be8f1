/*
 * Drives one prepared statement: bind values, step through the rows, read the current row's
 * columns, then reset for the next use. Parameters count from 1 and columns from 0, as in SQLite.
 * Failures raise EDatabaseError with the connection's message, and column descriptions are worked
 * out once, on first request.
 */
#include "platform/server/SqliteStatement.h"

#include "platform/rtl/Exceptions.h"

namespace {

std::string textOrEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

void SqliteStatement::fail() const {
    throw EDatabaseError(sqlite3_errmsg(db_));
}

std::string SqliteStatement::ParameterName(int index) const {
    // A plain "?" has no name and gives the empty text.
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
        // Dates are bound as their day number, the form in which DATETIME columns store them.
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: rc = sqlite3_bind_double(statement_, index, value.AsDouble()); break;
        case VarType::String: {
            const std::string text = value.AsString();
            // SQLite must take its own copy, as `text` ends with this case while the binding lasts
            // until it is replaced or cleared.
            rc = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        case VarType::Array:
        case VarType::Object:
            throw EDatabaseError("Parameter " + ParameterName(index) +
                                 " holds a value that the database cannot store");
    }
    // An index out of range ends here, as does binding to a statement that was stepped and not
    // reset.
    if (rc != SQLITE_OK) fail();
}

void SqliteStatement::BindBlob(int index, const std::string& bytes) {
    if (sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail();
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Copied before the reset, since later calls may overwrite SQLite's message buffer. The reset
    // leaves the statement ready to run again.
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(statement_);
    throw EDatabaseError(message);
}

void SqliteStatement::Run() {
    // Any rows are stepped over unread, because a statement is complete only at SQLITE_DONE.
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bindings; without this, a parameter left unbound in the next run
    // would silently reuse its old value.
    sqlite3_clear_bindings(statement_);
}

const std::vector<ResultColumn>& SqliteStatement::Columns() const {
    if (described_) return columns_;
    for (int column = 0; column < ColumnCount(); ++column) {
        // For an expression SQLite gives null for the declared type, table and origin; they become
        // empty texts.
        ResultColumn described{textOrEmpty(sqlite3_column_name(statement_, column)),
                               textOrEmpty(sqlite3_column_decltype(statement_, column)),
                               textOrEmpty(sqlite3_column_table_name(statement_, column)),
                               textOrEmpty(sqlite3_column_origin_name(statement_, column)), false};
        int notNull = 0;
        // Only a column that comes from a table can be looked up; an expression keeps notNull
        // false.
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
    // Read as a blob with its byte count, so embedded zero bytes survive; numbers arrive as their
    // text. Null and zero-length values both give a null pointer, hence the empty text. The size
    // is asked for second because the first call may convert the value.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}
