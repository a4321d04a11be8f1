/*
 * Converts between platform colours, which keep red in the lowest byte, and Qt colours.
 */
#include "platform/qt/QtColors.h"

#include <QApplication>
#include <QPalette>

namespace {

// Several system colours share a role, so the mapping cannot be reversed.
QPalette::ColorRole roleOf(TColor color) {
    switch (color) {
        case clWindow: return QPalette::Base;
        case clWindowText: return QPalette::Text;
        case clMenuText:
        case clBtnText:
        case clCaptionText: return QPalette::ButtonText;
        case clHighlight:
        case clMenuHighlight:
        case clHotLight: return QPalette::Highlight;
        case clHighlightText: return QPalette::HighlightedText;
        case clBtnShadow: return QPalette::Mid;
        case cl3DDkShadow:
        case clWindowFrame: return QPalette::Shadow;
        case clBtnHighlight: return QPalette::Light;
        case cl3DLight: return QPalette::Midlight;
        case clInfoText: return QPalette::ToolTipText;
        case clInfoBk: return QPalette::ToolTipBase;
        case clGrayText: return QPalette::PlaceholderText;
        case clAppWorkSpace:
        case clBackground: return QPalette::Dark;
        default: return QPalette::Button;  // faces: buttons, menus, bars, scroll bars
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    if (color == clNone || color == clDefault) return {};
    // The top bit marks a system colour, whose value is looked up in the palette at each call.
    if (static_cast<std::uint32_t>(color) & 0x80000000u) return QApplication::palette().color(roleOf(color));
    // Red comes from the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor ToTColor(const QColor& color) {
    // Alpha is dropped, and the result is a plain colour even when the Qt colour came from a
    // system one.
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}
