#pragma once

#include <iosfwd>

// Prints the state of every form and data module: the control tree with
// names, classes, captions or texts, visibility and enablement, the menus,
// the non-visual components, and the rows of open datasets shown in grids.
void DumpScreen(std::ostream& out);
