#pragma once

#include <string>

#include "platform/vcl/Form.h"

// A new control of a dialog built in code: owned by the form and placed on
// it. An empty name leaves the control unnamed.
template <class Control>
Control* PlaceControl(TForm& form, const std::string& name, int left, int top, int width, int height) {
    auto* control = new Control(&form);
    if (!name.empty()) control->SetName(name);
    control->SetParent(&form);
    control->SetBounds(left, top, width, height);
    return control;
}
