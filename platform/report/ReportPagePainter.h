#pragma once

#include <memory>

#include "platform/report/PreparedReport.h"

class QPagedPaintDevice;
class QPainter;

// Draws prepared pages with Qt's painter: the one drawing behind the
// preview, the PDF export and printing. Fills first, then texts (wrapped
// and clipped inside their boxes), frames, lines and pictures. For the
// platform's Qt code; the module never draws.
class ReportPagePainter {
public:
    ReportPagePainter();
    ~ReportPagePainter();

    // Draws the page with its top-left corner at the painter's origin, at
    // `dotsPerMillimetre` device pixels per millimetre.
    void Draw(QPainter& painter, const PreparedPage& page, double dotsPerMillimetre);
    // Every page of the report on a paged device (a PDF file, a printer),
    // each page on paper of its own size, without margins. False when the
    // device could not be opened (a file that cannot be written).
    bool DrawPages(QPagedPaintDevice& device, const PreparedReport& report);

private:
    struct Pictures;
    std::unique_ptr<Pictures> pictures_;
};
