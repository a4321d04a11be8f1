#include "platform/qt/widgets/FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"

FormWindow::FormWindow(TForm& form) : ControlWidget(form, new QWidget), client_(new QWidget(Widget())) {
    Widget()->setFocusPolicy(Qt::NoFocus);
}

TForm& FormWindow::form() const {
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

int FormWindow::menuHeight() const {
    QMenuBar* bar = form().Menu() ? QMenuBarOf(*form().Menu()) : nullptr;
    return bar ? bar->sizeHint().height() : 0;
}

void FormWindow::showMenu() {
    if (QMenuBar* bar = form().Menu() ? QMenuBarOf(*form().Menu()) : nullptr) {
        bar->setParent(Widget());
        bar->show();
    }
    showBounds();
}

// The form's size is its client area's; the menu bar stands above it.
void FormWindow::showBounds() {
    const int top = menuHeight();
    client_->setGeometry(0, top, form().ClientWidth(), form().ClientHeight());
    if (QMenuBar* bar = form().Menu() ? QMenuBarOf(*form().Menu()) : nullptr)
        bar->setGeometry(0, 0, form().ClientWidth(), top);
    QRect frame(form().Left(), form().Top(), form().ClientWidth(), form().ClientHeight() + top);
    if (!form().Parent() && form().Position() != TPosition::poDesigned && QGuiApplication::primaryScreen())
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    Widget()->setGeometry(frame);
}

void FormWindow::showStyle() {
    if (form().Parent() || Widget()->isVisible()) return;  // flags apply to a window shown afresh
    Qt::WindowFlags flags = Qt::Window;
    switch (form().BorderStyle()) {
        case TFormBorderStyle::bsNone: flags |= Qt::FramelessWindowHint; break;
        case TFormBorderStyle::bsDialog:
        case TFormBorderStyle::bsToolWindow:
        case TFormBorderStyle::bsSizeToolWin: flags = Qt::Dialog; break;
        default: break;
    }
    Widget()->setWindowFlags(flags);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Widget() && event->type() == QEvent::Close) {
        event->ignore();
        DispatchToApplication(&form(), [this] { form().Close(); });
        return true;
    }
    return ControlWidget::eventFilter(watched, event);
}
