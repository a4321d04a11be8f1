#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/rtl/FormatSettings.h"

// Brings the SQL written for the suite's engines to the server's engine, in
// two ways.
//
// A DELETE without FROM ("DELETE NM_ZOLTA WHERE ...") gets its FROM.
//
// The suite's engines compare a date-time column with a quoted date written
// in the session's short date format ("FEC_PROC = '05/03/2024'"), converting
// the text implicitly. This rewrites such quoted dates into the engine's own
// date-time constants (day numbers, days since 1899-12-30, where the engine
// stores them so) where they are compared with (or assigned to) a date-time
// column:
//   column op 'date'      'date' op column      column [NOT] BETWEEN 'date' AND 'date'
// with op one of = == <> != < <= > >=, the column possibly qualified (H.FEC_PROC).
// A date written without quotes after the operator or BETWEEN
// ("ACT_HORA >= 05/03/2024", which would read as divisions) is taken as
// that date too. A text that is not a date, or one compared with another
// column, stays as written.
// How an engine writes a date-time constant, from its day number.
using DateTimeLiteralWriter = std::function<std::string(double days)>;
// The day number itself, for an engine that stores date-times as day numbers.
std::string DayNumberLiteral(double days);

class SqlDialectRewriter {
public:
    // Names of the date-time columns, without regard to case, the session's
    // date settings that the client's dates are written in, and the engine's
    // way of writing a date-time constant.
    SqlDialectRewriter(const std::set<std::string>& dateTimeColumns, const TFormatSettings& dates,
                       DateTimeLiteralWriter literal = DayNumberLiteral);

    std::string Rewrite(std::string_view sql) const;

private:
    std::set<std::string> columns_;  // upper case
    TFormatSettings dates_;
    DateTimeLiteralWriter literal_;
};
