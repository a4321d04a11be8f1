#pragma once

#include <string>

#include "platform/db/DataSet.h"
#include "platform/vcl/ComponentReference.h"

// Records what a dataset posts and deletes in the server's log table
// GN_LOGBO, one row per change: the operation ("A" added, "M" modified,
// "B" deleted), the user text, the time, the table and the row's data
// fields as "NAME=value" texts joined by ", ". Nothing is read back.
//
// It logs while Enabled and switched on (Activo), for a dataset whose rows
// come from a server (an SClientDataSet with a connection); the log row
// goes to that server at once. It chains the dataset's BeforePost,
// AfterPost, BeforeDelete and AfterDelete handlers: the handlers the
// dataset had run first, and they are put back when the logger leaves the
// dataset.
//
// CloseTime is kept for the resources: the log is written at each post, so
// there is no open log to close after a delay.
class TVDatasetLog : public TComponent {
public:
    explicit TVDatasetLog(TComponent* owner) : TComponent(owner) {}
    ~TVDatasetLog() override {
        if (!Destroying()) BeforeDestruction();
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Activo() const { return activo_; }
    void SetActivo(bool activo) { activo_ = activo; }
    int CloseTime() const { return closeTime_; }
    void SetCloseTime(int milliseconds) { closeTime_ = milliseconds; }
    const std::string& Usuario() const { return usuario_; }
    void SetUsuario(const std::string& usuario) { usuario_ = usuario; }

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    struct Handlers {
        TDataSetNotifyEvent beforePost, afterPost, beforeDelete, afterDelete;
    };

    void attach(TDataSet& dataSet);
    void detach();
    bool logging() const { return enabled_ && activo_; }
    void write(const std::string& operation, const std::string& row);

    bool enabled_ = true;
    bool activo_ = false;
    int closeTime_ = 0;
    std::string usuario_;
    TDataSet* dataSet_ = nullptr;
    Handlers previous_;
    std::string pendingOperation_;
    std::string deletedRow_;
};
