#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Component.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ControlView.h"
#include "platform/vcl/Events.h"

class TImageList;

// A key with its modifiers, as menu items carry it and resources write it
// (an integer): the virtual key in the low byte, scShift, scCtrl, scAlt above.
using TShortCut = std::uint16_t;
constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// "Ctrl+F1", "Alt+Q", "Shift+Ctrl+Del", "F12"; scNone for a text that is
// no shortcut. Modifier and key names compare without regard to case.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(TShortCut shortCut);

// An item of a main or pop-up menu, itself holding sub-items in order. A
// caption of "-" is a separator. Items are owned like any component (by
// the form, usually); an item that goes away leaves its parent item and
// frees its own sub-items.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { update(caption_, caption, ViewChange::Text); }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { update(shortCut_, shortCut, ViewChange::ShortCut); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { update(visible_, visible, ViewChange::Visible); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { update(enabled_, enabled, ViewChange::Enabled); }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { update(checked_, checked, ViewChange::State); }
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem) { update(radioItem_, radioItem, ViewChange::State); }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { update(groupIndex_, index, ViewChange::State); }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { update(hint_, hint, ViewChange::Hint); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { update(imageIndex_, index, ViewChange::Glyph); }
    TBitmap& Bitmap() { return bitmap_; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    // The item is a menu's Items(): its sub-items are the menu's top level.
    bool IsMenuRoot() const;
    int MenuIndex() const;
    int IndexOf(const TMenuItem* item) const;
    // Adds as the last sub-item (the item leaves its former parent).
    void Add(TMenuItem* item);
    // Inserts at `index` (0..Count); raises EMenuError otherwise.
    void Insert(int index, TMenuItem* item);
    // Takes the sub-item out without freeing it.
    void Delete(int index);
    void Remove(TMenuItem* item);
    // Frees every sub-item.
    void Clear();
    // The sub-item whose caption, without '&', matches (without regard to case).
    TMenuItem* Find(std::string_view caption) const;

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Runs OnClick when the item is enabled.
    void Click();

    // The item's view, told of its changes; null when headless. The item
    // owns it, as a control owns its view.
    void AttachView(std::unique_ptr<MenuItemView> view);
    MenuItemView* View() const { return view_.get(); }
    // Asks the backend's factory for the view, the parent item's first,
    // then for the sub-items'.
    void RequestView();

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

protected:
    void BeforeDestruction() override;

private:
    template <class V, class W>
    void update(V& field, W&& value, ViewChange change) {
        if (ChangeValue(field, std::forward<W>(value))) changed(change);
    }
    void changed(ViewChange change);
    void releaseView();

    std::unique_ptr<MenuItemView> view_;
    std::string caption_;
    TShortCut shortCut_ = scNone;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    std::string hint_;
    int imageIndex_ = -1;
    TBitmap bitmap_;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    TNotifyEvent onClick_;
};

VORLIX_EXCEPTION(EMenuError, Exception);

// A menu: its top-level items are the sub-items of Items().
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner);

    TMenuItem* Items() const { return items_; }
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    // The item with that shortcut, searched depth first; null when none.
    TMenuItem* FindShortCut(TShortCut shortCut) const;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem* items_;
    TImageList* images_ = nullptr;
};

class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;

    void SetOnPopup(TNotifyEvent handler) { onPopup_ = std::move(handler); }
    // Opens the menu for `component` at a screen place: runs OnPopup.
    void Popup(int x, int y, TComponent* component = nullptr);
    TComponent* PopupComponent() const { return popupComponent_; }
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TNotifyEvent onPopup_;
    TComponent* popupComponent_ = nullptr;
    bool autoPopup_ = true;
};
