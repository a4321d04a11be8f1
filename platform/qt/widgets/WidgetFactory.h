#pragma once

#include "platform/vcl/ControlView.h"

// The Qt view's factory of views: the widget adapter of each class of
// control, and the menus' items. Registered as the view's widget backend,
// so it is the factory while the view runs.
class WidgetFactory : public ViewFactory {
public:
    std::unique_ptr<ControlView> CreateView(TControl& control) override;
    std::unique_ptr<MenuItemView> CreateView(TMenuItem& item) override;
};
