#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/rtl/FormatSettings.h"

// Brings the SQL written for the suite's engines to SQLite, in two ways.
//
// A DELETE without FROM ("DELETE NM_ZOLTA WHERE ...") gets its FROM.
//
// Date-times are stored as day numbers (days since 1899-12-30). The suite's
// engines also compare a date-time column with a quoted date written in the
// session's short date format ("FEC_PROC = '05/03/2024'"), converting the
// text implicitly. This rewrites such quoted dates into day numbers where
// they are compared with (or assigned to) a date-time column:
//   column op 'date'      'date' op column      column [NOT] BETWEEN 'date' AND 'date'
// with op one of = == <> != < <= > >=, the column possibly qualified (H.FEC_PROC).
// A date written without quotes after the operator or BETWEEN
// ("ACT_HORA >= 05/03/2024", which would read as divisions) is taken as
// that date too. A text that is not a date, or one compared with another
// column, stays as written.
class SqlDialectRewriter {
public:
    // Names of the date-time columns, without regard to case, and the
    // session's date settings that the client's dates are written in.
    SqlDialectRewriter(const std::set<std::string>& dateTimeColumns, const TFormatSettings& dates);

    std::string Rewrite(std::string_view sql) const;

private:
    std::set<std::string> columns_;  // upper case
    TFormatSettings dates_;
};
