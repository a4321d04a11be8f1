#pragma once

#include <functional>

#include "platform/db/DataLink.h"
#include "platform/vcl/Events.h"

// The data link of a data-aware control: each data event of its data source
// becomes a call of one of the control's handlers (unset ones do nothing).
class TDataControlLink : public TDataLink {
public:
    struct Handlers {
        std::function<void()> activeChanged;
        std::function<void()> dataSetChanged;
        // The changed field, or null when the row changed as a whole.
        std::function<void(TField*)> recordChanged;
        std::function<void()> editingChanged;
        // Write the control's pending edit into its field.
        std::function<void()> updateData;
        // Which rows changed (a control that shows several rows).
        std::function<void(const TRowsEvent&)> rowsChanged;
    };

    explicit TDataControlLink(Handlers handlers) : handlers_(std::move(handlers)) {}

    // The dataset is open and may be written: neither it nor the link is read-only.
    bool CanModify() const;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

protected:
    void ActiveChanged() override { Fire(handlers_.activeChanged); }
    void DataSetChanged() override { Fire(handlers_.dataSetChanged); }
    void RecordChanged(TField* field) override { Fire(handlers_.recordChanged, field); }
    void EditingChanged() override { Fire(handlers_.editingChanged); }
    void UpdateData() override { Fire(handlers_.updateData); }
    void RowsChanged(const TRowsEvent& event) override { Fire(handlers_.rowsChanged, event); }

private:
    Handlers handlers_;
    bool readOnly_ = false;
};
