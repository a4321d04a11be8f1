#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/server/ClientStatement.h"
#include "platform/server/EngineDatabase.h"
#include "platform/server/SqlDialectRewriter.h"
#include "platform/server/StatementCache.h"

// The server's database with its two kinds of statements, each prepared once
// and reused: the server's own, and those a client sends, which run under the
// client policy with their quoted dates rewritten (see SqlDialectRewriter).
//
// Dates in client statements and parameters are read in the session's short
// date format, the database's setting FORMATO_FECHA (the login answer hands
// it to the client), never in the process's format settings.
class ServerDatabase {
public:
    // The file named by the server text: empty names the default demo
    // database, created and filled on first use; any other name must be an
    // existing database holding the server's tables. Windows paths
    // ("c:\Vorlix\data\nomina.sqlite") are mapped under the root folder.
    // A PostgreSQL connection string ("postgresql://user@host/dbname") names
    // a database on that server instead, which must hold the tables too.
    static std::unique_ptr<ServerDatabase> Open(const std::string& serverText);
    // The engine of the server text, without looking for the tables.
    static std::unique_ptr<EngineDatabase> OpenEngine(const std::string& serverText,
                                                      OpenMode mode = OpenMode::MustExist);

    // Gives a database without the server's tables (an empty PostgreSQL
    // database, or a file that does not exist yet) the tables, and the demo
    // data when asked, in one transaction. A database that already holds
    // them is refused.
    enum class Contents { Tables, TablesAndDemoData };
    static void Install(const std::string& serverText, Contents contents);
    static std::string DefaultPath();

    std::shared_ptr<EngineStatement> Server(std::string_view sql);
    std::shared_ptr<ClientStatement> Client(std::string_view sql);

    EngineDatabase& Engine() { return *db_; }
    std::string Path() const { return db_->DatabaseName(); }
    // A setting of the table GN_PARAM, or `fallback` when it is not there.
    std::string Setting(const std::string& name, const std::string& fallback);
    // The session's date format and separator, for reading dates the client wrote.
    const TFormatSettings& Dates() const { return dates_; }

private:
    explicit ServerDatabase(std::unique_ptr<EngineDatabase> db);

    std::unique_ptr<EngineDatabase> db_;
    TFormatSettings dates_;
    std::unique_ptr<SqlDialectRewriter> rewriter_;
    StatementCache<EngineStatement> serverStatements_;
    StatementCache<ClientStatement> clientStatements_;
};
