/*
 * Holds a font's attributes and calls the owner's handler only when a value really changes, with
 * point sizes converted to and from the stored pixel height.
 */
#include "platform/vcl/Font.h"

#include <cmath>

void TFont::SetName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    changed();
}

void TFont::SetHeight(int height) {
    if (height == height_) return;
    height_ = height;
    changed();
}

int TFont::Size() const {
    // The default height of -11 gives 11 * 72 / 96 = 8.25, rounded to 8.
    return static_cast<int>(std::lround(-height_ * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int points) {
    // Only the height is stored. Size 8 gives 8 * 96 / 72 = 10.67, rounded to 11 and negated to
    // -11.
    SetHeight(-static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch) / 72.0)));
}

void TFont::SetStyle(const TFontStyles& style) {
    if (style == style_) return;
    style_ = style;
    changed();
}

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

void TFont::Assign(const TFont& other) {
    if (*this == other) return;
    name_ = other.name_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    changed();
}

bool TFont::operator==(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ && color_ == other.color_;
}

void TFont::changed() {
    if (onChange_) onChange_();
}
