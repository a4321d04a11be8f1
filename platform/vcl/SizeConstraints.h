/*
 * Stores four size limits and applies them to a width or height on request. A setter that really
 * changes a limit calls the owner's handler, which can then clamp its size again through
 * ClampWidth and ClampHeight.
 */
#pragma once

#include <functional>

#include "platform/rtl/Component.h"

// Limits of a control's size; 0 means no limit.
class TSizeConstraints : public TPersistent {
public:
    int MaxHeight() const { return maxHeight_; }
    int MaxWidth() const { return maxWidth_; }
    int MinHeight() const { return minHeight_; }
    int MinWidth() const { return minWidth_; }
    void SetMaxHeight(int value) { set(maxHeight_, value); }
    void SetMaxWidth(int value) { set(maxWidth_, value); }
    void SetMinHeight(int value) { set(minHeight_, value); }
    void SetMinWidth(int value) { set(minWidth_, value); }

    int ClampWidth(int width) const { return clamp(width, minWidth_, maxWidth_); }
    int ClampHeight(int height) const { return clamp(height, minHeight_, maxHeight_); }

    // The owning control applies the limits again after each change.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void set(int& field, int value) {
        // Negative limits are no limits, like 0.
        value = value < 0 ? 0 : value;
        // An unchanged value ends here, so setting the same limit again does not make the owner
        // repeat its work.
        if (field == value) return;
        field = value;
        if (onChange_) onChange_();
    }
    // The minimum is applied last and so wins over a smaller maximum: size 150 with minimum 200
    // and maximum 100 becomes 100, then 200. A limit of 0 skips its test.
    static int clamp(int size, int minimum, int maximum) {
        if (maximum > 0 && size > maximum) size = maximum;
        if (minimum > 0 && size < minimum) size = minimum;
        return size;
    }

    int maxHeight_ = 0;
    int maxWidth_ = 0;
    int minHeight_ = 0;
    int minWidth_ = 0;
    std::function<void()> onChange_;
};
