#include "platform/suite/TVPField.h"

#include "platform/rtl/ClassRegistry.h"

#include "platform/db/DataSet.h"
#include "platform/vcl/PropertyKinds.h"

TVPField::TVPField(TComponent* owner) : TSpeedButton(owner) {}

void TVPField::Notification(TComponent* component, TOperation operation) {
    TSpeedButton::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
    ClearIfFreed(servidor_, component, operation);
}

VORLIX_REGISTER_CLASSES(SuiteVPField) {
    ClassInfo& info = registry.Register<TVPField, TSpeedButton>("TVPField");
    // The lists are registered through accessors that return the list itself, not through setters.
    // Valores, ValorLookUp and Servidor are not registered here and are set in code.
    StringsProperty(info, "Variables", &TVPField::Variables);
    StringsProperty(info, "Destino", &TVPField::Destino);
    StringsProperty(info, "Titulos", &TVPField::Titulos);
    StringsProperty(info, "SQL", &TVPField::SQL);
    info.Property("Titulo", &TVPField::SetTitulo)
        .Property("LookUpField", &TVPField::SetLookUpField)
        .Property("DataBaseName", &TVPField::SetDataBaseName)
        .Reference("DataSet", &TVPField::SetDataSet)
        .Event("OnAssignSQL", &TVPField::SetOnAssignSQL);
}
