/*
 * Draws the navigator's icons in code instead of loading images. NavigatorGlyph picks a paint
 * function from a table by the button's value and runs it on a clear pixmap, with the ink set as
 * brush and no pen. The filled shapes use that state as it is; the stroked ones first turn the
 * brush into a pen through strokeWith.
 */
#include "platform/qt/widgets/NavigatorGlyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/dbctrls/DBNavigator.h"

namespace {

// The glyphs are drawn on a 16-unit square, the shapes in its middle 10
// units, as the original buttons keep a margin around theirs.
using Painting = void (*)(QPainter&);

QPolygonF triangle(QPointF tip, QPointF baseA, QPointF baseB) {
    return QPolygonF({tip, baseA, baseB});
}

// The tip is on the left at mid-height and the base stands 6 units to its right, from y 3 to 13.
void fillTriangleLeft(QPainter& p, qreal tipX) {
    p.drawPolygon(triangle({tipX, 8}, {tipX + 6, 3}, {tipX + 6, 13}));
}

void fillTriangleRight(QPainter& p, qreal tipX) {
    p.drawPolygon(triangle({tipX, 8}, {tipX - 6, 3}, {tipX - 6, 13}));
}

void paintFirst(QPainter& p) {
    p.drawRect(QRectF(3, 3, 2, 10));
    fillTriangleLeft(p, 6);
}

void paintPrior(QPainter& p) {
    fillTriangleLeft(p, 5);
}

void paintNext(QPainter& p) {
    fillTriangleRight(p, 11);
}

// The mirror image of paintFirst about x 8: its bar at 3 to 5 lands at 11 to 13, its tip at 6 on
// 10.
void paintLast(QPainter& p) {
    fillTriangleRight(p, 10);
    p.drawRect(QRectF(11, 3, 2, 10));
}

void paintInsert(QPainter& p) {
    p.drawRect(QRectF(7, 3, 2, 10));
    p.drawRect(QRectF(3, 7, 10, 2));
}

void paintDelete(QPainter& p) {
    p.drawRect(QRectF(3, 7, 10, 2));
}

void paintEdit(QPainter& p) {
    p.drawPolygon(triangle({8, 4}, {3, 11}, {13, 11}));
}

// The pen must take the ink before the brush is cleared, since the brush is where the colour is
// kept.
void strokeWith(QPainter& p, qreal width) {
    QPen pen(p.brush().color(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

void paintPost(QPainter& p) {
    strokeWith(p, 2.2);
    p.drawPolyline(QPolygonF({{3.5, 8.5}, {6.5, 11.5}, {12.5, 4.5}}));
}

void paintCancel(QPainter& p) {
    strokeWith(p, 2.2);
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void paintRefresh(QPainter& p) {
    // Kept aside because strokeWith clears the brush, and the arrowhead is filled after it.
    const QColor ink = p.brush().color();
    strokeWith(p, 1.8);
    // Three quarters of a circle, from the top round to the right side.
    p.drawArc(QRectF(3.5, 3.5, 9, 9), 90 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(triangle({8, 1}, {8, 7}, {11.5, 4}));
}

// In the order of TNavigateBtn.
constexpr Painting kPaintings[] = {paintFirst,  paintPrior, paintNext, paintLast,   paintInsert,
                                   paintDelete, paintEdit,  paintPost, paintCancel, paintRefresh};

}  // namespace

QIcon NavigatorGlyph(TNavigateBtn button, const QColor& ink) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At a ratio of 2 the pixmap has 32 by 32 device pixels, yet the painter still works in 16
    // units.
    QPixmap pixmap(QSize(kNavigatorGlyphSide, kNavigatorGlyphSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The button's value must lie within the table, 0 to 9.
    kPaintings[static_cast<int>(button)](painter);
    painter.end();
    return QIcon(pixmap);
}
