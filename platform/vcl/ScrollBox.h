/*
 * Holds the state of a scrolling container: two bar objects, a border style and an automatic
 * scrolling flag. The bars know nothing of the box; they report through a callback that it
 * installs, while the box's own setters report through UpdateProperty.
 */
#pragma once

#include <functional>

#include "platform/vcl/WinControl.h"

// One scroll bar of a scroll box: the scrolled extent (Range), the space
// kept beyond the last control (Margin), whether it shows, and the place.
class TControlScrollBar : public TPersistent {
public:
    int Range() const { return range_; }
    // A negative range is stored as 0, so -5 on a fresh bar changes nothing and reports nothing.
    void SetRange(int range) { update(range_, range < 0 ? 0 : range); }
    int Margin() const { return margin_; }
    void SetMargin(int margin) { update(margin_, margin); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { update(visible_, visible); }
    int Position() const { return position_; }
    // Bounded below only. Position is not compared with Range, so the two may be set in either
    // order.
    void SetPosition(int position) { update(position_, position < 0 ? 0 : position); }
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { update(increment_, increment); }
    // Runs after a value changed.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    template <class V>
    void update(V& field, V value) {
        // The value is stored first, then reported. The handler may be unset, and calling an empty
        // std::function would throw.
        if (ChangeValue(field, value) && onChange_) onChange_();
    }

    std::function<void()> onChange_;
    int range_ = 0;
    int margin_ = 0;
    bool visible_ = true;
    int position_ = 0;
    int increment_ = 8;
};

enum class TBorderStyle { bsNone, bsSingle };

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);

    TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }
    TControlScrollBar& VertScrollBar() { return vertScrollBar_; }
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll) { UpdateProperty(autoScroll_, autoScroll, ViewChange::Scroll); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { UpdateProperty(borderStyle_, style, ViewChange::Style); }

private:
    TControlScrollBar horzScrollBar_;
    TControlScrollBar vertScrollBar_;
    bool autoScroll_ = true;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};
