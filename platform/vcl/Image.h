#pragma once

#include <deque>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Control.h"

// A picture shown in a control.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);

    TPicture& Picture() { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { UpdateProperty(stretch_, stretch, ViewChange::Glyph); }
    bool Center() const { return center_; }
    void SetCenter(bool center) { UpdateProperty(center_, center, ViewChange::Glyph); }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool proportional) { UpdateProperty(proportional_, proportional, ViewChange::Glyph); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { UpdateProperty(transparent_, transparent, ViewChange::Glyph); }

private:
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};

// Images of one size that tool bars and menus show by index. A resource's
// image strip is kept as its bytes; images added by code are counted.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner) : TComponent(owner) {}

    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    int Count() const { return static_cast<int>(images_.size()); }
    const TBitmap& Images(int index) const;
    // Returns the new image's index.
    int Add(const TBitmap& image);
    void Clear() { images_.clear(); }
    void SetResourceData(std::string bytes) { resourceData_ = std::move(bytes); }
    const std::string& ResourceData() const { return resourceData_; }

private:
    int width_ = 16;
    int height_ = 16;
    std::deque<TBitmap> images_;
    std::string resourceData_;
};
