#pragma once

#include <functional>

class TDataSet;

// Runs `visit` on every row of an open dataset, from the first in order,
// with the dataset's controls disabled so that no view repaints per row.
// The row that was current before is current again afterwards and the
// controls are enabled, also when `visit` raises.
void ForEachRow(TDataSet& dataSet, const std::function<void()>& visit);
