/*
 * Passes a dataset's events on to the attached links, then to the source's own handlers. State
 * events are compared with the last state recorded, so a repeat tells nobody. Row and data events
 * pass only while the source is enabled and the state is not inactive.
 */
#include "platform/db/DataSource.h"

#include <algorithm>
#include <utility>

#include "platform/db/DataLink.h"

TDataSource::~TDataSource() {
    // Covers a source deleted without Free(), which must still leave its dataset and links.
    if (!Destroying()) BeforeDestruction();
}

void TDataSource::BeforeDestruction() {
    // The handlers belong to an owner that is going away as well.
    onStateChange_ = nullptr;
    onDataChange_ = nullptr;
    onUpdateData_ = nullptr;
    // Comes before the links are dropped, so they can still be told that the dataset went.
    SetDataSet(nullptr);
    for (TDataLink* link : links_) link->dataSource_ = nullptr;
    links_.clear();
    TComponent::BeforeDestruction();
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component == dataSet_) {
        // The dataset is going away itself, so it is not asked to remove this source as in
        // SetDataSet.
        dataSet_ = nullptr;
        stateChanged();
    }
    TComponent::Notification(component, operation);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        dataSet_->RemoveDataSource(this);
        RemoveFreeNotification(dataSet_);
    }
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddDataSource(this);
    stateChanged();
}

void TDataSource::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    forEachLink([](TDataLink& link) { link.ActiveChanged(); });
}

void TDataSource::Edit() {
    // Does nothing when a row is already being edited or inserted.
    if (autoEdit_ && State() == TDataSetState::dsBrowse) dataSet_->Edit();
}

void TDataSource::AddLink(TDataLink* link) {
    links_.push_back(link);
    link->dataSource_ = this;
}

void TDataSource::RemoveLink(TDataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    link->dataSource_ = nullptr;
}

template <class Call>
void TDataSource::forEachLink(Call call) {
    // A link may leave while it is told, so the list is copied first.
    for (TDataLink* link : std::vector<TDataLink*>(links_))
        if (link->dataSource_ == this) call(*link);
}

void TDataSource::stateChanged() {
    const TDataSetState state = State();
    if (state == lastState_) return;
    // Recorded even while disabled, so the next change is compared with the real former state.
    const TDataSetState former = std::exchange(lastState_, state);
    if (!enabled_) return;
    // Opening (dsInactive to dsBrowse) sends ActiveChanged alone, dsBrowse to dsEdit sends
    // EditingChanged alone, and closing straight from dsEdit sends both, activity first. From
    // dsEdit to dsInsert neither is sent and only the handler runs.
    const bool activity = (former == TDataSetState::dsInactive) != (state == TDataSetState::dsInactive);
    if (activity) forEachLink([](TDataLink& link) { link.ActiveChanged(); });
    if (IsEditState(former) != IsEditState(state)) forEachLink([](TDataLink& link) { link.EditingChanged(); });
    if (onStateChange_) onStateChange_(this);
}

void TDataSource::RowsEvent(const TRowsEvent& event) {
    if (!enabled_ || State() == TDataSetState::dsInactive) return;
    forEachLink([&event](TDataLink& link) { link.RowsChanged(event); });
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
    // Handled ahead of the check below, which would otherwise drop the news of a closing, as the
    // state is then already inactive.
    if (event == TDataEvent::deUpdateState) {
        stateChanged();
        return;
    }
    if (!enabled_ || State() == TDataSetState::dsInactive) return;
    switch (event) {
        case TDataEvent::deFieldChange:
        case TDataEvent::deRecordChange:
            forEachLink([field](TDataLink& link) { link.RecordChanged(field); });
            if (onDataChange_) onDataChange_(this, field);
            break;
        case TDataEvent::deDataSetChange:
        case TDataEvent::deDataSetScroll:
            forEachLink([](TDataLink& link) { link.DataSetChanged(); });
            if (onDataChange_) onDataChange_(this, nullptr);
            break;
        case TDataEvent::deUpdateRecord:
            // Links write their pending edits before the handler runs, so it comes after their
            // values.
            forEachLink([](TDataLink& link) { link.UpdateData(); });
            if (onUpdateData_) onUpdateData_(this);
            break;
        case TDataEvent::deUpdateState: break;
    }
}
