#include "platform/suite/TVPQuery.h"

#include "platform/rtl/ClassRegistry.h"

TVPQuery::TVPQuery(TComponent* owner) : TSpeedButton(owner) {}

void TVPQuery::Notification(TComponent* component, TOperation operation) {
    TSpeedButton::Notification(component, operation);
    ClearIfFreed(servidor_, component, operation);
}

VORLIX_REGISTER_CLASSES(SuiteVPQuery) {
    registry.Register<TVPQuery, TSpeedButton>("TVPQuery");
}
