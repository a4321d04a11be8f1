#include "platform/qt/QtFonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/report/ReportFonts.h"
#include "platform/vcl/Font.h"

namespace {

// A positive height counts the internal leading above the characters,
// about an eighth of the cell in the faces that the resources name.
constexpr double kCharacterShareOfCell = 0.875;

int pixelSize(int height) {
    if (height < 0) return -height;
    return std::max(1, static_cast<int>(std::lround(height * kCharacterShareOfCell)));
}

}  // namespace

QFont ToQFont(const TFont& font) {
    QFont qfont;
    QStringList families;
    for (const std::string& family : InstalledFontFamilies(font.Name())) families << QString::fromStdString(family);
    qfont.setFamilies(families);
    qfont.setPixelSize(pixelSize(font.Height()));
    qfont.setBold(font.Style().contains(TFontStyle::fsBold));
    qfont.setItalic(font.Style().contains(TFontStyle::fsItalic));
    qfont.setUnderline(font.Style().contains(TFontStyle::fsUnderline));
    qfont.setStrikeOut(font.Style().contains(TFontStyle::fsStrikeOut));
    return qfont;
}
