/*
 * Converts fonts, colours and alignments of prepared pages into Qt's, for the code that measures
 * text and the code that draws it. Fonts come from a cache per thread; colours and flags are
 * computed anew on each call.
 */
#include "platform/report/ReportQt.h"

#include <QStringList>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/report/ReportFonts.h"
#include "platform/report/ReportGui.h"

namespace {

QFont makeLayoutFont(const PreparedFont& font) {
    QStringList families;
    for (const std::string& family : InstalledFontFamilies(font.name)) families << ToQString(family);
    QFont made;
    made.setFamilies(families);
    // A point is 1/72 inch, so 10 points are 10 * 1200 / 72 = 166.7, rounded to 167 dots. Qt
    // refuses a pixel size below 1, hence the max.
    made.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 25.4 / 72 * kLayoutDotsPerMillimetre))));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    // Positions at full precision, so widths do not depend on the device's pixels.
    made.setHintingPreference(QFont::PreferNoHinting);
    return made;
}

}  // namespace

const QFont& LayoutFont(const PreparedFont& font) {
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    // A map keeps its elements in place, so references given out earlier stay valid as fonts are
    // added. The colour is not in the key: QFont has none, and the painter sets it through its
    // pen.
    thread_local std::map<Key, QFont> fonts;
    const Key key{font.name, font.size, font.bold, font.italic, font.underline};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        EnsureReportGui();
        found = fonts.emplace(key, makeLayoutFont(font)).first;
    }
    return found->second;
}

QColor ReportColor(TColor color, const QColor& fallback) {
    if (color == clNone || color == clDefault || color < 0) return fallback;
    const auto value = static_cast<std::uint32_t>(color);
    // 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

int TextFlags(THAlign align, TVAlign vAlign) {
    int flags = Qt::TextWordWrap;
    switch (align) {
        case THAlign::haRight: flags |= Qt::AlignRight; break;
        case THAlign::haCenter: flags |= Qt::AlignHCenter; break;
        case THAlign::haBlock: flags |= Qt::AlignJustify; break;
        default: flags |= Qt::AlignLeft; break;
    }
    switch (vAlign) {
        case TVAlign::vaCenter: flags |= Qt::AlignVCenter; break;
        case TVAlign::vaBottom: flags |= Qt::AlignBottom; break;
        default: flags |= Qt::AlignTop; break;
    }
    return flags;
}
