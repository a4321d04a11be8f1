#pragma once

#include <string>
#include <vector>

class TDataSet;
class TField;

// Whether an export can hold binary data (pictures, documents).
enum class BinaryFields { Leave, Keep };

// The fields an export writes, in field order: the dataset's visible
// fields, of every kind. Binary blobs (not memos) only with
// BinaryFields::Keep. The audit fields ACT_USUA, ACT_HORA and ACT_ESTA
// (any letter case) only for a user of type "A".
std::vector<TField*> ExportedFields(const TDataSet& dataSet, const std::string& userType, BinaryFields binaries);

// The name of a sheet or table for the dataset's rows: the dataset's
// component name when it is a plain identifier of at most 31 characters,
// "Datos" otherwise.
std::string ExportName(const TDataSet& dataSet);
