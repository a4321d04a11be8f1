#pragma once

#include "platform/vcl/Buttons.h"

// The suite's button for choosing a time of day. The module only gives
// it its glyph; its click runs OnClick.
class TVxHora : public TSpeedButton {
public:
    explicit TVxHora(TComponent* owner);
    // Defined with the registration, so that any use of the class links it.
    ~TVxHora() override;
};
