/*
 * Ties a data module's life to the screen's list: construction adds it, ReadResources loads the
 * components before firing the create event, and destruction fires the destroy event before
 * removal.
 */
#include "platform/vcl/DataModule.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/FormResources.h"
#include "platform/vcl/Screen.h"

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {
    Screen()->AddDataModule(this);
}

TDataModule::~TDataModule() {
    // A plain delete has not run this step yet; the handlers still exist here.
    if (!Destroying()) BeforeDestruction();
    Screen()->RemoveDataModule(this);
}

void TDataModule::ReadResources(std::initializer_list<std::string> resources) {
    InitInheritedComponent(*this, resources);
    DispatchToApplication(this, [this] { Fire(onCreate_, this); });
}

void TDataModule::BeforeDestruction() {
    if (Destroying()) return;
    DispatchToApplication(this, [this] { Fire(onDestroy_, this); });
    Screen()->RemoveDataModule(this);
    ForgetPendingReferences(*this);
    TComponent::BeforeDestruction();
}
