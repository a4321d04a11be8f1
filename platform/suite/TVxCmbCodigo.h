#pragma once

#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/WinControl.h"

// A drop-down list whose display items have a parallel list of codes: the
// user picks a text, the program reads its code. Choosing an item (Choose,
// as a person does) shows it as the text and runs OnClick; setting
// ItemIndex from code runs no event.
class TVxCmbCodigo : public TWinControl {
public:
    explicit TVxCmbCodigo(TComponent* owner);
    // Defined with the registration, so that any use of the class links it.
    ~TVxCmbCodigo() override;

    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    // Line by line with Items.
    TStringList& Codigos() { return codigos_; }
    const TStringList& Codigos() const { return codigos_; }

    // -1: no item chosen. Setting it shows the item's text (empty for -1);
    // an index outside the items raises EListError.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The code of the chosen item; empty with none chosen or no code for it.
    std::string Codigo() const;

    // What a person does: chooses the item, then OnClick runs.
    void Choose(int index);

    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count) { UpdateProperty(dropDownCount_, count, ViewChange::Items); }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { UpdateProperty(itemHeight_, height, ViewChange::Items); }

private:
    TStringList items_;
    TStringList codigos_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
    int itemHeight_ = 13;
};
