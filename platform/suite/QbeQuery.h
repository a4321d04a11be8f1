#pragma once

#include <string>
#include <vector>

#include "platform/suite/QbeCondition.h"

// What the query-by-example dialog built: its conditions, joined by AND,
// and the order of the rows.
//
// As a saved query file (".vqb", an initialisation file) it is written so
// that the saved-query reader rebuilds the same statement:
//   [SQL]    one entry per condition: field name = QbeCondition::fileValue
//   [ORDER]  one entry per column, ORDEN1, ORDEN2 ...: the column name in
//            characters 1 to 8 (padded with blanks), three blanks, then
//            ASC or DESC from character 12. The reader reads names of up to
//            eight characters only.
struct QbeQuery {
    std::vector<QbeCondition> conditions;
    std::vector<QbeSort> sorts;

    // What follows the base statement: " WHERE c1 AND c2" (" AND c1 AND
    // c2" when the statement already has its WHERE), then " ORDER BY
    // N1 ASC,N2 DESC"; empty when there is neither.
    std::string Suffix(bool statementHasWhere) const;

    // Replaces the file (a Windows path is mapped under the root folder).
    // Raises EConvertError, writing nothing, for a condition the reader
    // could not rebuild (QbeCondition::savable), and EIniFileException when
    // the file cannot be written.
    void SaveToFile(const std::string& fileName) const;
};
