#pragma once

#include <functional>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/rtl/Component.h"

class TDataLink;

using TDataChangeEvent = std::function<void(TObject*, TField*)>;
using TNotifyEvent = std::function<void(TObject*)>;

// Connects one dataset to any number of data links and fans each data event
// of the dataset out to them, and to its own events. A data source forgets a
// dataset that is freed. While disabled it passes nothing on, and its links
// see it as inactive.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* owner) : TComponent(owner) {}
    // Also when deleted without Free(), so no field or link keeps a dangling reference.
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    // Whether a data-aware control may put the dataset into edit state.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The dataset's state; inactive without a dataset.
    TDataSetState State() const { return dataSet_ ? dataSet_->State() : TDataSetState::dsInactive; }
    // Puts a browsing dataset into edit state when AutoEdit allows it.
    void Edit();

    const TNotifyEvent& OnStateChange() const { return onStateChange_; }
    void SetOnStateChange(TNotifyEvent handler) { onStateChange_ = std::move(handler); }
    // With the changed field, or null when the row or the rows changed.
    const TDataChangeEvent& OnDataChange() const { return onDataChange_; }
    void SetOnDataChange(TDataChangeEvent handler) { onDataChange_ = std::move(handler); }
    const TNotifyEvent& OnUpdateData() const { return onUpdateData_; }
    void SetOnUpdateData(TNotifyEvent handler) { onUpdateData_ = std::move(handler); }

    // Used by datasets and links.
    void DataEvent(TDataEvent event, TField* field);
    void RowsEvent(const TRowsEvent& event);
    const std::vector<TDataLink*>& Links() const { return links_; }
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    void stateChanged();
    template <class Call>
    void forEachLink(Call call);

    TDataSet* dataSet_ = nullptr;
    std::vector<TDataLink*> links_;
    bool autoEdit_ = true;
    bool enabled_ = true;
    TDataSetState lastState_ = TDataSetState::dsInactive;
    TNotifyEvent onStateChange_;
    TDataChangeEvent onDataChange_;
    TNotifyEvent onUpdateData_;
};
