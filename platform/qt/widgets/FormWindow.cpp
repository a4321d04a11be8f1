/*
 * Mirrors a form in a Qt window or embedded widget and hands a person's sizing and closing back to
 * the form. Changes arrive through Show, which picks a routine for the kinds it knows and leaves
 * the rest to the base. The menu bar's height ties the geometry code together: it is added to the
 * client height on the way to the window and taken off again when the window's size goes back to
 * the form. showingBounds_ marks geometry set by the code itself, so that it is not mistaken for a
 * person's sizing.
 */
#include "platform/qt/widgets/FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>

#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"

// The base is built first, so Widget() already returns the new widget here; client_ becomes its
// child and is deleted by Qt along with it.
FormWindow::FormWindow(TForm& form) : ControlWidget(form, new QWidget), client_(new QWidget(Widget())) {}

TForm& FormWindow::form() const {
    // The constructor accepts only a TForm, so the control held by the base is one and the cast
    // holds.
    return static_cast<TForm&>(Control());
}

void FormWindow::Show(ViewChange change) {
    switch (change) {
        case ViewChange::Bounds:
        case ViewChange::Align: showBounds(); break;
        case ViewChange::Text: Widget()->setWindowTitle(QString::fromStdString(form().Caption())); break;
        case ViewChange::Menu: showMenu(); break;
        case ViewChange::Style: showStyle(); break;
        case ViewChange::Focus: FollowFormFocus(form()); break;
        case ViewChange::Visible:
            Widget()->setVisible(form().Visible());
            if (form().Visible()) FollowFormFocus(form());
            break;
        default: ControlWidget::Show(change);
    }
}

// Uses the size hint, which does not depend on the bar having been laid out yet. Without a menu,
// or while the menu has no bar, the height is 0 and the client area starts at the top.
int FormWindow::menuHeight() const {
    QMenuBar* bar = form().Menu() ? QMenuBarOf(*form().Menu()) : nullptr;
    return bar ? bar->sizeHint().height() : 0;
}

void FormWindow::showMenu() {
    if (QMenuBar* bar = form().Menu() ? QMenuBarOf(*form().Menu()) : nullptr) {
        // Qt hides a widget that is given a new parent, so the bar has to be shown again.
        bar->setParent(Widget());
        bar->show();
    }
    // The bar's height shifts the client area and changes the window's height, also when the menu
    // has gone.
    showBounds();
}

bool FormWindow::sizeable() const {
    const TFormBorderStyle style = form().BorderStyle();
    return !form().Parent() && (style == TFormBorderStyle::bsSizeable || style == TFormBorderStyle::bsSizeToolWin);
}

// The form's size is its client area's; the menu bar stands above it.
void FormWindow::showBounds() {
    const int top = menuHeight();
    client_->setGeometry(0, top, form().ClientWidth(), form().ClientHeight());
    if (QMenuBar* bar = form().Menu() ? QMenuBarOf(*form().Menu()) : nullptr)
        bar->setGeometry(0, 0, form().ClientWidth(), top);
    // With a client area of 400 by 300 and a bar 20 high, client_ stands at y 20 and the frame is
    // 400 by 320.
    QRect frame(form().Left(), form().Top(), form().ClientWidth(), form().ClientHeight() + top);
    // Centring moves only the window; the form's Left and Top keep their values. A form inside a
    // parent, or one with a designed position, stays at those coordinates.
    if (!form().Parent() && form().Position() != TPosition::poDesigned && QGuiApplication::primaryScreen())
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    // Set before the limits as well as the geometry, because changing the limits can already
    // resize the widget.
    const QScopedValueRollback showing(showingBounds_, true);
    // The limits come first: Qt clamps a new geometry to the minimum and maximum in force, so old
    // limits could cut the new size.
    showSizeLimits(frame.size(), top);
    Widget()->setGeometry(frame);
}

// A person may size only a sizeable window, within the form's constraints;
// any other keeps the form's size.
void FormWindow::showSizeLimits(const QSize& size, int menu) {
    if (!sizeable()) {
        Widget()->setFixedSize(size);
        return;
    }
    const TSizeConstraints& limits = form().Constraints();
    // A constraint of 0 or less means no limit. With a bar 20 high, a MinHeight of 200 becomes 220
    // for the window, while a MaxHeight of 0 becomes QWIDGETSIZE_MAX. Widths get nothing added.
    const auto limit = [](int value, int added, int none) { return value > 0 ? value + added : none; };
    Widget()->setMinimumSize(limit(limits.MinWidth(), 0, 0), limit(limits.MinHeight(), menu, 0));
    Widget()->setMaximumSize(limit(limits.MaxWidth(), 0, QWIDGETSIZE_MAX),
                             limit(limits.MaxHeight(), menu, QWIDGETSIZE_MAX));
}

// The title bar's buttons as the border style and icons ask: a close button
// with the system menu, minimize and maximize buttons only on the framed
// styles (dialogs and tool windows have none).
Qt::WindowFlags FormWindow::windowFlags() const {
    const TFormBorderStyle style = form().BorderStyle();
    if (style == TFormBorderStyle::bsNone) return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint switches off Qt's default title bar buttons, so just the hints added
    // below appear.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (style) {
        case TFormBorderStyle::bsDialog: flags |= Qt::Dialog; break;
        case TFormBorderStyle::bsToolWindow:
        case TFormBorderStyle::bsSizeToolWin: flags |= Qt::Tool; break;
        default: flags |= Qt::Window; break;
    }
    const TBorderIcons& icons = form().BorderIcons();
    // Without the system menu the minimize and maximize icons are not looked at either.
    if (!icons.count(TBorderIcon::biSystemMenu)) return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const bool framed = style == TFormBorderStyle::bsSingle || style == TFormBorderStyle::bsSizeable;
    if (framed && icons.count(TBorderIcon::biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (framed && icons.count(TBorderIcon::biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

void FormWindow::showStyle() {
    // Flags apply to a window shown afresh, not to one another widget holds.
    if (form().Parent() || Widget()->parentWidget() || Widget()->isVisible()) return;
    Widget()->setWindowFlags(windowFlags());
    // The border style also decides whether the size is fixed, so the limits are applied again.
    showBounds();
}

// A person sized the window: the form takes the client area's new size.
void FormWindow::takeSize(const QSize& size) {
    if (showingBounds_ || !sizeable()) return;
    // The reverse of showBounds: a window 340 high with a bar of 20 gives the form a height of
    // 320.
    const int height = size.height() - menuHeight();
    TForm& target = form();
    DispatchToApplication(&target, [&target, &size, height] {
        target.SetBounds(target.Left(), target.Top(), size.width(), height);
    });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Widget() && event->type() == QEvent::Resize)
        takeSize(static_cast<QResizeEvent*>(event)->size());
    if (watched == Widget() && event->type() == QEvent::Close) {
        // An accepted close event would make Qt hide the window by itself. The event is ignored
        // and consumed, and the form's Close decides what happens.
        event->ignore();
        DispatchToApplication(&form(), [this] { form().Close(); });
        return true;
    }
    return ControlWidget::eventFilter(watched, event);
}
