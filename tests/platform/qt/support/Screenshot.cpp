/*
 * Saves a widget's picture as a PNG file and tells whether a picture has just one colour.
 */
#include "tests/platform/qt/support/Screenshot.h"

#include <QPixmap>
#include <QWidget>

std::filesystem::path ScreenshotPath(const std::string& name) {
    return std::filesystem::path(VORLIX_SCREENSHOT_DIR) / (name + ".png");
}

QImage GrabToPng(QWidget& widget, const std::string& name) {
    const std::filesystem::path path = ScreenshotPath(name);
    // Saving does not create folders, so the file's own parent is made first, even for a name such
    // as "grid/rows".
    std::filesystem::create_directories(path.parent_path());
    const QImage image = widget.grab().toImage();
    image.save(QString::fromStdString(path.string()), "PNG");
    return image;
}

bool IsBlank(const QImage& image) {
    // A null image has no pixel to compare with.
    if (image.isNull()) return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}
