#pragma once

#include <QObject>
#include <QPointer>

#include "platform/vcl/ControlView.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TMainMenu;
class TMenuItem;
class TPopupMenu;

// The view of a menu item. A main menu's root item shows as a menu bar, a
// popup menu's root item as a menu; every other item is an action in its
// parent's bar or menu, with a menu of its own while it has sub-items. A
// chosen action (a click or its shortcut) chooses the item as the headless
// script does (UserChoose). The item highlighted, by the mouse or the keys,
// makes its hint (the long part) the application's, which the hint line
// shows; a menu that closes leaves it empty. An item's bitmap is its
// action's icon.
class MenuItemWidget : public QObject, public MenuItemView {
public:
    explicit MenuItemWidget(TMenuItem& item);
    ~MenuItemWidget() override;

    void ItemChanged(TMenuItem& item, ViewChange change) override;
    void ItemDestroyed(TMenuItem& item) override;

    // The bar or menu that holds the sub-items' actions.
    QWidget* SubItemsWidget() const;
    QAction* Action() const { return action_; }

private:
    void show(ViewChange change);
    // Lists the sub-items' actions in order; `arriving` is the view of a
    // sub-item being made, which its item does not hold yet.
    void showSubItems(const MenuItemWidget* arriving = nullptr);

    TMenuItem& item_;
    QPointer<QMenuBar> bar_;   // a main menu's root
    QPointer<QMenu> menu_;     // a popup's root, or the sub-items of an item
    QPointer<QAction> action_; // every item but a root
};

// The bar of a main menu and the menu of a popup menu; null while the Qt
// view shows none.
QMenuBar* QMenuBarOf(const TMainMenu& menu);
QMenu* QMenuOf(const TPopupMenu& menu);
