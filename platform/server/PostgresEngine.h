#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/server/EngineDatabase.h"

// A database on a PostgreSQL server, named by a connection string
// ("postgresql://user@host/dbname"). Client statements run as a role that
// may only read and change the data tables; `privateTables` stay out of its
// reach (see README.md beside this file for the dialect differences).
std::unique_ptr<EngineDatabase> OpenPostgresEngine(const std::string& connection,
                                                   std::set<std::string> privateTables = {},
                                                   std::chrono::milliseconds clientStatementTime = kClientStatementTime);

// Whether a server text names a PostgreSQL database rather than a file.
bool IsPostgresConnection(const std::string& serverText);
