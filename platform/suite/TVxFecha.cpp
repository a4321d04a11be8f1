#include "platform/suite/TVxFecha.h"

#include "platform/rtl/ClassRegistry.h"

#include "platform/db/DataSource.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Interaction.h"

TVxFecha::TVxFecha(TComponent* owner) : TSpeedButton(owner) {}

void TVxFecha::Click() {
    if (!Enabled()) return;
    TField* field = boundField();
    double date = offeredDate(field);
    const bool writable = !field || IsEditState(field->DataSet()->State());
    if (writable && CurrentInteraction().ChooseDate(date)) takeDate(field, date);
    TSpeedButton::Click();
}

TField* TVxFecha::boundField() const {
    // If any part of the binding is missing, the button counts as unbound and uses fecha_.
    if (datField_.empty() || !DataSource() || !DataSource()->DataSet()) return nullptr;
    return DataSource()->DataSet()->FieldByName(datField_);
}

double TVxFecha::offeredDate(const TField* field) const {
    // A closed dataset or a null field offers today's date.
    if (field) return field->DataSet()->Active() && !field->IsNull() ? field->AsDateTime() : Date();
    double date = 0;
    return TryStrToDate(fecha_, date) ? date : Date();
}

void TVxFecha::takeDate(TField* field, double date) {
    if (!field) {
        fecha_ = DateToStr(date);
        return;
    }
    field->SetAsDateTime(date);
}

void TVxFecha::Notification(TComponent* component, TOperation operation) {
    TSpeedButton::Notification(component, operation);
    ClearIfFreed(dataSource_, component, operation);
}

VORLIX_REGISTER_CLASSES(SuiteVxFecha) {
    registry.Register<TVxFecha, TSpeedButton>("TVxFecha")
        .Reference("DataSource", &TVxFecha::SetDataSource)
        .Property("DatField", &TVxFecha::SetDatField);
}
