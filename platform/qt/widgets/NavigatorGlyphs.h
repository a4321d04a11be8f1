#pragma once

#include <QColor>
#include <QIcon>

enum class TNavigateBtn;

// The picture of a data navigator's button, painted in `ink` on a clear
// square: bars and triangles for the moves, a plus and a minus for insert
// and delete, a raised triangle for edit, a check mark for post, a cross
// for cancel and a turning arrow for refresh. Qt greys it out when the
// button is disabled.
QIcon NavigatorGlyph(TNavigateBtn button, const QColor& ink);

// The side of the square the glyphs are painted in, in pixels.
inline constexpr int kNavigatorGlyphSide = 16;
