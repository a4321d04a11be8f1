/*
 * Ties a link to one data source at a time, leaving the old one before joining the new, and
 * answers state questions through it, or as inactive without one.
 */
#include "platform/db/DataLink.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_) return;
    if (dataSource_) dataSource_->RemoveLink(this);
    if (source) source->AddLink(this);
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
    // The source may decline, so the state is read back.
    return Editing();
}
