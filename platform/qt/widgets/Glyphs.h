#pragma once

#include <QIcon>
#include <QPixmap>

class TBitmap;
class TImageList;

// The platform's bitmaps as Qt draws them. A glyph strip holds NumGlyphs
// images side by side (normal, disabled, pressed, down); its lower-left
// pixel's colour is transparent, as on the original platform.
QPixmap PixmapOf(const TBitmap& bitmap);
QIcon GlyphIcon(const TBitmap& glyph, int numGlyphs);
// The image of that index of an image list (its strip or its added
// images); a null icon when there is none.
QIcon ImageListIcon(const TImageList* images, int index);
