/*
 * Gives menu items their Qt counterparts: a root becomes a menu bar or a popup menu, any other
 * item an action. Changes of an item arrive through ItemChanged and are applied by show, while a
 * triggered or hovered action goes back to the item or the hint line. showSubItems collects the
 * actions of an item's children, and also runs when a child's view is built.
 */
#include "platform/qt/widgets/MenuWidgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/HintLine.h"
#include "platform/qt/widgets/Glyphs.h"
#include "platform/qt/widgets/KeyTranslation.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"

namespace {

MenuItemWidget* viewOf(const TMenuItem* item) {
    return item ? dynamic_cast<MenuItemWidget*>(item->View()) : nullptr;
}

void showHint(const std::string& hint) {
    DispatchToApplication(Application(), [&hint] { Application()->SetHint(LongHint(hint)); });
}

// A menu that closes leaves the hint line empty, as no item is highlighted.
QMenu* newMenu() {
    auto* menu = new QMenu;
    QObject::connect(menu, &QMenu::aboutToHide, [] { showHint({}); });
    return menu;
}

}  // namespace

MenuItemWidget::MenuItemWidget(TMenuItem& item) : item_(item) {
    if (item_.IsMenuRoot()) {
        // The kind of the owning menu decides: a main menu gets a bar, any other a popup.
        if (dynamic_cast<TMainMenu*>(item_.Owner())) bar_ = new QMenuBar;
        else menu_ = newMenu();
        return;
    }
    action_ = new QAction(this);
    connect(action_, &QAction::triggered, this, [this] { UserChoose(item_); });
    connect(action_, &QAction::hovered, this, [this] { showHint(item_.Hint()); });
    // Runs through each kind of change once, so a new action starts with all the item's values and
    // with the children that already have views.
    for (int change = 0; change <= static_cast<int>(kLastViewChange); ++change) show(static_cast<ViewChange>(change));
    // The item may not yet return this view while the constructor runs, so the parent is handed it
    // directly.
    if (MenuItemWidget* parent = viewOf(item_.Parent())) parent->showSubItems(this);
}

MenuItemWidget::~MenuItemWidget() {
    // A handler may free the item while its action's signal still runs.
    for (QObject* owned : {static_cast<QObject*>(bar_.data()), static_cast<QObject*>(menu_.data())})
        if (owned) owned->deleteLater();
    if (action_) {
        // As a child the action would be deleted at once with this object; without a parent it
        // lives until deleteLater takes effect.
        action_->setParent(nullptr);
        action_->deleteLater();
    }
}

void MenuItemWidget::ItemChanged(TMenuItem&, ViewChange change) {
    show(change);
}

void MenuItemWidget::ItemDestroyed(TMenuItem&) {
    // The action can outlive the item, so its signals must no longer reach handlers that use
    // item_.
    if (action_) action_->disconnect(this);
}

QWidget* MenuItemWidget::SubItemsWidget() const {
    if (bar_) return bar_;
    return menu_;
}

void MenuItemWidget::show(ViewChange change) {
    if (change == ViewChange::Items) {
        showSubItems();
        return;
    }
    // Roots have no action, so a change of sub-items is all they show.
    if (!action_) return;
    switch (change) {
        case ViewChange::Text:
            // A separator with a text would be drawn as a section's title.
            action_->setText(item_.IsLine() ? QString() : QString::fromStdString(item_.Caption()));
            action_->setSeparator(item_.IsLine());
            break;
        case ViewChange::ShortCut:
            action_->setShortcut(QKeySequence(QtKeyOfShortCut(item_.ShortCut())));
            break;
        case ViewChange::Visible: action_->setVisible(item_.Visible()); break;
        case ViewChange::Enabled: action_->setEnabled(item_.Enabled()); break;
        case ViewChange::State:
            // A check mark shows just on a checkable action, so this comes first. A radio item
            // stays checkable while it is not checked.
            action_->setCheckable(item_.Checked() || item_.RadioItem());
            action_->setChecked(item_.Checked());
            break;
        case ViewChange::Hint: action_->setStatusTip(QString::fromStdString(item_.Hint())); break;
        case ViewChange::Glyph: action_->setIcon(GlyphIcon(item_.Bitmap(), 1)); break;
        default: break;
    }
}

void MenuItemWidget::showSubItems(const MenuItemWidget* arriving) {
    // The submenu is made when the first sub-item appears and kept if they all go.
    if (!bar_ && !menu_ && item_.Count() > 0) menu_ = newMenu();
    QWidget* holder = SubItemsWidget();
    if (!holder) return;
    // removeAction does not delete: each action belongs to its own item's view. Taking all off and
    // adding them again gives the order of the items.
    for (QAction* action : holder->actions()) holder->removeAction(action);
    for (int i = 0; i < item_.Count(); ++i) {
        const MenuItemWidget* sub = viewOf(item_.Items(i));
        if (!sub && arriving && &arriving->item_ == item_.Items(i)) sub = arriving;
        if (sub && sub->Action()) holder->addAction(sub->Action());
    }
    // Without sub-items the menu is detached, so the item acts as a plain command.
    if (action_) action_->setMenu(item_.Count() > 0 ? menu_.data() : nullptr);
}

// Null when the menu's root has no view yet or its widget is not a bar; callers have to check.
QMenuBar* QMenuBarOf(const TMainMenu& menu) {
    MenuItemWidget* root = viewOf(menu.Items());
    return root ? qobject_cast<QMenuBar*>(root->SubItemsWidget()) : nullptr;
}

QMenu* QMenuOf(const TPopupMenu& menu) {
    MenuItemWidget* root = viewOf(menu.Items());
    return root ? qobject_cast<QMenu*>(root->SubItemsWidget()) : nullptr;
}
