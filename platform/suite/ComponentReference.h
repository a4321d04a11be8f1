#pragma once

#include "platform/rtl/Component.h"

// A reference from one component to another that it does not own. The
// holder asks for a free notification, so the reference is cleared when the
// target goes away; the holder's Notification passes removals to Forget.
template <class T>
class ComponentReference {
public:
    T* Get() const { return target_; }

    void Set(TComponent& holder, T* target) {
        if (target_) target_->RemoveFreeNotification(&holder);
        target_ = target;
        if (target_) target_->FreeNotification(&holder);
    }

    void Forget(const TComponent* removed) {
        if (removed == target_) target_ = nullptr;
    }

private:
    T* target_ = nullptr;
};
