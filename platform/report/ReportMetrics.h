#pragma once

#include <string_view>

#include "platform/report/PreparedReport.h"

// Text measures with the faces that draw the texts (ReportFonts.h), as the
// page painter lays them out. Lengths in millimetres; a text keeps an inner
// margin inside its box.
namespace ReportMetrics {

constexpr double kPaddingX = 0.5;   // left and right, each
constexpr double kPaddingY = 0.25;  // top and bottom, each

// The width of the text's widest line, with the margins.
double TextWidth(std::string_view text, const PreparedFont& font);
// The height of the text broken into lines at `width` (margins included), with the margins.
double TextHeight(std::string_view text, const PreparedFont& font, double width, THAlign align);
// One line of the font, with the margins.
double LineHeight(const PreparedFont& font);

}  // namespace ReportMetrics
