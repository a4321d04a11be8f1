/*
 * Walks the dataset with its own cursor and returns by bookmark, since row positions may shift
 * during the visits.
 */
#include "platform/db/DataSetRows.h"

#include "platform/db/DataSet.h"

void ForEachRow(TDataSet& dataSet, const std::function<void()>& visit) {
    dataSet.DisableControls();
    const TBookmark former = dataSet.GetBookmark();
    const auto restore = [&] {
        try {
            // An empty bookmark, or one whose row is gone, leaves the cursor alone.
            if (dataSet.BookmarkValid(former)) dataSet.GotoBookmark(former);
        } catch (...) {
            dataSet.EnableControls();
            throw;
        }
        dataSet.EnableControls();
    };
    try {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) visit();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
