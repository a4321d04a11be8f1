#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TDataSet;
class TField;

// Writes a new SQLite database at `file` holding the dataset's rows in one
// table named `table`, one column per field under the field's name:
// integers and Booleans (0 or 1) as INTEGER, other numbers as REAL, texts
// as TEXT (fixed texts without their padding), dates and times as TEXT in
// the forms "yyyy-mm-dd", "hh:nn:ss" and "yyyy-mm-dd hh:nn:ss", binary
// data as BLOB; a null stays NULL. The rows go in the dataset's order, in
// one transaction. The dataset comes back to the row that was current.
// Raises EDatabaseError when the file cannot be written.
void WriteDesktopDatabase(const std::filesystem::path& file, const std::string& table, TDataSet& dataSet,
                          const std::vector<TField*>& fields);
