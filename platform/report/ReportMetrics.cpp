#include "platform/report/ReportMetrics.h"

#include <QFontMetricsF>

#include "platform/report/ReportQt.h"

namespace ReportMetrics {

namespace {

QRectF bounds(std::string_view text, const PreparedFont& font, double width, int flags) {
    const QFontMetricsF metrics(LayoutFont(font));
    const QString shown = ToQString(std::string(text));
    return metrics.boundingRect(QRectF(0, 0, width * kLayoutDotsPerMillimetre, 1e9), flags, shown);
}

}  // namespace

double TextWidth(std::string_view text, const PreparedFont& font) {
    return bounds(text, font, 1e6, Qt::AlignLeft).width() / kLayoutDotsPerMillimetre + 2 * kPaddingX;
}

double TextHeight(std::string_view text, const PreparedFont& font, double width, THAlign align) {
    const double inner = std::max(0.0, width - 2 * kPaddingX);
    return bounds(text, font, inner, TextFlags(align, TVAlign::vaTop)).height() / kLayoutDotsPerMillimetre +
           2 * kPaddingY;
}

double LineHeight(const PreparedFont& font) {
    return QFontMetricsF(LayoutFont(font)).height() / kLayoutDotsPerMillimetre + 2 * kPaddingY;
}

}  // namespace ReportMetrics
