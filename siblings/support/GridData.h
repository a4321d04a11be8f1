#pragma once

#include <functional>
#include <string>
#include <vector>

class TDataSet;

// Whether the audit fields (act_usua, act_hora, act_esta) may be used: only
// users of type A see them, as in the grid and in the text export.
enum class AuditFields { Offered, Withheld };

bool IsAuditField(const std::string& fieldName);

// The names of the dataset's data fields, in their order; the audit fields
// only when offered. None for a missing dataset.
std::vector<std::string> OfferedFields(const TDataSet* dataSet, AuditFields audit);

// Runs `visit` with each row of the open dataset made the one its fields
// read, first to last; the dataset's cursor and its controls are left as
// they were. Nothing for a closed or missing dataset.
void ForEachRow(TDataSet* dataSet, const std::function<void(const TDataSet&)>& visit);
