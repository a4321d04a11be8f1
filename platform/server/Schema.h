#pragma once

#include <set>
#include <string>

class EngineDatabase;

// The server's tables. Column types name the field kinds the clients see:
//   SMALLINT  16-bit integer      INTEGER   32-bit integer     FLOAT  float
//   CHAR(n)   fixed text of n     VARCHAR(n) text of at most n  TEXT   memo
//   DATETIME  date-time, stored as a day number (days since 1899-12-30)
//   BLOB      binary data (pictures)
// Fixed and variable texts compare without regard to trailing blanks
// (COLLATE RTRIM), as fixed-width columns do on the suite's engines.
namespace Schema {

// Creates every table and the settings in an empty database.
void Create(EngineDatabase& db);  // inside the caller's transaction

// Whether the database holds the server's tables.
bool IsPresent(EngineDatabase& db);

// Tables that only the server itself reads and writes.
const std::set<std::string>& PrivateTables();

// Names of the columns declared DATETIME in any table of the database.
std::set<std::string> DateTimeColumns(EngineDatabase& db);

// Setting names of the table GN_PARAM.
inline constexpr const char* ShortDateFormatSetting = "FORMATO_FECHA";
inline constexpr const char* BlockedMessageSetting = "MENSAJE_BLOQUEO";

// The log of group operations: its rows are only ever added, and the
// server writes their user and time.
inline constexpr const char* LogTable = "GN_LOGBO";
inline constexpr const char* LogUserColumn = "USU_LOGB";
inline constexpr const char* LogTimeColumn = "FEC_LOGB";

}  // namespace Schema
