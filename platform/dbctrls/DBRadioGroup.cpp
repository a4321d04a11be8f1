/*
 * Keeps the selection of a radio group and the text of a field in step. Showing goes from the
 * field through indexOfValue to the item index. A choice goes through SetValue into pendingValue_,
 * which the link's UpdateRecord has writeField store before the field is shown again.
 */
#include "platform/dbctrls/DBRadioGroup.h"

#include "platform/dbctrls/DbCtrlsRegistration.h"
#include "platform/vcl/ClassRegistration.h"

TDBRadioGroup::TDBRadioGroup(TComponent* owner)
    : TDataFieldControl(owner, [this] { showField(); }, [this] { writeField(); }) {}

std::string TDBRadioGroup::itemValue(int index) {
    // With Values holding just "M" and the items "Male" and "Female", item 0 has the value "M" and
    // item 1 "Female".
    return index < values_.Count() ? values_[index] : Items()[index];
}

int TDBRadioGroup::indexOfValue(const std::string& value) {
    // The match is exact, and of equal values the first item wins.
    for (int index = 0; index < Items().Count(); ++index)
        if (itemValue(index) == value) return index;
    return -1;
}

std::string TDBRadioGroup::Value() {
    return ItemIndex() < 0 ? std::string() : itemValue(ItemIndex());
}

void TDBRadioGroup::SetValue(const std::string& value) {
    if (!link_.Edit()) return;
    pendingValue_ = value;
    // UpdateRecord does nothing without this mark, so the value and the mark must both be in place
    // before it runs.
    link_.SetModified();
    link_.UpdateRecord();
}

void TDBRadioGroup::showField() {
    // Items and values may still be incomplete while loading; Loaded shows the field afterwards.
    if (Loading()) return;
    const TField* field = Field();
    SetItemIndex(field ? indexOfValue(field->Text()) : -1);
}

void TDBRadioGroup::writeField() {
    if (TField* field = Field()) field->SetText(pendingValue_);
}

void TDBRadioGroup::Loaded() {
    TRadioGroup::Loaded();
    showField();
}

void RegisterDBRadioGroupClasses(ClassRegistry& registry) {
    ClassInfo& group = registry.Register<TDBRadioGroup, TRadioGroup>("TDBRadioGroup");
    group.Reference("DataSource", &TDBRadioGroup::SetDataSource)
        .Property("DataField", &TDBRadioGroup::SetDataField)
        .Property("ReadOnly", &TDBRadioGroup::SetReadOnly);
    StringsProperty(group, "Values", &TDBRadioGroup::Values);
}
