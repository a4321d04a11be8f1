/*
 * Keeps the process-wide pointer to the view factory and turns change kinds into names for traces.
 * The pointer stays null, meaning headless, until SetViewFactory stores one, and
 * CurrentViewFactory hands back whatever was stored last.
 */
#include "platform/vcl/ControlView.h"

namespace {
// Not owned here: setting another factory overwrites the pointer without deleting the old one, so
// whoever made a factory keeps it alive while it is set.
ViewFactory* gFactory = nullptr;
}

std::string_view ViewChangeName(ViewChange change) {
    // Without a default case, a compiler that warns about unhandled enumerators can point at a new
    // kind that has no name yet.
    switch (change) {
        case ViewChange::Parent: return "Parent";
        case ViewChange::Bounds: return "Bounds";
        case ViewChange::Align: return "Align";
        case ViewChange::Visible: return "Visible";
        case ViewChange::Enabled: return "Enabled";
        case ViewChange::Text: return "Text";
        case ViewChange::Color: return "Color";
        case ViewChange::Font: return "Font";
        case ViewChange::Hint: return "Hint";
        case ViewChange::Cursor: return "Cursor";
        case ViewChange::PopupMenu: return "PopupMenu";
        case ViewChange::TabOrder: return "TabOrder";
        case ViewChange::ReadOnly: return "ReadOnly";
        case ViewChange::MaxLength: return "MaxLength";
        case ViewChange::Alignment: return "Alignment";
        case ViewChange::Glyph: return "Glyph";
        case ViewChange::Style: return "Style";
        case ViewChange::State: return "State";
        case ViewChange::Items: return "Items";
        case ViewChange::ItemIndex: return "ItemIndex";
        case ViewChange::Columns: return "Columns";
        case ViewChange::Cells: return "Cells";
        case ViewChange::Selection: return "Selection";
        case ViewChange::Editor: return "Editor";
        case ViewChange::Scroll: return "Scroll";
        case ViewChange::Menu: return "Menu";
        case ViewChange::Focus: return "Focus";
        case ViewChange::ModalResult: return "ModalResult";
        case ViewChange::ShortCut: return "ShortCut";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

ViewFactory* CurrentViewFactory() {
    return gFactory;
}

void SetViewFactory(ViewFactory* factory) {
    gFactory = factory;
}
