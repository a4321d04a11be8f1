#pragma once

#include <functional>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"

VORLIX_EXCEPTION(EResNotFound, Exception);
VORLIX_EXCEPTION(EInvalidGraphic, Exception);

// An image kept as its file bytes (BMP or PNG) with the size its header
// gives. Nothing is decoded or drawn here; a view renders the bytes.
class TBitmap : public TPersistent {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return bytes_.empty(); }
    const std::string& Bytes() const { return bytes_; }

    // Takes the bytes of a BMP or PNG file; raises EInvalidGraphic otherwise.
    void LoadFromBytes(std::string bytes);
    // The embedded resource of that name, tried as given and with ".bmp" and
    // ".png" added; raises EResNotFound naming it when there is none.
    void LoadFromResourceName(const std::string& name);
    void Assign(const TBitmap& other);
    void Clear();
    // The form of a bitmap inside a resource's binary property: its
    // 32-bit length, then the file.
    void LoadFromResourceData(const std::string& data);
    // Runs after the image changed.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void changed() const {
        if (onChange_) onChange_();
    }

    std::function<void()> onChange_;
    std::string bytes_;
    int width_ = 0;
    int height_ = 0;
};

// The picture of an image control: a bitmap, possibly empty.
class TPicture : public TPersistent {
public:
    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    void Assign(const TPicture& other) { bitmap_.Assign(other.bitmap_); }
    void SetOnChange(std::function<void()> handler) { bitmap_.SetOnChange(std::move(handler)); }
    // The form of a picture inside a resource's binary property: the
    // graphic's class name (one length byte, then the name), then the
    // graphic's own data (a bitmap's as LoadFromResourceData, a PNG file).
    void LoadFromResourceData(const std::string& data);

private:
    TBitmap bitmap_;
};
