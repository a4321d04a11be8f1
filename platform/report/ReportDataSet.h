#pragma once

#include <string>

#include "platform/rtl/Component.h"

class TDataSet;
class TField;

// A dataset as reports see it: under its user name, with its fields under
// their own names. A report opens it when it is closed; it stays open
// afterwards unless CloseDataSource is set.
class TReportDBDataSet : public TComponent {
public:
    explicit TReportDBDataSet(TComponent* owner) : TComponent(owner) {}
    ~TReportDBDataSet() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    const std::string& UserName() const { return userName_; }
    void SetUserName(const std::string& name) { userName_ = name; }
    bool CloseDataSource() const { return closeDataSource_; }
    void SetCloseDataSource(bool close) { closeDataSource_ = close; }

    // Opens the dataset when it is closed; raises when there is none.
    void Open();
    // Closes the dataset after a report, when CloseDataSource asks for it.
    void Finish();
    // The field of that name; raises EReportError naming the dataset when there is none.
    TField& Field(const std::string& name) const;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TDataSet* dataSet_ = nullptr;
    std::string userName_;
    bool closeDataSource_ = false;
};
