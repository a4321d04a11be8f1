#pragma once

#include "platform/rtl/Component.h"

// The component that copies the rows of one dataset into another. The forms
// read here place one without a source, a destination or a caller, so it
// publishes nothing and moves nothing.
class TBatchMove : public TComponent {
public:
    explicit TBatchMove(TComponent* owner) : TComponent(owner) {}
};
