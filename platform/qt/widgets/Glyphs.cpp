/*
 * Decodes the bytes of platform bitmaps into Qt pixmaps and icons, cutting strips into single
 * images. Decoding goes through imageOf and each finished image through withTransparentCorner;
 * empty or undecodable data ends in a null pixmap or icon.
 */
#include "platform/qt/widgets/Glyphs.h"

#include <QBitmap>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Image.h"

namespace {

QPixmap withTransparentCorner(const QImage& image) {
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    // An image with an alpha channel keeps its own transparency; the corner colour counts just for
    // images without one.
    if (!image.hasAlphaChannel())
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    return pixmap;
}

QImage imageOf(const std::string& bytes) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return image;
}

}  // namespace

QPixmap PixmapOf(const TBitmap& bitmap) {
    return bitmap.Empty() ? QPixmap() : withTransparentCorner(imageOf(bitmap.Bytes()));
}

QIcon GlyphIcon(const TBitmap& glyph, int numGlyphs) {
    if (glyph.Empty()) return {};
    const QImage strip = imageOf(glyph.Bytes());
    if (strip.isNull()) return {};
    // At least 1, so the division below cannot be by zero. A strip 32 wide with 2 glyphs gives
    // images 16 wide, the disabled one cut at x 16. Images after the second are not used.
    const int count = std::max(1, numGlyphs);
    const int width = strip.width() / count;
    QIcon icon(withTransparentCorner(strip.copy(0, 0, width, strip.height())));
    if (count > 1) icon.addPixmap(withTransparentCorner(strip.copy(width, 0, width, strip.height())), QIcon::Disabled);
    return icon;
}

QIcon ImageListIcon(const TImageList* images, int index) {
    if (!images || index < 0) return {};
    if (index < images->Count()) return QIcon(PixmapOf(images->Images(index)));
    if (images->ResourceData().empty()) return {};
    // The resource's strip: the images of the list's width side by side.
    const QImage strip = imageOf(images->ResourceData());
    // A list width of 0 or less gives no images instead of a division by zero. A strip 64 wide in
    // a list of width 16 holds indexes 0 to 3, and index 2 is cut at x 32.
    const int across = images->Width() > 0 ? strip.width() / images->Width() : 0;
    if (strip.isNull() || index >= across) return {};
    return QIcon(withTransparentCorner(strip.copy(index * images->Width(), 0, images->Width(), images->Height())));
}
