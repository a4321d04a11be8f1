#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TDataSet;
class TField;

// Writes a new workbook at `file` holding the dataset's rows: one sheet
// named `sheet`, a header row with the fields' display labels in bold, then
// one row per record in the dataset's order. Numbers and Booleans are
// written as such, dates and times as date numbers formatted
// "dd/mm/yyyy", "hh:mm:ss" or both, texts as texts (fixed texts without
// their padding); a null leaves its cell empty. The dataset comes back to
// the row that was current. The library's temporary files go to the file's
// folder. Raises Exception saying what failed, without naming the file, when
// a value or the file cannot be written.
void WriteSpreadsheet(const std::filesystem::path& file, const std::string& sheet, TDataSet& dataSet,
                      const std::vector<TField*>& fields);
