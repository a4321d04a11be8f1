#pragma once

#include "platform/vcl/Buttons.h"

// The suite's button for choosing a political division (country, region, town). The module only gives
// it its glyph; its click runs OnClick.
class TVxDivPol : public TSpeedButton {
public:
    explicit TVxDivPol(TComponent* owner);
    // Defined with the registration, so that any use of the class links it.
    ~TVxDivPol() override;
};
