#pragma once

#include <memory>

#include "platform/rtl/Component.h"

// Owns a component made for one use (a dialog) and releases it with Free,
// as components must be, when the scope ends.
struct ComponentFree {
    void operator()(TComponent* component) const { component->Free(); }
};

template <class T>
using FreeingPtr = std::unique_ptr<T, ComponentFree>;
