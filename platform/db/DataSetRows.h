#pragma once

#include <functional>
#include <vector>

class TDataSet;
class TField;

// What a walk over the rows reads: every field, or data fields only (then
// no row's calculated fields are calculated).
enum class TRowWalk { AllFields, DataFieldsOnly };

// DataFieldsOnly when every one of the fields is a data field.
TRowWalk WalkReading(const std::vector<TField*>& fields);

// Runs `visit` on every row of an open dataset, from the first in order,
// with the dataset's controls disabled so that no view repaints per row.
// The row that was current before is current again afterwards and the
// controls (and calculations) are enabled, also when `visit` raises.
void ForEachRow(TDataSet& dataSet, const std::function<void()>& visit, TRowWalk walk = TRowWalk::AllFields);

