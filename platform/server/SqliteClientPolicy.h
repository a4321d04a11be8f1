#pragma once

#include <set>
#include <string>

#include <sqlite3.h>

// The client policy of SqlTrust::Client (EngineDatabase.h) as an SQLite
// authorizer: reading and changing the rows of the data tables is allowed;
// the private tables, SQLite's own tables and table-valued pragmas, schema
// changes, attached files, pragmas and transactions are denied while a
// client's statement is prepared.
class SqliteClientPolicy {
public:
    explicit SqliteClientPolicy(std::set<std::string> privateTables);

    // Installs the policy on the connection until Uninstall.
    void Install(sqlite3* db) const;
    static void Uninstall(sqlite3* db);

private:
    static int authorize(void* self, int action, const char* first, const char* second,
                         const char* database, const char* trigger);
    bool isPrivate(const char* table) const;

    std::set<std::string> privateTables_;  // upper case
};
