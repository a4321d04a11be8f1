#pragma once

#include <QColor>

#include "platform/vcl/Color.h"

// A platform colour as Qt paints it: a plain colour by its red, green and
// blue bytes; a system colour by the matching role of the application's
// palette. clNone and clDefault give an invalid colour (paint nothing, or
// the widget's own).
QColor ToQColor(TColor color);
// A plain platform colour (0x00BBGGRR) of a Qt colour.
TColor ToTColor(const QColor& color);
