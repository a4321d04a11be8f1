#pragma once

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ModalResult.h"
#include "platform/vcl/WinControl.h"

// A push button. Clicking it first gives its form the button's modal
// result (ending a modal form), then runs OnClick.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    // Enter clicks the default button of a form, Esc its cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { UpdateProperty(default_, isDefault, ViewChange::Style); }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    void Click() override;

private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The glyph of a bitmap or speed button: a strip of NumGlyphs images
// (normal, disabled, pressed, down). The button is told of each change.
class TGlyphed {
public:
    TGlyphed() {
        glyph_.SetOnChange([this] { GlyphChanged(); });
    }
    virtual ~TGlyphed() = default;

    TBitmap& Glyph() { return glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count) {
        if (ChangeValue(numGlyphs_, count < 1 ? 1 : count)) GlyphChanged();
    }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout) {
        if (ChangeValue(layout_, layout)) GlyphChanged();
    }

protected:
    virtual void GlyphChanged() = 0;

private:

private:
    TBitmap glyph_;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
};

// A button with a glyph. Its Kind gives the usual caption-less roles: bkOK
// is a default button with mrOk, bkCancel a cancel button with mrCancel...
class TBitBtn : public TButton, public TGlyphed {
public:
    explicit TBitBtn(TComponent* owner) : TButton(owner) {}

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    TBitmap& Glyph() { return TGlyphed::Glyph(); }

protected:
    void GlyphChanged() override { Changed(ViewChange::Glyph); }

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

// A flat tool button with a glyph; it takes no focus.
class TSpeedButton : public TControl, public TGlyphed {
public:
    explicit TSpeedButton(TComponent* owner);

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // Buttons of one group index above 0 stay down one at a time.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { UpdateProperty(groupIndex_, index, ViewChange::State); }
    bool Down() const { return down_; }
    void SetDown(bool down) { UpdateProperty(down_, down, ViewChange::State); }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { UpdateProperty(allowAllUp_, allow, ViewChange::State); }
    TBitmap& Glyph() { return TGlyphed::Glyph(); }

    void Click() override;

protected:
    void GlyphChanged() override { Changed(ViewChange::Glyph); }

private:
    bool flat_ = false;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box; changing Checked runs OnClick, as a click does.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    // A click toggles the box.
    void Click() override;

private:
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
};
