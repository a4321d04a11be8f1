#pragma once

#include "platform/vcl/Control.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// A caption drawn on its parent. Its FocusControl is the control that an
// accelerator in the caption focuses.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { UpdateProperty(transparent_, transparent, ViewChange::Style); }
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout) { UpdateProperty(layout_, layout, ViewChange::Alignment); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { UpdateProperty(alignment_, alignment, ViewChange::Alignment); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { UpdateProperty(autoSize_, autoSize, ViewChange::Alignment); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap) { UpdateProperty(wordWrap_, wordWrap, ViewChange::Alignment); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Not owned, and null when there is none; change it through SetFocusControl, since a plain
    // assignment would bypass the reference tracking.
    TWinControl* focusControl_ = nullptr;
    bool transparent_ = false;
    TTextLayout layout_ = TTextLayout::tlTop;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};
