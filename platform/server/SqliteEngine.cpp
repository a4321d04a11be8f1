/*
 * Adapts one SQLite connection to the EngineDatabase interface. The constructor opens the file,
 * sets the busy wait, the progress handler and WAL mode, and registers CONCAT. Prepare compiles
 * statements, with the client policy in place only for client text, and gives client statements
 * the deadline that the progress handler reads while they step. SQLite errors from preparing and
 * from scripts pass through guarded, which turns them into the server's own error type.
 */
#include "platform/server/SqliteEngine.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/server/AppServer.h"
#include "platform/server/ServerMessages.h"
#include "platform/server/SqlDialectRewriter.h"
#include "platform/server/SqliteClientPolicy.h"
#include "platform/server/SqliteEngineStatement.h"
#include "platform/sqlite/SqliteDatabase.h"

namespace {

// CONCAT(a, b) as the suite's engines have it: two texts joined, a null
// argument counting as the empty text.
void concatFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    std::string joined;
    for (int i = 0; i < 2; ++i) {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        // A NULL argument gives a null pointer and adds nothing: CONCAT('ab', NULL) is 'ab', where
        // the || operator would give NULL.
        if (const auto* text = sqlite3_value_text(arguments[i]))
            joined.append(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_value_bytes(arguments[i])));
    }
    // The local string is gone after the return, so SQLITE_TRANSIENT makes SQLite take its own
    // copy.
    sqlite3_result_text(context, joined.data(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
}

// How long a connection waits for another's write transaction to end.
constexpr int busyMilliseconds = 10000;
// How often, in virtual machine steps, a running statement looks at its deadline.
constexpr int progressSteps = 10000;

// The crash tests' fault injection: on a connection opened while
// VORLIX_KILL_AT_STATEMENT is set, the process is killed outright as a
// statement starts whose text holds the variable's text at that moment, as
// a power cut would stop it there.
constexpr const char* killAtStatementVariable = "VORLIX_KILL_AT_STATEMENT";

int killAtStatement(unsigned event, void*, void* statement, void*) {
    const char* killText = std::getenv(killAtStatementVariable);
    const char* sql = event == SQLITE_TRACE_STMT ? sqlite3_sql(static_cast<sqlite3_stmt*>(statement)) : nullptr;
    // The text searched is the SQL as prepared, with parameter marks instead of bound values. An
    // empty variable is skipped because strstr finds the empty text in every statement.
    if (sql && killText && *killText && std::strstr(sql, killText)) raise(SIGKILL);
    return 0;
}

// Returns what the work returns. RaiseEngineError does not return, so the catch needs no value;
// exceptions other than ESqliteError pass through unchanged.
template <class Work>
auto guarded(Work work) {
    try {
        return work();
    } catch (const ESqliteError& error) {
        RaiseEngineError(error);
    }
}

class SqliteEngine : public EngineDatabase {
public:
    SqliteEngine(const std::string& path, OpenMode mode, std::set<std::string> privateTables,
                 std::chrono::milliseconds clientStatementTime)
        : db_(open(path, mode)), policy_(std::move(privateTables)), deadline_{clientStatementTime} {
        sqlite3* handle = db_->Handle();
        sqlite3_busy_timeout(handle, busyMilliseconds);
        // SQLite keeps the address of the member deadline_, which therefore has to stay in place
        // as long as the connection may run statements.
        sqlite3_progress_handler(handle, progressSteps, &pastDeadline, &deadline_);
        if (std::getenv(killAtStatementVariable)) sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &killAtStatement, nullptr);
        // This comes after the busy timeout because changing the journal mode can meet a lock held
        // by another connection.
        guarded([&] {
            db_->ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
            return 0;
        });
        // The flag for a deterministic function lets SQLite compute a call with constant arguments
        // once instead of once per row.
        if (sqlite3_create_function(handle, "CONCAT", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    &concatFunction, nullptr, nullptr) != SQLITE_OK)
            throw EAppServerError(ServerErrorKind::Internal, ServerMessages::CannotOpen(path, sqlite3_errmsg(handle)));
    }

    std::string EngineName() const override { return "SQLITE"; }
    std::string DatabaseName() const override { return db_->Path(); }
    // Date-times are stored as day numbers.
    std::string DateTimeLiteral(double days) const override { return DayNumberLiteral(days); }

    std::unique_ptr<EngineStatement> Prepare(std::string_view sql, SqlTrust trust) override {
        if (trust == SqlTrust::Client) policy_.Install(db_->Handle());
        // The destructor removes the policy on return and also when preparing throws; otherwise
        // the server's next statement would be judged by the client's rules.
        struct Uninstall {
            sqlite3* handle;
            ~Uninstall() { SqliteClientPolicy::Uninstall(handle); }
        } uninstall{db_->Handle()};
        StatementDeadline* deadline = trust == SqlTrust::Client ? &deadline_ : nullptr;
        return guarded([&] { return std::make_unique<SqliteEngineStatement>(db_->Prepare(sql), deadline); });
    }

    int Changes() const override { return db_->Changes(); }
    std::int64_t LastInsertId() const override { return db_->LastInsertRowId(); }

    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here, under
    // the busy timeout, and not at the first change inside the transaction.
    void Begin() override { script("BEGIN IMMEDIATE"); }
    void Commit() override { script("COMMIT"); }
    // The result is ignored: after some failures SQLite has already rolled back by itself, and
    // ROLLBACK then fails because no transaction is open.
    void Rollback() override { sqlite3_exec(db_->Handle(), "ROLLBACK", nullptr, nullptr, nullptr); }

    // The schema's types and COLLATE RTRIM are SQLite's own: nothing to translate.
    void CreateSchema(const std::string& script) override { this->script(script); }

    std::vector<std::string> Tables() override {
        // Needs server trust, since the client policy denies names that begin with SQLITE_. Views
        // are left out.
        auto select = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'", SqlTrust::Server);
        std::vector<std::string> names;
        while (select->Step()) names.push_back(select->ColumnText(0));
        return names;
    }

    std::vector<TableColumn> TableColumns(const std::string& table) override {
        // The table-valued form takes the table name as a bound value, so it needs no quoting. The
        // pk column is 0 outside the primary key and otherwise the column's place in it: for a key
        // (A, B), A gives 1 and B gives 2, and both are marked as key columns.
        auto info = Prepare("SELECT name, type, pk FROM pragma_table_info(?)", SqlTrust::Server);
        info->Bind(1, table);
        std::vector<TableColumn> columns;
        while (info->Step()) columns.push_back({info->ColumnText(0), info->ColumnText(1), info->ColumnInt64(2) > 0});
        return columns;
    }

private:
    // Static because it runs in the initializer list, before the members exist.
    static std::unique_ptr<SqliteDatabase> open(const std::string& path, OpenMode mode) {
        try {
            return std::make_unique<SqliteDatabase>(path, mode == OpenMode::CreateIfMissing
                                                              ? SqliteDatabase::Mode::CreateIfMissing
                                                              : SqliteDatabase::Mode::MustExist);
        } catch (const ESqliteOpenError& error) {
            throw EAppServerError(ServerErrorKind::Internal, ServerMessages::CannotOpen(path, error.Reason));
        }
    }

    void script(const std::string& sql) {
        guarded([&] {
            db_->ExecuteScript(sql);
            return 0;
        });
    }

    static int pastDeadline(void* deadline) {
        // A nonzero result interrupts the running statement. The resting value time_point::max()
        // is never passed, so nothing is interrupted while no clock runs.
        return std::chrono::steady_clock::now() > static_cast<StatementDeadline*>(deadline)->until;
    }

    std::unique_ptr<SqliteDatabase> db_;
    SqliteClientPolicy policy_;
    // Client statements point here and may write to it even in their destructor, so they must be
    // freed before the engine.
    StatementDeadline deadline_;
};

}  // namespace

std::unique_ptr<EngineDatabase> OpenSqliteEngine(const std::string& path, OpenMode mode,
                                                 std::set<std::string> privateTables,
                                                 std::chrono::milliseconds clientStatementTime) {
    return std::make_unique<SqliteEngine>(path, mode, std::move(privateTables), clientStatementTime);
}
