#pragma once

#include "platform/rtl/Component.h"

// The component a form drops in to receive the application's events. The
// forms read here set none of its events, so it publishes none: an event in
// a resource is an unknown property until one is needed.
class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* owner) : TComponent(owner) {}
};
