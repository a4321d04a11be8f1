#pragma once

#include "platform/vcl/Buttons.h"

// The suite's button for choosing a level of the organisation. The module only gives
// it its glyph; its click runs OnClick.
class TVNivel : public TSpeedButton {
public:
    explicit TVNivel(TComponent* owner);
    // Defined with the registration, so that any use of the class links it.
    ~TVNivel() override;
};
