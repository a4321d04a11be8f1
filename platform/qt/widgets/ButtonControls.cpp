/*
 * Shows button-like controls as Qt buttons and turns Qt clicks back into clicks on the control.
 * Each constructor makes its widget and connects the clicked signal; changes of the control arrive
 * through Show, which handles the kinds that matter to the class and leaves the others to
 * ControlWidget::Show. The speed button and the check box show their state again after a click,
 * because the control decides it, not Qt. The tool button also filters mouse presses to drop its
 * menu, and the navigator spreads one control over a row of buttons.
 */
#include "platform/qt/widgets/ButtonControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "platform/dbctrls/DBNavigator.h"
#include "platform/qt/widgets/Glyphs.h"
#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/qt/widgets/NavigatorGlyphs.h"
#include "platform/qt/widgets/TextOf.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ToolBar.h"

PushButtonWidget::PushButtonWidget(TButton& button) : ControlWidget(button, new QPushButton) {
    connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, this, &PushButtonWidget::Clicked);
}

void PushButtonWidget::Show(ViewChange change) {
    auto* widget = static_cast<QPushButton*>(Widget());
    switch (change) {
        case ViewChange::Text: widget->setText(QString::fromStdString(Control().Caption())); break;
        case ViewChange::Glyph:
            if (auto* bitmap = dynamic_cast<TBitBtn*>(&Control()))
                widget->setIcon(GlyphIcon(bitmap->Glyph(), bitmap->NumGlyphs()));
            break;
        case ViewChange::Style: widget->setDefault(static_cast<TButton&>(Control()).Default()); break;
        default: ControlWidget::Show(change);
    }
}

SpeedButtonWidget::SpeedButtonWidget(TSpeedButton& button) : ControlWidget(button, new QToolButton) {
    auto* widget = static_cast<QToolButton*>(Widget());
    widget->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(widget, &QToolButton::clicked, this, [this] {
        Clicked();
        // Qt toggles a checkable button before it emits clicked, so the control's Down is read
        // back here and overrides that toggle.
        if (Widget()) Show(ViewChange::State);
    });
}

TSpeedButton& SpeedButtonWidget::button() const {
    return static_cast<TSpeedButton&>(Control());
}

void SpeedButtonWidget::Show(ViewChange change) {
    auto* widget = static_cast<QToolButton*>(Widget());
    switch (change) {
        case ViewChange::Text:
            widget->setText(QString::fromStdString(button().Caption()));
            widget->setToolButtonStyle(button().Caption().empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
            break;
        case ViewChange::Glyph: {
            const QIcon icon = GlyphIcon(button().Glyph(), button().NumGlyphs());
            widget->setIcon(icon);
            // The first size the icon offers becomes the icon size, so the glyph is drawn at a
            // size of its own; an icon that lists no sizes keeps the present one.
            if (!icon.isNull()) widget->setIconSize(icon.availableSizes().value(0, widget->iconSize()));
            break;
        }
        case ViewChange::Style: widget->setAutoRaise(button().Flat()); break;
        case ViewChange::State:
            // The order matters: Qt ignores setChecked on a button that is not checkable. A button
            // with GroupIndex 0 that is Down must therefore become checkable too, or it would not
            // look pressed.
            widget->setCheckable(button().GroupIndex() > 0 || button().Down());
            widget->setChecked(button().Down());
            break;
        default: ControlWidget::Show(change);
    }
}

ToolButtonWidget::ToolButtonWidget(TToolButton& button) : ControlWidget(button, new QToolButton) {
    auto* widget = static_cast<QToolButton*>(Widget());
    widget->setAutoRaise(true);
    connect(widget, &QToolButton::clicked, this, &ToolButtonWidget::Clicked);
}

TToolButton& ToolButtonWidget::button() const {
    return static_cast<TToolButton&>(Control());
}

void ToolButtonWidget::Show(ViewChange change) {
    auto* widget = static_cast<QToolButton*>(Widget());
    const bool separator = button().Style() == TToolButtonStyle::tbsSeparator ||
                           button().Style() == TToolButtonStyle::tbsDivider;
    switch (change) {
        case ViewChange::Text:
            widget->setText(QString::fromStdString(button().Caption()));
            break;
        case ViewChange::Glyph:
        // The image list belongs to the bar, so a new parent means a new image as well as a new
        // place. Outside a tool bar the list is null.
        case ViewChange::Parent: {
            auto* bar = dynamic_cast<TToolBar*>(button().Parent());
            widget->setIcon(ImageListIcon(bar ? bar->Images() : nullptr, button().ImageIndex()));
            if (change == ViewChange::Parent) ControlWidget::Show(change);
            break;
        }
        case ViewChange::Style:
            widget->setEnabled(!separator && button().Enabled());
            widget->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // MenuButtonPopup is also the mode that onArrow tests, so only a tbsDropDown button
            // ever reaches dropDown.
            widget->setPopupMode(button().Style() == TToolButtonStyle::tbsDropDown ? QToolButton::MenuButtonPopup
                                                                                     : QToolButton::DelayedPopup);
            break;
        case ViewChange::State:
            widget->setCheckable(button().Style() == TToolButtonStyle::tbsCheck);
            widget->setChecked(button().Down());
            break;
        default: ControlWidget::Show(change);
    }
}

bool ToolButtonWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Widget() && event->type() == QEvent::MouseButtonPress) {
        const auto& press = static_cast<QMouseEvent&>(*event);
        // The filter runs before the widget's own handling, which is where Qt would drop presses
        // on a disabled button, so the enabled state is tested here. A press on the arrow is
        // consumed: Qt sees no press and emits no clicked for it.
        if (press.button() == Qt::LeftButton && onArrow(press.position().toPoint()) && Widget()->isEnabled()) {
            dropDown();
            return true;
        }
    }
    return ControlWidget::eventFilter(watched, event);
}

