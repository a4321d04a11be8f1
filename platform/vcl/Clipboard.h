#pragma once

#include <string>

#include "platform/vcl/Bitmap.h"

// The process's clipboard (Clipboard()): a text or a picture, the last
// one put there replacing the other. A windowing view may mirror it.
class TClipboard : public TObject {
public:
    std::string AsText() const { return text_; }
    void SetAsText(const std::string& text);
    bool HasText() const { return hasText_; }
    bool HasPicture() const { return !picture_.Empty(); }
    const TBitmap& Picture() const { return picture_; }
    void Assign(const TBitmap& picture);
    void Assign(const TPicture& picture) { Assign(picture.Bitmap()); }
    void Clear();

private:
    std::string text_;
    bool hasText_ = false;
    TBitmap picture_;
};

TClipboard* Clipboard();
