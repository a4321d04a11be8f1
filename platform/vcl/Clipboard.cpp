/*
 * Keeps one clipboard for the process, where each store first clears both the text and the
 * picture.
 */
#include "platform/vcl/Clipboard.h"

void TClipboard::SetAsText(const std::string& text) {
    Clear();
    text_ = text;
    // A separate flag lets an empty text count as text.
    hasText_ = true;
}

void TClipboard::Assign(const TBitmap& picture) {
    Clear();
    picture_.Assign(picture);
}

void TClipboard::Clear() {
    text_.clear();
    hasText_ = false;
    picture_.Clear();
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
