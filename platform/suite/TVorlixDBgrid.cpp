#include "platform/suite/TVorlixDBgrid.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/PropertyKinds.h"

namespace {

constexpr std::string_view kUnknownColour = "Unknown grid colour";

}  // namespace

void TVorlixDBgrid::setColour(TColor& slot, TColor color) {
    slot = color;
    Changed(ViewChange::Cells);
}

void TVorlixDBgrid::SetColorFilaA(TColor color) { setColour(colorFilaA_, color); }
void TVorlixDBgrid::SetColorFilaB(TColor color) { setColour(colorFilaB_, color); }
void TVorlixDBgrid::SetColorFoco(TColor color) { setColour(colorFoco_, color); }

void TVorlixDBgrid::EstablecerColores(bool off, char which, const Variant& value) {
    switch (UpCase(which)) {
        case 'F': colorFoco_ = value.AsInteger(); break;
        case 'A': colorFilaA_ = value.AsInteger(); break;
        case 'B': colorFilaB_ = value.AsInteger(); break;
        case 'G':
            if (!off) {
                colorFilaA_ = DefaultColorFilaA;
                colorFilaB_ = DefaultColorFilaB;
                colorFoco_ = DefaultColorFoco;
            }
            break;
        default: throw EInvalidOperation(std::string(kUnknownColour) + " '" + which + "'");
    }
    coloursOn_ = UpCase(which) != 'G' || !off;
    Changed(ViewChange::Cells);
}

// The order of the tests is the precedence: focused cell, then the column's own colour, then the
// alternating row colour. Row 0 gets colour A and row 1 colour B.
TColor TVorlixDBgrid::CellColor(int row, int column) const {
    if (!coloursOn_) return TDBGrid::CellColor(row, column);
    if (row == CurrentRow() && column == SelectedIndex()) return colorFoco_;
    const TColumn* item = Columns().Items(column);
    if (item->ColorAssigned()) return item->Color();
    return row % 2 == 0 ? colorFilaA_ : colorFilaB_;
}

VORLIX_REGISTER_CLASSES(SuiteGrid) {
    ClassInfo& grid = registry.Register<TVorlixDBgrid, TDBGrid>("TVorlixDBgrid");
    ColorProperty(grid, "ColorFilaA", &TVorlixDBgrid::SetColorFilaA);
    ColorProperty(grid, "ColorFilaB", &TVorlixDBgrid::SetColorFilaB);
    ColorProperty(grid, "ColorFoco", &TVorlixDBgrid::SetColorFoco);
}
