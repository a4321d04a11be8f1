/*
 * Opens or installs the server's database and hands out its prepared statements. Open works in a
 * fixed order: engine, tables, date format, then the rewriter, since each step reads what the one
 * before it provides. From then on Server prepares its text as given, while Client passes it
 * through the rewriter first; both keep the result in a cache under the text they were called
 * with.
 */
#include "platform/server/ServerDatabase.h"

#include <cctype>

#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/DemoData.h"
#include "platform/server/PostgresEngine.h"
#include "platform/server/Schema.h"
#include "platform/server/ServerMessages.h"
#include "platform/server/SqliteEngine.h"
#include "platform/win/Paths.h"

namespace {

// The settings that read dates as a short date format writes them: its
// order of day, month and year, and its separator.
TFormatSettings datesOf(const std::string& shortDateFormat) {
    TFormatSettings dates;
    dates.ShortDateFormat = shortDateFormat;
    for (char c : shortDateFormat) {
        // The first character that is neither a letter nor a quote is the separator: "dd-mm-yyyy"
        // gives "-". If there is none, the default separator stays. The cast is needed because
        // isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '"' && c != '\'') {
            dates.DateSeparator = c;
            break;
        }
    }
    return dates;
}

}  // namespace

// The rewriter is not set here, so Client may be called only after Open has finished its work.
ServerDatabase::ServerDatabase(std::unique_ptr<EngineDatabase> db) : db_(std::move(db)) {}

std::string ServerDatabase::DefaultPath() {
    return (VorlixRoot() / "data" / "vorlix-demo.sqlite").string();
}

std::unique_ptr<EngineDatabase> ServerDatabase::OpenEngine(const std::string& serverText, OpenMode mode) {
    // This test comes first, because a connection string must not be resolved as a file path. The
    // mode has no effect on this branch.
    if (IsPostgresConnection(serverText)) return OpenPostgresEngine(serverText, Schema::PrivateTables());
    const bool useDefault = serverText.empty();
    const std::string path = useDefault ? DefaultPath() : ResolvePath(serverText).string();
    if (useDefault) ForceDirectories((VorlixRoot() / "data").string());
    // The default database is created when missing, whatever mode the caller asked for.
    return OpenSqliteEngine(path, useDefault ? OpenMode::CreateIfMissing : mode, Schema::PrivateTables());
}

void ServerDatabase::Install(const std::string& serverText, Contents contents) {
    std::unique_ptr<EngineDatabase> engine = OpenEngine(serverText, OpenMode::CreateIfMissing);
    // The check comes before any write, so a database that already has the tables is left as it
    // was.
    if (Schema::IsPresent(*engine))
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::AlreadyInstalled(engine->DatabaseName()));
    if (contents == Contents::TablesAndDemoData) {
        InstallDemoDatabase(*engine);
        return;
    }
    // Schema::Create works inside its caller's transaction, so one is opened here and committed
    // after the last table.
    EngineTransaction transaction(*engine);
    Schema::Create(*engine);
    transaction.Commit();
}

std::unique_ptr<ServerDatabase> ServerDatabase::Open(const std::string& serverText) {
    std::unique_ptr<ServerDatabase> server(new ServerDatabase(OpenEngine(serverText)));
    if (!Schema::IsPresent(server->Engine())) {
        // Only an empty server text leads to the demo data; a database named by the caller is
        // refused rather than filled.
        if (!serverText.empty())
            throw EAppServerError(ServerErrorKind::Internal, ServerMessages::NoServerTables(server->Path()));
        InstallDemoDatabase(server->Engine());
    }
    server->dates_ = datesOf(server->Setting(Schema::ShortDateFormatSetting, "dd/mm/yyyy"));
    EngineDatabase& engine = server->Engine();
    // The column names are read once, after the tables exist. The lambda keeps a reference to the
    // engine, which db_ owns; rewriter_ is declared after db_ and so is destroyed before it.
    server->rewriter_ = std::make_unique<SqlDialectRewriter>(
        Schema::DateTimeColumns(engine), server->dates_, [&engine](double days) { return engine.DateTimeLiteral(days); });
    return server;
}

std::shared_ptr<EngineStatement> ServerDatabase::Server(std::string_view sql) {
    return serverStatements_.Get(sql, [&] { return db_->Prepare(sql, SqlTrust::Server); });
}

std::shared_ptr<ClientStatement> ServerDatabase::Client(std::string_view sql) {
    // The key is the client's own text, so the rewriting runs only when the cache has no statement
    // for it.
    return clientStatements_.Get(sql, [&] {
        return std::make_unique<ClientStatement>(db_->Prepare(rewriter_->Rewrite(sql), SqlTrust::Client));
    });
}

std::string ServerDatabase::Setting(const std::string& name, const std::string& fallback) {
    auto select = Server("SELECT VAL_PARA FROM GN_PARAM WHERE NOM_PARA = ?");
    // Parameters are counted from 1, result columns from 0.
    select->Bind(1, name);
    // A missing row and a null value both give the fallback. The text is copied into value before
    // the Reset below.
    const std::string value = select->Step() && !select->IsNull(0) ? select->ColumnText(0) : fallback;
    // A kept statement left on its row would hold the connection's read
    // snapshot, hiding what other connections write from then on.
    select->Reset();
    return value;
}
