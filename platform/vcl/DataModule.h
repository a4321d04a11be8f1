#pragma once

#include <initializer_list>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/vcl/Events.h"

// A non-visual root of components built from its form resource. As with
// forms, the derived constructor calls ReadResources as its last step; the
// create event runs after reading (its exceptions go to the application's
// exception handling) and the destroy event while the module is whole.
class TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* owner);
    ~TDataModule() override;

    void ReadResources(std::initializer_list<std::string> resources);

    void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
    void SetOnDestroy(TNotifyEvent handler) { onDestroy_ = std::move(handler); }

protected:
    void BeforeDestruction() override;

private:
    TNotifyEvent onCreate_;
    TNotifyEvent onDestroy_;
};
