/*
 * Opens the server's database and hands out its prepared statements from two caches, one for each
 * kind of trust. Open builds the object in steps: the connection, then a check for the tables,
 * then the rewriter, which Client needs before its first use. Client text is rewritten before it
 * is prepared; server text goes in as it is.
 */
#include "platform/server/ServerDatabase.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/server/DemoData.h"
#include "platform/server/Schema.h"
#include "platform/win/Paths.h"

// The database keeps a reference to policy_, so policy_ must stay declared before db_: it is then
// built first and destroyed last.
ServerDatabase::ServerDatabase(const std::string& path, OpenMode mode)
    : policy_(Schema::PrivateTables()), db_(std::make_unique<SqliteDatabase>(path, mode, policy_)) {}

std::string ServerDatabase::DefaultPath() {
    return (VorlixRoot() / "data" / "vorlix-demo.sqlite").string();
}

std::unique_ptr<ServerDatabase> ServerDatabase::Open(const std::string& serverText) {
    const bool useDefault = serverText.empty();
    const std::string path = useDefault ? DefaultPath() : ResolvePath(serverText).string();
    // SQLite can create a missing file but not the folder it lies in.
    if (useDefault) ForceDirectories((VorlixRoot() / "data").string());
    std::unique_ptr<ServerDatabase> server(
        new ServerDatabase(path, useDefault ? OpenMode::CreateIfMissing : OpenMode::MustExist));
    if (!Schema::IsPresent(server->Sqlite())) {
        // Only the default database is filled with demo data; a named one without the tables is
        // refused.
        if (!useDefault) throw EDatabaseError("The database " + path + " does not hold the server's tables");
        InstallDemoDatabase(server->Sqlite());
    }
    // Built after the installation, so that the DATETIME columns of a new database are already
    // there to be found.
    server->rewriter_ = std::make_unique<SqlDialectRewriter>(Schema::DateTimeColumns(server->Sqlite()));
    return server;
}

std::shared_ptr<SqliteStatement> ServerDatabase::Server(const std::string& sql) {
    return serverStatements_.Get(sql, [&] { return db_->Prepare(sql, SqlTrust::Server); });
}

std::shared_ptr<SqliteStatement> ServerDatabase::Client(const std::string& sql) {
    // The rewrite depends on the short date format, so the format is part of the key.
    const std::string& format = FormatSettings().ShortDateFormat;
    return clientStatements_.Get(format + '\n' + sql,
                                 [&] { return db_->Prepare(rewriter_->Rewrite(sql), SqlTrust::Client); });
}

std::string ServerDatabase::Setting(const std::string& name, const std::string& fallback) {
    auto select = Server("SELECT VAL_PARA FROM GN_PARAM WHERE NOM_PARA = ?");
    select->Bind(1, name);
    // A missing row and a null value both give the fallback.
    const std::string value = select->Step() && !select->IsNull(0) ? select->ColumnText(0) : fallback;
    // A kept statement left on its row would hold the connection's read
    // snapshot, hiding what other connections write from then on.
    select->Reset();
    return value;
}
