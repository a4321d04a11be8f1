#pragma once

#include <cstddef>

#include "platform/db/RowSet.h"

class ClientStatement;

// Runs a bound query to its end and returns its rows with their field
// descriptions. A column read from a table takes the kind, size and
// required flag of its declaration (described once, with the statement); an
// expression (SUM, CONCAT ...) takes the kind of the values it gave: integer,
// float, or text as long as its longest value.
//
// A query that gives more than `mostRows` rows is refused (EAppServerError)
// before it exhausts the server's memory.
inline constexpr std::size_t kMostRowsRead = 1'000'000;
RowSet ReadRows(ClientStatement& query, std::size_t mostRows = kMostRowsRead);
