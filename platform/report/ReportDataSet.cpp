/*
 * Gives reports access to a dataset, opening it when needed and turning a missing dataset or field
 * into a report error; Open comes before rows are read and Finish after.
 */
#include "platform/report/ReportDataSet.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/ReportExpression.h"
#include "platform/vcl/ComponentReference.h"

TReportDBDataSet::~TReportDBDataSet() = default;

void TReportDBDataSet::SetDataSet(TDataSet* dataSet) { SetComponentReference<TDataSet>(*this, dataSet_, dataSet); }

void TReportDBDataSet::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
}

void TReportDBDataSet::Open() {
    if (!dataSet_) throw EReportError("The report dataset " + Name() + " has no dataset");
    if (!dataSet_->Active()) dataSet_->Open();
}

void TReportDBDataSet::Finish() {
    if (closeDataSource_ && dataSet_) dataSet_->Close();
}

// A missing dataset raises the same error as a missing field, so callers can use the reference
// without a check.
TField& TReportDBDataSet::Field(const std::string& name) const {
    TField* field = dataSet_ ? dataSet_->FindField(name) : nullptr;
    if (!field) throw EReportError("Field " + name + " not found in " + userName_);
    return *field;
}
