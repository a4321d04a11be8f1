/*
 * Chooses and builds the Qt view of each control and menu item. A table pairs a class test with a
 * maker; CreateView takes the first pair that fits, falls back to a panel, and has the new view
 * show the control's whole state. A static initializer registers the factory with the Qt backend,
 * through one callback that installs it and one that removes it.
 */
#include "platform/qt/widgets/WidgetFactory.h"

#include <functional>
#include <utility>

#include "platform/dbctrls/DBGrid.h"
#include "platform/dbctrls/DBImage.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/widgets/ButtonControls.h"
#include "platform/qt/widgets/Containers.h"
#include "platform/qt/widgets/FormWindow.h"
#include "platform/qt/widgets/GridWidget.h"
#include "platform/qt/widgets/ImageWidget.h"
#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/qt/widgets/TextControls.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StatusBar.h"
#include "platform/vcl/ToolBar.h"

namespace {

using Maker = std::function<std::unique_ptr<ControlWidget>(TControl&)>;

// Builds one row of the table. The maker's static_cast is sound only after the row's own test has
// accepted the control, so the two must be used together.
template <class Control, class Adapter>
std::pair<bool (*)(TControl&), Maker> adapter() {
    return {[](TControl& control) { return dynamic_cast<Control*>(&control) != nullptr; },
            [](TControl& control) -> std::unique_ptr<ControlWidget> {
                return std::make_unique<Adapter>(static_cast<Control&>(control));
            }};
}

// The most derived classes first: the first that fits makes the widget.
const std::pair<bool (*)(TControl&), Maker> kAdapters[] = {
    adapter<TForm, FormWindow>(),
    adapter<TDBGrid, GridWidget>(),
    adapter<TDBNavigator, NavigatorWidget>(),
    adapter<TRadioGroup, RadioGroupWidget>(),
    adapter<TScrollBox, ScrollBoxWidget>(),
    adapter<TStatusBar, StatusBarWidget>(),
    adapter<TCustomEdit, EditWidget>(),
    adapter<TVxCmbCodigo, CodeComboWidget>(),
    adapter<TLabel, LabelWidget>(),
    adapter<TButton, PushButtonWidget>(),
    adapter<TSpeedButton, SpeedButtonWidget>(),
    adapter<TToolButton, ToolButtonWidget>(),
    adapter<TCheckBox, CheckBoxWidget>(),
    adapter<TImage, ImageWidget<TImage>>(),
    adapter<TDBImage, ImageWidget<TDBImage>>(),
    adapter<TGroupBox, GroupBoxWidget>(),
};

WidgetFactory gFactory;

// The comma expression exists to run the registration while statics are initialized, before any
// code here is called. The factory is passed by address and has static lifetime, so the callbacks
// may use it later.
const bool registered = (RegisterQtBackend({[] { SetViewFactory(&gFactory); }, [] { SetViewFactory(nullptr); }}), true);

}  // namespace

std::unique_ptr<ControlView> WidgetFactory::CreateView(TControl& control) {
    std::unique_ptr<ControlWidget> view;
    // The loop runs through the whole table, but once a view exists neither the test nor the maker
    // is called again.
    for (const auto& [fits, make] : kAdapters)
        if (!view && fits(control)) view = make(control);
    // Panels, grid panels, tool bars and any other container.
    if (!view) view = std::make_unique<PanelWidget>(control);
    // Called on the finished object, because virtual calls made inside a base constructor would
    // not reach the adapter's overrides.
    view->ShowAll();
    return view;
}

std::unique_ptr<MenuItemView> WidgetFactory::CreateView(TMenuItem& item) {
    return std::make_unique<MenuItemWidget>(item);
}
