/*
 * Keeps the pairing of controls and widgets in two places: a map from control to widget, and the
 * control's address in a dynamic property on the widget. BindWidget fills both and UnbindControl
 * clears both, so the two directions agree. ControlAt climbs the parents until a property yields a
 * control.
 */
#include "platform/qt/WidgetBinding.h"

#include <QVariant>
#include <QWidget>
#include <unordered_map>

namespace {

constexpr const char* kControlProperty = "vorlixControl";

std::unordered_map<const TControl*, QWidget*>& widgets() {
    static std::unordered_map<const TControl*, QWidget*> bound;
    return bound;
}

TControl* boundControl(const QWidget& widget) {
    return reinterpret_cast<TControl*>(widget.property(kControlProperty).value<quintptr>());
}

}  // namespace

void BindWidget(TControl& control, QWidget& widget) {
    UnbindControl(control);
    widget.setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&control)));
    widgets()[&control] = &widget;
    QObject::connect(&widget, &QObject::destroyed, [key = &control, gone = &widget] {
        // The control may since be bound to another widget; the late end of the old one must not
        // erase the new entry.
        auto found = widgets().find(key);
        if (found != widgets().end() && found->second == gone) widgets().erase(found);
    });
}

void UnbindControl(const TControl& control) {
    auto found = widgets().find(&control);
    if (found == widgets().end()) return;
    found->second->setProperty(kControlProperty, QVariant());
    widgets().erase(found);
}

QWidget* WidgetOf(const TControl& control) {
    auto found = widgets().find(&control);
    return found == widgets().end() ? nullptr : found->second;
}

TControl* ControlAt(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (TControl* control = boundControl(*widget)) return control;
    return nullptr;
}
