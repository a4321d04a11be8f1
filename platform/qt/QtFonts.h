#pragma once

#include <QFont>

class TFont;

// The Qt font of a platform font: the free faces of the same metrics that
// stand for the resource's face (the table of ReportFonts.h, shared with
// the reports), the pixel size of its height and its styles.
QFont ToQFont(const TFont& font);
