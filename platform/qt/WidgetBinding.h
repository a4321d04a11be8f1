#pragma once

class QWidget;
class TControl;

// Which widget shows which control, both ways. The widget backend binds
// every widget it makes; the interaction and the host find the window of a
// form, and the control under the mouse, through these. A binding ends when
// either side goes: the widget's destruction ends it by itself, a control's
// view calls UnbindControl when the control is destroyed.
void BindWidget(TControl& control, QWidget& widget);
void UnbindControl(const TControl& control);
// Null when no widget shows the control.
QWidget* WidgetOf(const TControl& control);
// The control that the widget shows, or else the one that the nearest of
// its parents shows; null when none does.
TControl* ControlAt(const QWidget* widget);
