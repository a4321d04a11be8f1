#pragma once

#include <memory>
#include <string_view>
#include <utility>

class TControl;
class TMenuItem;

// What changed on a control or menu item, as its view is told. Each kind
// names what the view must read again from the control, never a value.
enum class ViewChange {
    Parent,     // the control moved to another parent (or none)
    Bounds,     // left, top, width, height
    Align,
    Visible,
    Enabled,
    Text,       // caption or text; a menu item's caption
    Color,
    Font,
    Hint,       // the hint text or whether hints show
    Cursor,
    PopupMenu,
    TabOrder,   // the place in the tab order or whether Tab stops here
    ReadOnly,
    MaxLength,
    Alignment,  // how the text sits: alignment, layout, word wrap, auto size
    Glyph,      // bitmaps, pictures and image indexes, and how they are drawn
    Style,      // the rest of the look: borders, bevels, flat, default button
    State,      // checked, pressed down, grouping of checks and presses
    Items,      // the list shown: strings, panels, buttons, sub-items
    ItemIndex,  // which of the items is chosen
    Columns,    // a grid's columns, a radio group's number of columns
    Cells,      // every cell of a grid
    Selection,  // a grid's current cell
    Editor,     // a grid's in-place editor shown, hidden or moved
    Scroll,     // scroll ranges and positions
    Menu,       // a form's main menu
    Focus,      // a form's active control
    ModalResult,  // a form's modal result was set (a modal wait may end)
    ShortCut,   // a menu item's shortcut (keep it last: kLastViewChange)
};
inline constexpr ViewChange kLastViewChange = ViewChange::ShortCut;

// "Bounds", "Text"...: for traces and messages.
std::string_view ViewChangeName(ViewChange change);

// What a rendering backend attaches to a control. The control keeps every
// property value itself and tells its view which kind of thing changed; the
// view reads the new value from the control and never writes it back except
// through the control's own methods (what a person did). Headless runs
// attach none.
//
// The control owns its view. When the control goes, by Free() or by a plain
// delete, it tells the view before anything else of it is released and then
// releases the view; the view must not touch the control afterwards.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void PropertyChanged(TControl& control, ViewChange change) = 0;
    // One row of a grid's window changed (0 is the window's first row).
    virtual void RowChanged(TControl& control, int /*row*/) { PropertyChanged(control, ViewChange::Cells); }
    virtual void ControlDestroyed(TControl& control) = 0;
};

// The same for a menu item: its caption, shortcut, visibility, enablement,
// check state, hint and glyph, and Items when its sub-items change.
class MenuItemView {
public:
    virtual ~MenuItemView() = default;
    virtual void ItemChanged(TMenuItem& item, ViewChange change) = 0;
    virtual void ItemDestroyed(TMenuItem& item) = 0;
};

// Makes the views of a rendering backend. A control asks for its view when
// it gets a parent (its parent's view first, up to the form); a form without
// a parent asks when it is shown or its first child gets its view. A menu
// item asks when it is added to another item (the parent items first, up to
// the menu's root item). So controls and items made at run time get their
// views like those read from resources.
class ViewFactory {
public:
    virtual ~ViewFactory() = default;
    // Null when the backend shows nothing for that control.
    virtual std::unique_ptr<ControlView> CreateView(TControl& control) = 0;
    virtual std::unique_ptr<MenuItemView> CreateView(TMenuItem& item) = 0;
};

// Sets a property's field; true when the value differed, so that the
// setter tells the view only of real changes.
template <class V, class W>
bool ChangeValue(V& field, W&& value) {
    if (field == value) return false;
    field = std::forward<W>(value);
    return true;
}

// The process's backend, or null (headless). Set it before forms are made.
ViewFactory* CurrentViewFactory();
void SetViewFactory(ViewFactory* factory);
