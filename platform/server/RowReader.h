#pragma once

#include "platform/db/RowSet.h"

class EngineStatement;

// Runs a bound query to its end and returns its rows with their field
// descriptions. A column read from a table takes the kind, size and
// required flag of its declaration; an expression (SUM, CONCAT ...) takes the
// kind of the values it gave: integer, float, or text as long as its longest value.
RowSet ReadRows(EngineStatement& statement);
