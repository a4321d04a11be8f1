/*
 * Joins one control to one Qt widget, in both directions. Changes of the control arrive in
 * PropertyChanged and go to the virtual Show; the widget's events arrive in eventFilter and become
 * user actions on the control. Those actions may run application code that destroys this view, so
 * the handlers hold a guarded pointer and test it before touching members again. Afterwards
 * FollowFormFocus moves the Qt focus to the form's active control.
 */
#include "platform/qt/widgets/ControlWidget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "platform/qt/QtColors.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/ScreenCursor.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/qt/widgets/KeyTranslation.h"
#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/WinControl.h"

// Binds and starts filtering but shows nothing yet, since Show is virtual and the derived class is
// not built; ShowAll has to follow.
ControlWidget::ControlWidget(TControl& control, QWidget* widget) : control_(control), widget_(widget) {
    BindWidget(control_, *widget_);
    widget_->installEventFilter(this);
}

ControlWidget::~ControlWidget() {
    if (!widget_) return;
    // The widget may be inside a handler of its own right now; Qt frees it
    // once control returns to the event loop.
    widget_->hide();
    widget_->setParent(nullptr);
    widget_->deleteLater();
}

ControlWidget* ControlWidget::Of(const TControl* control) {
    return control ? dynamic_cast<ControlWidget*>(control->View()) : nullptr;
}

void ControlWidget::ShowAll() {
    placeInParent();
    // Runs through the enumeration by number, so a new kind of change must not lie beyond
    // kLastViewChange.
    for (int change = 0; change <= static_cast<int>(kLastViewChange); ++change)
        Show(static_cast<ViewChange>(change));
}

void ControlWidget::PropertyChanged(TControl&, ViewChange change) {
    if (widget_) Show(change);
}

void ControlWidget::ControlDestroyed(TControl&) {
    UnbindControl(control_);
    // Without the filter, later events of the widget no longer reach the control.
    if (widget_) widget_->removeEventFilter(this);
}

void ControlWidget::Show(ViewChange change) {
    switch (change) {
        case ViewChange::Parent: placeInParent(); break;
        case ViewChange::Bounds:
        case ViewChange::Align: showBounds(); break;
        case ViewChange::Visible: widget_->setVisible(control_.Visible()); break;
        case ViewChange::Enabled: widget_->setEnabled(control_.Enabled()); break;
        case ViewChange::Color: showColor(); break;
        case ViewChange::Font: widget_->setFont(ToQFont(control_.Font())); break;
        case ViewChange::Hint:
            widget_->setToolTip(control_.ShowHint() ? QString::fromStdString(control_.Hint()) : QString());
            break;
        case ViewChange::Cursor: widget_->setCursor(CursorShape(control_.Cursor())); break;
        case ViewChange::TabOrder:
            // Only a windowed control can have the focus; StrongFocus takes it by Tab and by
            // click.
            widget_->setFocusPolicy(dynamic_cast<TWinControl*>(&control_) && TakesFocusOnClick() ? Qt::StrongFocus
                                                                                                  : Qt::NoFocus);
            break;
        default: break;
    }
}

void ControlWidget::placeInParent() {
    ControlWidget* parent = Of(control_.Parent());
    QWidget* container = parent ? parent->Container() : nullptr;
    // Qt hides a widget when it gets a new parent, so it is moved only when the container really
    // differs, and its visibility is set again. Without a container the widget stays where it is.
    if (container && widget_->parentWidget() != container) {
        widget_->setParent(container);
        widget_->setVisible(control_.Visible());
    }
    showBounds();
}

void ControlWidget::showBounds() {
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void ControlWidget::showColor() {
    const QColor color = ToQColor(control_.Color());
    QPalette palette = widget_->palette();
    // An invalid color leaves the palette's present one in place.
    if (color.isValid()) palette.setColor(BackgroundRole(), color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(BackgroundRole() == QPalette::Window);
}

void ControlWidget::Clicked() {
    const QPointer<ControlWidget> alive(this);
    UserClick(control_);
    if (alive) FollowFormFocus(control_);
}

bool ControlWidget::eventFilter(QObject* watched, QEvent* event) {
    // Derived classes may install this filter on further objects, as the scroll box does on its
    // page; their events pass through.
    if (watched != widget_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: return deliverKey(static_cast<QKeyEvent&>(*event));
        case QEvent::FocusIn:
            // Only focus taken by the mouse is reported. FollowFormFocus sets it with
            // OtherFocusReason, so its own change does not come back as a user action.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) deliverFocus();
            return false;
        case QEvent::MouseButtonDblClick: {
            const QPointer<ControlWidget> alive(this);
            UserDoubleClick(control_);
            // Once the view is gone the event is swallowed, so that the widget does not go on with
            // it.
            return !alive;
        }
        case QEvent::ContextMenu: return openPopupMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        default: return false;
    }
}

// Returns true when the key is used up. The control gets the key first and then the typed text: a
// letter may give both, "/" only the text. A widget that keeps native keys, such as a push button,
// then handles the key itself as well.
bool ControlWidget::deliverKey(QKeyEvent& event) {
    auto* windowed = dynamic_cast<TWinControl*>(&control_);
    const PlatformKey key = TranslateKey(event);
    if (!windowed || (key.key == 0 && key.typed.empty())) return !KeepsNativeKeys();
    const QPointer<ControlWidget> alive(this);
    // A key without a virtual key of its own ("/", "-", ".") still types its character.
    if (key.key != 0) UserPressKey(*windowed, key.key, key.shift);
    if (alive && !key.typed.empty()) UserType(*windowed, key.typed);
    if (alive) FollowFormFocus(control_);
    return !alive || !KeepsNativeKeys();
}

void ControlWidget::deliverFocus() {
    auto* windowed = dynamic_cast<TWinControl*>(&control_);
    if (!windowed) return;
    const QPointer<ControlWidget> alive(this);
    UserFocus(*windowed);
    if (alive) FollowFormFocus(control_);
}

bool ControlWidget::openPopupMenu(const QPoint& at) {
    TPopupMenu* popup = control_.PopupMenu();
    QMenu* menu = popup ? QMenuOf(*popup) : nullptr;
    // A menu implies a popup, so popup is not null in the second test. Returning false leaves the
    // event to Qt.
    if (!menu || !popup->AutoPopup()) return false;
    popup->Popup(at.x(), at.y(), &control_);
    // Blocks until the menu is closed.
    menu->exec(at);
    return true;
}

// Does nothing without a form, an active control or a view for it, and leaves a widget that
// already has the focus alone.
void FollowFormFocus(const TControl& control) {
    TForm* form = GetParentForm(&control);
    if (!form || !form->ActiveControl()) return;
    ControlWidget* focused = ControlWidget::Of(form->ActiveControl());
    if (focused && focused->FocusWidget() && !focused->FocusWidget()->hasFocus())
        focused->FocusWidget()->setFocus(Qt::OtherFocusReason);
}
