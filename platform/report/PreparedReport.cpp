/*
 * Copies a font's properties into a prepared report's own form and reads the text back out of
 * prepared pages. Lines lays one page out as rows of characters, while Texts and TextsOf collect
 * text objects across the pages in page order.
 */
#include "platform/report/PreparedReport.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr double kMillimetresPerColumn = 2;  // one character of a text line

// Keeps a text of several lines within one entry of Lines.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

PreparedFont PreparedFontOf(const TFont& font) {
    PreparedFont made;
    made.name = font.Name();
    made.size = font.Size();
    made.bold = font.Style().count(TFontStyle::fsBold) > 0;
    made.italic = font.Style().count(TFontStyle::fsItalic) > 0;
    made.underline = font.Style().count(TFontStyle::fsUnderline) > 0;
    made.color = font.Color();
    return made;
}

std::vector<std::string> PreparedPage::Lines() const {
    // Texts by their top (to a tenth of a millimetre), then by their left edge.
    std::map<long, std::vector<const PreparedObject*>> rows;
    for (const PreparedObject& object : objects)
        if (object.kind == PreparedObject::Kind::Text && !object.text.empty())
            rows[std::lround(object.top * 10)].push_back(&object);
    std::vector<std::string> lines;
    for (auto& [top, texts] : rows) {
        // Stable, so texts with the same left edge keep their order on the page.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const PreparedObject* a, const PreparedObject* b) { return a->left < b->left; });
        std::string line;
        for (const PreparedObject* text : texts) {
            const auto column = static_cast<int>(std::lround(text->left / kMillimetresPerColumn));
            const int length = CodePointLength(line);
            // Pads up to the text's column: a left edge of 40 mm means column 20, so a line of 12
            // characters gets 8 spaces. A line already past the column gets one space, to keep the
            // texts apart. The length is in code points, because bytes would count accented
            // letters twice.
            line += std::string(static_cast<std::size_t>(std::max(column - length, line.empty() ? 0 : 1)), ' ');
            line += oneLine(text->text);
        }
        lines.push_back(line);
    }
    return lines;
}

// The pointers lead into `pages` and hold only while the report lives and its pages and objects
// stay unchanged.
std::vector<const PreparedObject*> PreparedReport::Texts() const {
    std::vector<const PreparedObject*> texts;
    for (const PreparedPage& page : pages)
        for (const PreparedObject& object : page.objects)
            if (object.kind == PreparedObject::Kind::Text) texts.push_back(&object);
    return texts;
}

std::vector<std::string> PreparedReport::TextsOf(const std::string& source) const {
    std::vector<std::string> texts;
    for (const PreparedObject* object : Texts())
        if (object->source == source) texts.push_back(object->text);
    return texts;
}
