#pragma once

#include <set>
#include <string>

#include <sqlite3.h>

// What SQL sent by a client may do: read and change the rows of the data
// tables. It may not read or change the server's private tables (users and
// their credential hashes, sessions, settings), change the schema, attach
// files, run pragmas or steer transactions, which the server keeps for itself.
class ClientSqlPolicy {
public:
    explicit ClientSqlPolicy(std::set<std::string> privateTables);

    // Installs the policy on the connection until Uninstall.
    void Install(sqlite3* db) const;
    static void Uninstall(sqlite3* db);

private:
    static int authorize(void* self, int action, const char* first, const char* second,
                         const char* database, const char* trigger);
    bool isPrivate(const char* table) const;

    std::set<std::string> privateTables_;  // upper case
};
