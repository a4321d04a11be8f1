#pragma once

#include <iosfwd>

// Prints the state of every form and data module: the control tree with
// names, classes, captions or texts, visibility and enablement (with the
// visible buttons of navigators and the given columns of grids), the menus,
// the non-visual components, and the rows of open datasets shown in grids
// (marking read-only ones).
void DumpScreen(std::ostream& out);
