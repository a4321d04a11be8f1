#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/report/PreparedReport.h"

// The prepared pages in Qt's terms, shared by this folder's measuring and
// drawing code (the module never sees it). Pages are laid out in layout
// dots of 1/1200 inch whatever the device: fonts are sized in them, so a
// text breaks into the same lines in the preview, the PDF and on paper.

constexpr double kLayoutDotsPerMillimetre = 1200 / 25.4;

// Made once per distinct font (and thread), sized in layout dots.
const QFont& LayoutFont(const PreparedFont& font);
// A platform colour (0x00BBGGRR); system colours and clNone give `fallback`.
QColor ReportColor(TColor color, const QColor& fallback);
// Qt's alignment and word wrap flags of a text's alignment.
int TextFlags(THAlign align, TVAlign vAlign);

inline QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
