#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "platform/server/EngineDatabase.h"

// The embedded engine: one SQLite file in WAL mode with a busy timeout, so
// that the sessions of one server each keep a connection of their own. The
// functions the suite's engines know and SQLite lacks (CONCAT) are
// registered on it; client statements may not touch `privateTables`, and
// one that runs longer than `clientStatementTime` is interrupted.
std::unique_ptr<EngineDatabase> OpenSqliteEngine(const std::string& path, OpenMode mode,
                                                 std::set<std::string> privateTables = {},
                                                 std::chrono::milliseconds clientStatementTime = kClientStatementTime);
