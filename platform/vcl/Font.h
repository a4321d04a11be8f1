#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/vcl/Color.h"

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = std::set<TFontStyle>;

// A control's font. `Height` is in pixels (negative: the character height
// without internal leading, as resources write it); `Size` is in points at
// 96 pixels per inch, so Height -11 is Size 8.
class TFont : public TPersistent {
public:
    static constexpr int PixelsPerInch = 96;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    const TFontStyles& Style() const { return style_; }
    void SetStyle(const TFontStyles& style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Copies every attribute, then tells the owner once.
    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

    // Told after every change; the owning control re-lays and tells its view.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void changed();

    std::string name_ = "Tahoma";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    std::function<void()> onChange_;
};