// Asks the style where it draws the arrow instead of assuming a width. The point and the rectangle
// are both in the widget's own coordinates.
bool ToolButtonWidget::onArrow(const QPoint& at) const {
    auto* widget = static_cast<QToolButton*>(Widget());
    if (widget->popupMode() != QToolButton::MenuButtonPopup) return false;
    QStyleOptionToolButton option;
    option.initFrom(widget);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    // The style sets a separate arrow part aside only when this feature is in the option.
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    return widget->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, widget).contains(at);
}

void ToolButtonWidget::dropDown() {
    TPopupMenu* popup = button().DropdownMenu();
    // DropDown runs application code that may destroy the widget, so the widget is held by a
    // guarded pointer and tested again before the menu opens at its lower left corner.
    const QPointer<QWidget> widget(Widget());
    button().DropDown();
    QMenu* menu = popup ? QMenuOf(*popup) : nullptr;
    if (menu && widget) menu->exec(widget->mapToGlobal(QPoint(0, widget->height())));
}

CheckBoxWidget::CheckBoxWidget(TCheckBox& box) : ControlWidget(box, new QCheckBox) {
    connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, this, [this] {
        Clicked();
        // Qt has already changed the check mark when clicked arrives; showing the state again
        // makes the box agree with what the control made of the click.
        if (Widget()) Show(ViewChange::State);
    });
}

void CheckBoxWidget::Show(ViewChange change) {
    auto* widget = static_cast<QCheckBox*>(Widget());
    auto& box = static_cast<TCheckBox&>(Control());
    switch (change) {
        case ViewChange::Text: widget->setText(QString::fromStdString(box.Caption())); break;
        case ViewChange::State: {
            // Showing a state is not a person's choice, so the widget's change signals stay silent
            // meanwhile.
            const QSignalBlocker quiet(widget);
            // Grayed is tested first and wins over Checked.
            widget->setCheckState(box.State() == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                  : box.Checked()                        ? Qt::Checked
                                                                         : Qt::Unchecked);
            break;
        }
        default: ControlWidget::Show(change);
    }
}

NavigatorWidget::NavigatorWidget(TDBNavigator& navigator) : ControlWidget(navigator, new QWidget) {
    auto* row = new QHBoxLayout(Widget());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QColor ink = Widget()->palette().color(QPalette::ButtonText);
    // One button is made for each value from 0 to nbRefresh, in the order of the enumeration;
    // showButtons depends on that order. Buttons the control does not show are made too and hidden
    // later.
    for (int index = 0; index <= static_cast<int>(TNavigateBtn::nbRefresh); ++index) {
        auto* button = new QToolButton(Widget());
        button->setIcon(NavigatorGlyph(static_cast<TNavigateBtn>(index), ink));
        button->setIconSize(QSize(kNavigatorGlyphSide, kNavigatorGlyphSide));
        // The small buttons stay out of the focus; whether a click focuses the navigator is
        // decided by TakesFocusOnClick.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, index] {
            const auto which = static_cast<TNavigateBtn>(index);
            DispatchToApplication(&Control(), [this, which] { this->navigator().BtnClick(which); });
            FollowFormFocus(Control());
        });
    }
}

TDBNavigator& NavigatorWidget::navigator() const {
    return static_cast<TDBNavigator&>(Control());
}

// The base class asks this when it shows ViewChange::TabOrder, so a changed TabStop counts from
// the next time that is shown.
bool NavigatorWidget::TakesFocusOnClick() const {
    return navigator().TabStop();
}

void NavigatorWidget::Show(ViewChange change) {
    switch (change) {
        // The hint does not go to the base class here: each button carries its own tool tip.
        case ViewChange::Items:
        case ViewChange::Hint:
        case ViewChange::Enabled:
        case ViewChange::Style: showButtons(); break;
        default: ControlWidget::Show(change);
    }
}

void NavigatorWidget::showButtons() {
    // The row is enabled or disabled as a whole first. Qt keeps the children of a disabled widget
    // disabled, so ButtonEnabled below can only narrow this.
    ControlWidget::Show(ViewChange::Enabled);
    // Direct children come back in the order they were made, so position 2 is the button for the
    // TNavigateBtn of value 2. Another QToolButton placed directly in the widget would break that
    // match.
    const auto buttons = Widget()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int index = 0; index < buttons.size(); ++index) {
        const auto which = static_cast<TNavigateBtn>(index);
        QToolButton* button = buttons[index];
        button->setVisible(navigator().ButtonVisible(which));
        button->setEnabled(navigator().ButtonEnabled(which));
        button->setAutoRaise(navigator().Flat());
        button->setToolTip(navigator().ShowHint() ? QString::fromStdString(navigator().ButtonHint(which)) : QString());
    }
}
