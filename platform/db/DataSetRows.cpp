/*
 * Walks all rows by moving the dataset's own cursor, then puts the cursor back. The closing steps
 * are the same whether the visit returns or raises.
 */
#include "platform/db/DataSetRows.h"

#include <algorithm>

#include "platform/db/DataSet.h"

TRowWalk WalkReading(const std::vector<TField*>& fields) {
    // An empty list gives DataFieldsOnly, since all_of holds for no elements.
    const bool dataOnly =
        std::all_of(fields.begin(), fields.end(), [](const TField* f) { return f->FieldKind() == TFieldKind::fkData; });
    return dataOnly ? TRowWalk::DataFieldsOnly : TRowWalk::AllFields;
}

void ForEachRow(TDataSet& dataSet, const std::function<void()>& visit, TRowWalk walk) {
    const bool skipCalculations = walk == TRowWalk::DataFieldsOnly;
    dataSet.DisableControls();
    if (skipCalculations) dataSet.DisableCalculations();
    const TBookmark former = dataSet.GetBookmark();
    // The current row is calculated before the controls are told.
    const auto enable = [&] {
        try {
            if (skipCalculations) dataSet.EnableCalculations();
        } catch (...) {
            // The disable is counted, so it must be given back even when calculating the current
            // row raises.
            dataSet.EnableControls();
            throw;
        }
        dataSet.EnableControls();
    };
    const auto restore = [&] {
        try {
            // If `visit` deleted the remembered row, the cursor stays where the walk ended.
            if (dataSet.BookmarkValid(former)) dataSet.GotoBookmark(former);
        } catch (...) {
            enable();
            throw;
        }
        enable();
    };
    try {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) visit();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
