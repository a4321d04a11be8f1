#pragma once

#include <string_view>

// Text measures without a font engine: a character is taken as 0.55 of
// the font's size and a line as 1.2 of it, which fits proportional fonts
// such as Arial on average. Sizes in points, lengths in millimetres.
namespace ReportMetrics {

constexpr double kMillimetresPerPoint = 25.4 / 72;
constexpr double kPadding = 1;  // the inner margin of a text on both sides together

double LineHeight(double pointSize);
double TextWidth(std::string_view text, double pointSize);
// How many characters fit into `width`; at least one.
int CharactersPerLine(double width, double pointSize);

}  // namespace ReportMetrics
