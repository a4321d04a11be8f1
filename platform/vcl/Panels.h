#pragma once

#include "platform/rtl/Classes.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/WinControl.h"

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

// A container with an optional caption and bevels.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel) { UpdateProperty(bevelInner_, bevel, ViewChange::Style); }
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel) { UpdateProperty(bevelOuter_, bevel, ViewChange::Style); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width) { UpdateProperty(bevelWidth_, width, ViewChange::Style); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width) { UpdateProperty(borderWidth_, width, ViewChange::Style); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { UpdateProperty(alignment_, alignment, ViewChange::Alignment); }

private:
    TPanelBevel bevelInner_ = TPanelBevel::bvNone;
    TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TAlignment alignment_ = TAlignment::taCenter;
};

// A framed container with a caption.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
};

// A group of exclusive choices. Choosing another item (ItemIndex) runs
// OnClick; -1 is no choice.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* owner);

    TStringList& Items() { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Raises EListError for an index that is no item (below -1 or past the end).
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns) { UpdateProperty(columns_, columns < 1 ? 1 : columns, ViewChange::Columns); }
    void Loaded() override;

private:
    TStringList items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};
