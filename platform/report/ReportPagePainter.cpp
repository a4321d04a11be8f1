/*
 * Turns prepared pages, measured in millimetres, into QPainter calls. DrawPages sets the paper of
 * each page and hands the page to Draw, which scales the painter from layout dots to device
 * pixels, so the drawing helpers work in layout dots alone and know nothing of the device. The
 * helpers hold no state; what lasts between calls is the cache of decoded pictures, which lives as
 * long as the painter object.
 */
#include "platform/report/ReportPagePainter.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <unordered_map>

#include "platform/report/ReportMetrics.h"
#include "platform/report/ReportQt.h"

// Decoded pictures by their file bytes: a logo on every page is decoded once
// and, in a PDF, written once.
struct ReportPagePainter::Pictures {
    const QImage& Of(const std::string& bytes) {
        // A picture that cannot be decoded is kept as a null image, so it is not tried again on
        // the next page; Draw skips it. The reference returned stays valid while other pictures
        // are added, as an unordered_map does not move its elements.
        auto found = images.find(bytes);
        if (found == images.end())
            found = images.emplace(bytes, QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                           static_cast<int>(bytes.size())))
                        .first;
        return found->second;
    }
    std::unordered_map<std::string, QImage> images;
};

namespace {

constexpr double k = kLayoutDotsPerMillimetre;

QRectF boxOf(const PreparedObject& object) {
    return {object.left * k, object.top * k, object.width * k, object.height * k};
}

QPageLayout pageLayout(const PreparedPage& page) {
    const QPageLayout::Orientation orientation =
        page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    // QPageSize takes the upright size and the orientation turns it: a page of 297 x 210 mm
    // becomes 210 x 297 with Landscape. Passing the wide size with Landscape would turn it twice.
    const QSizeF portrait(std::min(page.width, page.height), std::max(page.width, page.height));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), orientation, QMarginsF());
}

QPen linePen(const QColor& color, double widthMillimetres) {
    QPen pen(color, widthMillimetres * k);
    // Flat ends stop exactly at the corners of the box; Qt's default square cap would run half a
    // pen width past them.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawFill(QPainter& painter, const PreparedObject& object) {
    if (object.fill == clNone) return;
    painter.fillRect(boxOf(object), ReportColor(object.fill, Qt::white));
}

void drawText(QPainter& painter, const PreparedObject& object) {
    if (object.text.empty()) return;
    const QRectF inner = boxOf(object).adjusted(ReportMetrics::kPaddingX * k, ReportMetrics::kPaddingY * k,
                                                -ReportMetrics::kPaddingX * k, -ReportMetrics::kPaddingY * k);
    painter.setFont(LayoutFont(object.font));
    painter.setPen(ReportColor(object.font.color, Qt::black));
    // Without Qt::TextDontClip a text larger than its box is clipped to it.
    painter.drawText(inner, TextFlags(object.align, object.vAlign), ToQString(object.text));
}

void drawFrame(QPainter& painter, const PreparedObject& object) {
    if (object.frame.empty()) return;
    painter.setPen(linePen(Qt::black, object.frameWidth));
    const QRectF box = boxOf(object);
    if (object.frame.count(TFrameLine::ftTop)) painter.drawLine(box.topLeft(), box.topRight());
    if (object.frame.count(TFrameLine::ftBottom)) painter.drawLine(box.bottomLeft(), box.bottomRight());
    if (object.frame.count(TFrameLine::ftLeft)) painter.drawLine(box.topLeft(), box.bottomLeft());
    if (object.frame.count(TFrameLine::ftRight)) painter.drawLine(box.topRight(), box.bottomRight());
}

void drawLine(QPainter& painter, const PreparedObject& object) {
    painter.setPen(linePen(Qt::black, object.frameWidth));
    const QRectF box = boxOf(object);
    painter.drawLine(box.topLeft(), box.topRight());
}

// The picture's place in its box, as its scaling says; its own size is taken at 96 pixels an inch.
QRectF pictureBox(const QRectF& box, const QImage& image, const TPictureScaling& scaling) {
    // One pixel is 25.4 / 96 mm, which is 12.5 layout dots: a picture 96 pixels wide takes 1200
    // dots, one inch, unless it is stretched.
    QSizeF size = QSizeF(image.size()) * (25.4 / 96 * k);
    if (scaling.stretched) size = scaling.keepAspectRatio ? size.scaled(box.size(), Qt::KeepAspectRatio) : box.size();
    if (!scaling.center) return {box.topLeft(), size};
    return {box.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

}  // namespace

ReportPagePainter::ReportPagePainter() : pictures_(std::make_unique<Pictures>()) {}

// Defined here because unique_ptr needs the whole Pictures type to delete it, and the header only
// declares it.
ReportPagePainter::~ReportPagePainter() = default;

void ReportPagePainter::Draw(QPainter& painter, const PreparedPage& page, double dotsPerMillimetre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // On a 96 dpi device this is 3.78 / 47.24 = 0.08, so 1200 layout dots become 96 pixels. The
    // save and restore around it keep the scale from piling up when DrawPages draws the next page
    // with the same painter.
    painter.scale(dotsPerMillimetre / k, dotsPerMillimetre / k);
    // Fills go in a pass of their own, so the fill of a later box cannot cover the text or frame
    // of an earlier one.
    for (const PreparedObject& object : page.objects)
        if (object.kind == PreparedObject::Kind::Text) drawFill(painter, object);
    for (const PreparedObject& object : page.objects) {
        switch (object.kind) {
            case PreparedObject::Kind::Text:
                drawText(painter, object);
                drawFrame(painter, object);
                break;
            case PreparedObject::Kind::Line: drawLine(painter, object); break;
            case PreparedObject::Kind::Picture: {
                const QImage& image = pictures_->Of(object.picture);
                if (!image.isNull()) painter.drawImage(pictureBox(boxOf(object), image, object.scaling), image);
                break;
            }
        }
    }
    painter.restore();
}

bool ReportPagePainter::DrawPages(QPagedPaintDevice& device, const PreparedReport& report) {
    if (report.pages.empty()) return true;
    device.setPageLayout(pageLayout(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            // A new layout holds from the next page on, so it is set before newPage; the first
            // page's is set before the painter begins.
            device.setPageLayout(pageLayout(report.pages[i]));
            device.newPage();
        }
        Draw(painter, report.pages[i], device.logicalDpiX() / 25.4);
    }
    return painter.end();
}
