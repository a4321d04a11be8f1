#pragma once

#include <QImage>
#include <filesystem>
#include <string>

class QWidget;

// Grabs the widget as it paints, with its children, into
// <build folder>/screenshots/<name>.png for people to look at, and returns
// the image.
QImage GrabToPng(QWidget& widget, const std::string& name);
std::filesystem::path ScreenshotPath(const std::string& name);
// True when every pixel has the same colour: nothing was painted.
bool IsBlank(const QImage& image);
