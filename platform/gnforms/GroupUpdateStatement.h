#pragma once

#include <string>
#include <vector>

// The rows of a grid's statement as an UPDATE names them: the statement's
// one table, its alias (empty without one) and its WHERE part (empty
// without one).
struct GridSelection {
    std::string table;
    std::string alias;
    std::string condition;
};

// Reads "SELECT ... FROM TABLE [ALIAS] [WHERE ...] [ORDER BY ...]"; the
// order part is dropped. Raises Exception for a statement over anything
// but one table (a comma or a JOIN after FROM) or without FROM.
GridSelection ParseGridSelection(const std::string& statement);

// "UPDATE TABLE [AS ALIAS] SET a = 1, b = 2 [WHERE ...]".
std::string GroupUpdateStatement(const GridSelection& selection, const std::vector<std::string>& assignments);
