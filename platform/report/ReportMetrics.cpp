/*
 * Estimates text sizes in millimetres from the point size and the number of code points alone.
 */
#include "platform/report/ReportMetrics.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace ReportMetrics {

namespace {
double characterWidth(double pointSize) { return pointSize * kMillimetresPerPoint * 0.55; }
}  // namespace

double LineHeight(double pointSize) { return pointSize * kMillimetresPerPoint * 1.2; }

double TextWidth(std::string_view text, double pointSize) {
    return CodePointLength(text) * characterWidth(pointSize) + kPadding;
}

int CharactersPerLine(double width, double pointSize) {
    // The cast drops the fraction: at 10 points, width 50 gives 49 / 1.94, so 25.
    return std::max(1, static_cast<int>((width - kPadding) / characterWidth(pointSize)));
}

}  // namespace ReportMetrics
