#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/WinControl.h"

class TImageList;
class TToolButton;

// A row of tool buttons of one size, with their images from an image list.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* owner);

    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int height);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { UpdateProperty(flat_, flat, ViewChange::Style); }
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool show) { UpdateProperty(showCaptions_, show, ViewChange::Style); }
    int ButtonCount() const;
    TToolButton* Buttons(int index) const;
    // Sizes every button to ButtonWidth by ButtonHeight (separators keep
    // their width; a drop-down button adds its arrow's).
    void AlignControls() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The buttons draw their images from the list.
    void imagesChanged();

    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    TImageList* images_ = nullptr;
    bool flat_ = true;
    bool showCaptions_ = false;
};

class TPopupMenu;

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// A button of a tool bar. A drop-down button opens its DropdownMenu from
// its arrow; a click on the button itself runs OnClick.
class TToolButton : public TControl {
    friend class TToolBar;

public:
    explicit TToolButton(TComponent* owner);

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style) { UpdateProperty(style_, style, ViewChange::Style); }
    TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
    void SetDropdownMenu(TPopupMenu* menu);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { UpdateProperty(imageIndex_, index, ViewChange::Glyph); }
    bool Down() const { return down_; }
    void SetDown(bool down) { UpdateProperty(down_, down, ViewChange::State); }
    // The arrow of a drop-down button: opens the menu for this button.
    void DropDown();
    // How much wider than the bar's ButtonWidth a drop-down button is.
    static constexpr int kDropDownArrowWidth = 15;

    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
    TPopupMenu* dropdownMenu_ = nullptr;
    int imageIndex_ = -1;
    bool down_ = false;
};
