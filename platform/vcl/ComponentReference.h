#pragma once

#include "platform/rtl/Component.h"

// A component's reference to another one it does not own: the holder asks
// for a free notification, so the reference is cleared (ClearIfFreed in its
// Notification) when the other one goes away.
template <class T>
void SetComponentReference(TComponent& holder, T*& reference, T* target) {
    if (reference == target) return;
    if (reference) holder.RemoveFreeNotification(reference);
    reference = target;
    if (reference) holder.FreeNotification(reference);
}

// True when it cleared the reference.
template <class T>
bool ClearIfFreed(T*& reference, const TComponent* component, TOperation operation) {
    if (operation != TOperation::opRemove || !reference || static_cast<const TComponent*>(reference) != component)
        return false;
    reference = nullptr;
    return true;
}
