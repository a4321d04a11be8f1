/*
 * Describes a status bar as a collection of panels plus one separate text, with a flag that says
 * which of the two applies. The setters only store values, so nothing here repaints or lays out
 * the panels.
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
    void SetText(const std::string& text) { text_ = text; }
    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel bevel) { bevel_ = bevel; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    // The initial values below apply to a panel whose resource leaves the property out.
    int width_ = 50;
    TStatusPanelBevel bevel_ = TStatusPanelBevel::pbLowered;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// A status line of panels, or one simple text when SimplePanel is set.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);

    // Gives direct access to the bar's own collection, so panels are added and changed through
    // this reference.
    TItemCollection<TStatusPanel>& Panels() { return panels_; }
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text) { simpleText_ = text; }
    bool SimplePanel() const { return simplePanel_; }
    // Switches the flag alone: the panels and simpleText_ both keep their contents, so switching
    // back loses nothing.
    void SetSimplePanel(bool simple) { simplePanel_ = simple; }

private:
    TItemCollection<TStatusPanel> panels_;
    std::string simpleText_;
    bool simplePanel_ = false;
};
