#include "platform/sqlite/SqliteDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/Exceptions.h"

namespace {

bool onlyBlanksAndSemicolons(std::string_view text) {
    for (char c : text) {
        if (c != ';' && static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

// Databases hold payroll rows and credential hashes: a new file is made
// readable by its user alone before SQLite fills it (SQLite itself would
// make it 0644), and its journal files take the file's permissions.
void CreatePrivateFile(const std::string& path) {
    if (path.empty() || path == ":memory:" || path.starts_with("file:")) return;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
}

// SQLite counts every allocation under a process-wide lock unless told
// otherwise before it starts; nothing here reads those counts.
void configureOnce() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, Mode mode) : path_(path) {
    configureOnce();
    // Each connection is used by one thread at a time (see the header), so
    // it takes no lock of its own on every call.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
        CreatePrivateFile(path);
    }
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        // Reading the schema is what tells a database from any other file.
        if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    }
    const ESqliteError error(db_ ? sqlite3_errmsg(db_) : "out of memory", db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM);
    sqlite3_close(db_);
    db_ = nullptr;
    throw ESqliteOpenError(path, error);
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db_);
}

std::unique_ptr<SqliteStatement> SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK)
        SqliteStatement::Fail(db_);
    if (!statement) throw ESqliteError("The statement is empty", SQLITE_EMPTY);
    auto prepared = std::make_unique<SqliteStatement>(db_, statement);
    if (!onlyBlanksAndSemicolons(std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail))))
        throw ESqliteError("Only one statement can be run at a time", SQLITE_MISUSE);
    return prepared;
}

void SqliteDatabase::ExecuteScript(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        SqliteStatement::Fail(db_, text);
    }
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) {
    db_.ExecuteScript("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    db_.ExecuteScript("COMMIT");
    open_ = false;
}
