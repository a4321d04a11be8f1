/*
 * Ties a link to a data source and passes changes of its window on to the dataset, which places
 * the windows of its links. A new source or row count asks the dataset to bring the current row
 * into view, while SetFirstRow asks it to follow nothing, so the view stays where it was scrolled.
 */
#include "platform/db/DataLink.h"

#include <algorithm>

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_) return;
    if (dataSource_) dataSource_->RemoveLink(this);
    // A row number of the former dataset means nothing in the next one, so the window starts again
    // at the top before it is placed there.
    firstRow_ = 0;
    if (source) source->AddLink(this);
    windowChanged(true);
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

bool TDataLink::Active() const {
    return dataSource_ && dataSource_->Enabled() && dataSource_->State() != TDataSetState::dsInactive;
}

bool TDataLink::Editing() const {
    return Active() && IsEditState(dataSource_->State());
}

bool TDataLink::Edit() {
    if (Active() && !Editing()) dataSource_->Edit();
    return Editing();
}

void TDataLink::SetBufferCount(int count) {
    count = std::max(count, 1);
    if (count == bufferCount_) return;
    bufferCount_ = count;
    windowChanged(true);
}

void TDataLink::SetFirstRow(int row) {
    TDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active()) return;
    // An open dataset without rows gives 0, as the upper bound is then max(0 - 1, 0).
    firstRow_ = std::clamp(row, 0, std::max(dataSet->DisplayRowCount() - 1, 0));
    windowChanged(false);
}

void TDataLink::windowChanged(bool followCurrentRow) {
    TDataSet* dataSet = DataSet();
    if (dataSet && dataSet->Active())
        dataSet->placeWindows(followCurrentRow ? TDataSet::Follow::CurrentRow : TDataSet::Follow::Nothing);
}
