/*
 * Models a status line as a collection of panels beside a separate simple text. A panel's setter
 * calls the item's Changed() only when ChangeValue reports a difference, so writing the same value
 * again stays silent. The bar's own setters go through UpdateProperty instead.
 */
#pragma once

#include <string>

#include "platform/vcl/Collection.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/WinControl.h"

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) {
        if (ChangeValue(text_, text)) Changed();
    }
    int Width() const { return width_; }
    void SetWidth(int width) {
        if (ChangeValue(width_, width)) Changed();
    }
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel bevel) {
        if (ChangeValue(bevel_, bevel)) Changed();
    }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) {
        if (ChangeValue(alignment_, alignment)) Changed();
    }

private:
    std::string text_;
    // Holds until SetWidth is called, so a panel whose resource gives no width is 50 wide.
    int width_ = 50;
    TStatusPanelBevel bevel_ = TStatusPanelBevel::pbLowered;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// A status line of panels, or one simple text when SimplePanel is set.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);

    TItemCollection<TStatusPanel>& Panels() { return panels_; }
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text) { UpdateProperty(simpleText_, text, ViewChange::Items); }
    bool SimplePanel() const { return simplePanel_; }
    // Switches the mode and nothing else: panels and simple text both keep their contents, so
    // switching back shows the earlier panels.
    void SetSimplePanel(bool simple) { UpdateProperty(simplePanel_, simple, ViewChange::Items); }

private:
    TItemCollection<TStatusPanel> panels_;
    std::string simpleText_;
    bool simplePanel_ = false;
};
