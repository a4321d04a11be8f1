#include "platform/suite/TVxCmbCodigo.h"

#include "platform/rtl/ClassRegistry.h"

TVxCmbCodigo::TVxCmbCodigo(TComponent* owner) : TWinControl(owner) {
    items_.SetOnChange([this] { Changed(ViewChange::Items); });
    SetTabStop(true);
    SetBounds(0, 0, 145, 21);
}

TVxCmbCodigo::~TVxCmbCodigo() = default;

void TVxCmbCodigo::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (ChangeValue(itemIndex_, index)) Changed(ViewChange::ItemIndex);
    SetText(index < 0 ? std::string() : items_[index]);
}

std::string TVxCmbCodigo::Codigo() const {
    // The code list may be shorter than the items: index 2 with two codes gives an empty code.
    if (itemIndex_ < 0 || itemIndex_ >= codigos_.Count()) return {};
    return codigos_[itemIndex_];
}

void TVxCmbCodigo::Choose(int index) {
    // An invalid index raises here, before any click runs.
    SetItemIndex(index);
    Click();
}

VORLIX_REGISTER_CLASSES(SuiteVxCmbCodigo) {
    registry.Register<TVxCmbCodigo, TWinControl>("TVxCmbCodigo")
        .Property("Text", &TVxCmbCodigo::SetText)
        .Property("DropDownCount", &TVxCmbCodigo::SetDropDownCount)
        .Property("ItemHeight", &TVxCmbCodigo::SetItemHeight);
}
