#pragma once

#include <string_view>

class TControl;

// What a rendering backend attaches to a control. The control keeps every
// property value itself and tells its view, when one is attached, which
// published property changed ("Caption", "Visible", "Bounds", "Font"...);
// the view reads the new value from the control. Headless runs attach none.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void PropertyChanged(TControl& control, std::string_view property) = 0;
    // The control is going away; the view must not touch it afterwards.
    virtual void ControlDestroyed(TControl& control) = 0;
};
