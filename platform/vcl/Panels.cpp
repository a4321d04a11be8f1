#include "platform/vcl/Panels.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 41);
}

// TRadioGroup's constructor only forwards here, so a radio group starts at 185 by 105 too.
TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 105);
}

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {
    items_.SetOnChange([this] { Changed(ViewChange::Items); });
}

void TRadioGroup::SetItemIndex(int index) {
    // A resource gives the index before its items may be complete.
    if (!Loading() && (index < -1 || index >= items_.Count()))
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed(ViewChange::ItemIndex);
    if (!Loading()) TWinControl::Click();
}

void TRadioGroup::Loaded() {
    TGroupBox::Loaded();
    // With three items, 2 stays and 3 becomes -1. The field is written directly, so no Changed and
    // no click follow.
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
}

void RegisterPanelClasses(ClassRegistry& registry) {
    const EnumNames<TPanelBevel> bevels{{"bvNone", TPanelBevel::bvNone}, {"bvLowered", TPanelBevel::bvLowered},
                                        {"bvRaised", TPanelBevel::bvRaised}, {"bvSpace", TPanelBevel::bvSpace}};
    ClassInfo& panel = registry.Register<TPanel, TWinControl>("TPanel");
    EnumProperty(panel, "BevelInner", &TPanel::SetBevelInner, bevels);
    EnumProperty(panel, "BevelOuter", &TPanel::SetBevelOuter, bevels);
    EnumProperty(panel, "Alignment", &TPanel::SetAlignment, AlignmentNames());
    panel.Property("BevelWidth", &TPanel::SetBevelWidth)
        .Property("BorderWidth", &TPanel::SetBorderWidth)
        // Drawing details of the original's panels with no effect here.
        .Ignored("BorderStyle")
        .Ignored("ParentBackground")
        .Ignored("FullRepaint")
        .Ignored("Ctl3D")
        .Ignored("ParentCtl3D")
        .Ignored("Locked");

    registry.Register<TGroupBox, TWinControl>("TGroupBox")
        .Ignored("ParentBackground")
        .Ignored("Ctl3D")
        .Ignored("ParentCtl3D");
    ClassInfo& radio = registry.Register<TRadioGroup, TGroupBox>("TRadioGroup");
    StringsProperty(radio, "Items", &TRadioGroup::Items);
    radio.Property("ItemIndex", &TRadioGroup::SetItemIndex).Property("Columns", &TRadioGroup::SetColumns);
}
