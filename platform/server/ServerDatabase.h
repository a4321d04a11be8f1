#pragma once

#include <memory>
#include <string>

#include "platform/server/ClientSqlPolicy.h"
#include "platform/server/SqlDialectRewriter.h"
#include "platform/server/SqliteDatabase.h"
#include "platform/server/StatementCache.h"

// The server's database file with its two kinds of statements, each prepared
// once and reused: the server's own, and those a client sends, which run
// under the client policy with their quoted dates rewritten (see
// SqlDialectRewriter).
class ServerDatabase {
public:
    // The file named by the server text: empty names the default demo
    // database, created and filled on first use; any other name must be an
    // existing database holding the server's tables. Windows paths
    // ("c:\Vorlix\data\nomina.sqlite") are mapped under the root folder.
    static std::unique_ptr<ServerDatabase> Open(const std::string& serverText);
    static std::string DefaultPath();

    std::shared_ptr<SqliteStatement> Server(const std::string& sql);
    std::shared_ptr<SqliteStatement> Client(const std::string& sql);

    SqliteDatabase& Sqlite() { return *db_; }
    const std::string& Path() const { return db_->Path(); }
    // A setting of the table GN_PARAM, or `fallback` when it is not there.
    std::string Setting(const std::string& name, const std::string& fallback);

private:
    ServerDatabase(const std::string& path, OpenMode mode);

    ClientSqlPolicy policy_;
    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<SqlDialectRewriter> rewriter_;
    StatementCache serverStatements_;
    StatementCache clientStatements_;
};
