/*
 * Shows an image control's picture in a label: a Glyph change reads the bitmap, stretching and
 * centring together, and other changes go to the base.
 */
#include "platform/qt/widgets/ImageWidget.h"

#include <QLabel>

#include "platform/dbctrls/DBImage.h"
#include "platform/qt/widgets/Glyphs.h"
#include "platform/vcl/Image.h"

template <class Image>
ImageWidget<Image>::ImageWidget(Image& image) : ControlWidget(image, new QLabel) {}

template <class Image>
void ImageWidget<Image>::Show(ViewChange change) {
    if (change != ViewChange::Glyph) {
        ControlWidget::Show(change);
        return;
    }
    auto& image = static_cast<Image&>(Control());
    auto* label = static_cast<QLabel*>(Widget());
    label->setPixmap(PixmapOf(image.Picture().Bitmap()));
    label->setScaledContents(image.Stretch());
    label->setAlignment(image.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

// The template's bodies are in this source file, so each image class used with it needs a line
// here; otherwise its constructor is not found when linking.
template class ImageWidget<TImage>;
template class ImageWidget<TDBImage>;
