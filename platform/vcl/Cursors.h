#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Cursor numbers: the built-in shapes are zero and below; the screen's
// custom slots (Screen()->Cursors(5)) are positive.
using TCursor = int;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// The cursor's identifier ("crHourGlass"); false when the name is none.
bool IdentToCursor(std::string_view name, TCursor& cursor);

// A loaded cursor image; 0 is no cursor.
using HCURSOR = std::uint32_t;

// The cursor resource of that name ("AYUDA" finds "AYUDA.cur" or
// "AYUDA.ani"), the same handle for every load of one name; 0 when the
// resources hold no cursor of that name (a bitmap of that name is no cursor).
HCURSOR LoadCursor(const std::string& name);
// The resource name a handle was loaded from, empty for 0 or an unknown one.
std::string CursorResourceName(HCURSOR cursor);
