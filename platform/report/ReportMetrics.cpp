#include "platform/report/ReportMetrics.h"

#include <QFontMetricsF>
#include <map>
#include <unordered_map>
#include <tuple>

#include "platform/report/ReportQt.h"

namespace ReportMetrics {

namespace {

// A font's measures, the height of one line as the painter lays it out,
// and the heights of the texts measured so far (reports repeat their texts:
// names of companies, accounts, concepts), by text, width and alignment.
struct Measures {
    explicit Measures(const QFont& font)
        : metrics(font), lineHeight(metrics.boundingRect(QRectF(0, 0, 1e6, 1e9), Qt::AlignLeft, "X").height()) {}
    QFontMetricsF metrics;
    double lineHeight;
    std::unordered_map<std::string, double> heights;
};

constexpr std::size_t kRememberedHeights = 100000;

Measures& measuresOf(const PreparedFont& font) {
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    thread_local std::map<Key, Measures> measures;
    // A band's texts come in runs of one font: the last one is tried first.
    thread_local std::pair<const Key, Measures>* last = nullptr;
    if (last && std::tie(font.name, font.size, font.bold, font.italic, font.underline) == last->first)
        return last->second;
    const Key key{font.name, font.size, font.bold, font.italic, font.underline};
    auto found = measures.find(key);
    if (found == measures.end()) found = measures.emplace(key, Measures(LayoutFont(font))).first;
    last = &*found;
    return found->second;
}

// The widest line's width in layout dots.
double widestLine(const QFontMetricsF& metrics, const QString& text) {
    double widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

}  // namespace

double TextWidth(std::string_view text, const PreparedFont& font) {
    const Measures& measures = measuresOf(font);
    return widestLine(measures.metrics, ToQString(std::string(text))) / kLayoutDotsPerMillimetre + 2 * kPaddingX;
}

double TextHeight(std::string_view text, const PreparedFont& font, double width, THAlign align) {
    Measures& measures = measuresOf(font);
    const double inner = std::max(0.0, width - 2 * kPaddingX) * kLayoutDotsPerMillimetre;
    // The key is made in one buffer kept for the thread: most texts are known.
    thread_local std::string key;
    key.assign(text).append(reinterpret_cast<const char*>(&inner), sizeof inner).push_back(static_cast<char>(align));
    if (auto known = measures.heights.find(key); known != measures.heights.end()) return known->second;
    const QString shown = ToQString(std::string(text));
    // A text of one line that fits needs no layout of its words.
    const bool oneLine = !shown.contains('\n') && measures.metrics.horizontalAdvance(shown) <= inner;
    const double height = oneLine ? measures.lineHeight
                                  : measures.metrics
                                        .boundingRect(QRectF(0, 0, inner, 1e9), TextFlags(align, TVAlign::vaTop), shown)
                                        .height();
    if (measures.heights.size() >= kRememberedHeights) measures.heights.clear();
    return measures.heights[key] = height / kLayoutDotsPerMillimetre + 2 * kPaddingY;
}

double LineHeight(const PreparedFont& font) {
    return measuresOf(font).lineHeight / kLayoutDotsPerMillimetre + 2 * kPaddingY;
}

}  // namespace ReportMetrics
