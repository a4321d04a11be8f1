#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/ControlView.h"

class TControl;
class TWinControl;

// The view of one control in a Qt widget. The control keeps every value;
// the widget shows what the control says (control to widget: each change
// the control tells is read from it and applied) and hands what a person
// does to the control through the same calls the headless script makes
// (UserInput.h), never by writing the control's fields.
//
// This base shows what every control has (place, size, visibility,
// enablement, colour, font, hint, cursor) and delivers keys, focus, double
// clicks and the popup menu; each class of control adds what it shows and
// takes in a subclass.
class ControlWidget : public QObject, public ControlView {
public:
    ControlWidget(TControl& control, QWidget* widget);
    ~ControlWidget() override;

    TControl& Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Where the widgets of the control's children go.
    virtual QWidget* Container() const { return widget_; }
    // Applies everything the control holds; called once the view is made.
    void ShowAll();

    void PropertyChanged(TControl& control, ViewChange change) override;
    void ControlDestroyed(TControl& control) override;

    // The view of a control, when the Qt view made it.
    static ControlWidget* Of(const TControl* control);
    // The widget that takes the Qt focus when the control has the form's.
    virtual QWidget* FocusWidget() const { return widget_; }

protected:
    // Applies one kind of change; the base applies the common ones.
    virtual void Show(ViewChange change);
    // The widget's colour role that the control's Color paints.
    virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
    // Whether a click into the widget gives its windowed control the focus,
    // as into an edit, a button or a grid; a click into a container leaves
    // the focus where it is.
    virtual bool TakesFocusOnClick() const { return true; }
    // Whether the widget's native handling of a key press is left alone
    // after the control had it (false: the control alone handles keys).
    virtual bool KeepsNativeKeys() const { return false; }
    // A person clicked the widget (buttons call it from their signal).
    void Clicked();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeInParent();
    void showBounds();
    void showColor();
    bool deliverKey(QKeyEvent& event);
    void deliverFocus();
    bool openPopupMenu(const QPoint& at);

    TControl& control_;
    QPointer<QWidget> widget_;
};

// After a person acted on the control: the Qt focus goes where the form's
// focus is (a refused exit keeps it on the control left).
void FollowFormFocus(const TControl& control);
