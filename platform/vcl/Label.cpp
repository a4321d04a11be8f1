/*
 * Gives labels their starting state, keeps their link to the focus control valid, and registers
 * their properties for form resources. The link is set through SetComponentReference and dropped
 * in Notification, so the two belong together.
 */
#include "platform/vcl/Label.h"

#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/PropertyKinds.h"
#include "platform/vcl/WinControl.h"

TLabel::TLabel(TComponent* owner) : TControl(owner) {
    SetParentColor(true);
}

void TLabel::SetFocusControl(TWinControl* control) {
    SetComponentReference(*this, focusControl_, control);
}

// The base class handles the notice first; then the pointer is cleared if the component being
// freed is the focus control, which would otherwise be left dangling.
void TLabel::Notification(TComponent* component, TOperation operation) {
    TControl::Notification(component, operation);
    ClearIfFreed(focusControl_, component, operation);
}

const EnumNames<TAlignment>& AlignmentNames() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const EnumNames<TAlignment> names{
        {"taLeftJustify", TAlignment::taLeftJustify},
        {"taRightJustify", TAlignment::taRightJustify},
        {"taCenter", TAlignment::taCenter},
    };
    return names;
}

void RegisterLabelClasses(ClassRegistry& registry) {
    ClassInfo& label = registry.Register<TLabel, TControl>("TLabel");
    label.Reference("FocusControl", &TLabel::SetFocusControl)
        .Property("Transparent", &TLabel::SetTransparent)
        .Property("AutoSize", &TLabel::SetAutoSize)
        .Property("WordWrap", &TLabel::SetWordWrap);
    EnumProperty(label, "Layout", &TLabel::SetLayout,
                 EnumNames<TTextLayout>{{"tlTop", TTextLayout::tlTop}, {"tlCenter", TTextLayout::tlCenter},
                                        {"tlBottom", TTextLayout::tlBottom}});
    EnumProperty(label, "Alignment", &TLabel::SetAlignment, AlignmentNames());
}
