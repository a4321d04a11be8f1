/*
 * Connects the two scroll bars to their box and registers both classes for resource reading. A
 * changed bar value reaches the box as a Scroll view change.
 */
#include "platform/vcl/ScrollBox.h"

#include "platform/vcl/ClassRegistration.h"

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
    // The bars are members of the box, so a callback holding this does not outlive it as long as
    // the bar stays in place.
    horzScrollBar_.SetOnChange([this] { Changed(ViewChange::Scroll); });
    vertScrollBar_.SetOnChange([this] { Changed(ViewChange::Scroll); });
    SetBounds(0, 0, 185, 41);
}

void RegisterScrollBoxClasses(ClassRegistry& registry) {
    registry.Register<TControlScrollBar>("TControlScrollBar")
        .Property("Range", &TControlScrollBar::SetRange)
        .Property("Margin", &TControlScrollBar::SetMargin)
        .Property("Visible", &TControlScrollBar::SetVisible)
        .Property("Position", &TControlScrollBar::SetPosition)
        .Property("Increment", &TControlScrollBar::SetIncrement)
        .Ignored("Tracking")
        .Ignored("Smooth");
    // Kept by reference because EnumProperty is a free function that needs the ClassInfo itself.
    ClassInfo& box = registry.Register<TScrollBox, TWinControl>("TScrollBox");
    box.SubObject("HorzScrollBar", &TScrollBox::HorzScrollBar)
        .SubObject("VertScrollBar", &TScrollBox::VertScrollBar)
        .Property("AutoScroll", &TScrollBox::SetAutoScroll)
        .Ignored("Ctl3D")
        .Ignored("ParentCtl3D")
        .Ignored("ParentBackground");
    EnumProperty(box, "BorderStyle", &TScrollBox::SetBorderStyle,
                 EnumNames<TBorderStyle>{{"bsNone", TBorderStyle::bsNone}, {"bsSingle", TBorderStyle::bsSingle}});
}
