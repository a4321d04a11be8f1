/*
 * Owns the SQLite connection and turns its error codes into EDatabaseError. The constructor opens
 * and configures it, Prepare compiles single statements with the client policy in force only for
 * client text, and SqliteTransaction brackets a group of changes on the same connection.
 */
#include "platform/server/SqliteDatabase.h"

#include "platform/rtl/Exceptions.h"
#include "platform/server/ClientSqlPolicy.h"

namespace {

// CONCAT(a, b) as the suite's engines have it: two texts joined, a null
// argument counting as the empty text.
void concatFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    std::string joined;
    for (int i = 0; i < 2; ++i) {
        // A null argument gives a null pointer and adds nothing: CONCAT('a', NULL) is 'a'. The
        // text is fetched before its byte count, since fetching may convert the value.
        if (const auto* text = sqlite3_value_text(arguments[i]))
            joined.append(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_value_bytes(arguments[i])));
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, which is gone once this function returns.
    sqlite3_result_text(context, joined.data(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
}

// Comments do not count as blanks, so "SELECT 1; -- x" is refused by Prepare.
bool onlyBlanksAndSemicolons(const char* text) {
    for (; text && *text; ++text) {
        if (*text != ';' && static_cast<unsigned char>(*text) > ' ') return false;
    }
    return true;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, OpenMode mode, const ClientSqlPolicy& policy)
    : path_(path), policy_(policy) {
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open normally still yields a handle, which holds the message and has to be
        // closed; it is null only when memory ran out.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDatabaseError("Cannot open the database " + path + ": " + message);
    }
    // The destructor does not run when a constructor throws, so the handle is closed here.
    try {
        configure();
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    // sqlite3_close refuses while statements are unfinalized, so they must be released before the
    // database.
    sqlite3_close(db_);
}

// Quotes the connection's latest error, so call it before any other SQLite call on db_.
void SqliteDatabase::fail(const std::string& context) const {
    throw EDatabaseError(context + sqlite3_errmsg(db_));
}

void SqliteDatabase::configure() {
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to five seconds for another connection's lock before failing.
    sqlite3_busy_timeout(db_, 5000);
    // Reading the schema is what tells a database from any other file.
    const std::string context = "Cannot open the database " + path_ + ": ";
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(context);
    if (sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        fail(context);
    if (sqlite3_create_function(db_, "CONCAT", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                &concatFunction, nullptr, nullptr) != SQLITE_OK)
        fail(context);
}

std::unique_ptr<SqliteStatement> SqliteDatabase::Prepare(std::string_view sql, SqlTrust trust) {
    // The policy sits on the connection, not on the statement. It comes off right after compiling
    // and before any throw, or the server's next statement would be prepared under it.
    if (trust == SqlTrust::Client) policy_.Install(db_);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, &tail);
    if (trust == SqlTrust::Client) ClientSqlPolicy::Uninstall(db_);
    if (rc != SQLITE_OK) fail("");
    // Text of only blanks or comments compiles without error but gives no statement.
    if (!statement) throw EDatabaseError("The statement is empty");
    auto prepared = std::make_unique<SqliteStatement>(db_, statement);
    const std::string rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (!onlyBlanksAndSemicolons(rest.c_str()))
        throw EDatabaseError("Only one statement can be run at a time");
    return prepared;
}

void SqliteDatabase::ExecuteScript(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw EDatabaseError(text);
    }
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) {
    // Takes the write lock at once, so a competing writer is met here and not half-way through the
    // changes.
    db_.ExecuteScript("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    // The result is ignored because a destructor must not throw.
    if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    db_.ExecuteScript("COMMIT");
    // Reached only if COMMIT succeeded; after a failure the destructor still rolls back.
    open_ = false;
}
