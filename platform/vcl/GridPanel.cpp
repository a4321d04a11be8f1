/*
 * Places controls in a grid whose columns and rows have fixed or proportional sizes. AlignControls
 * takes each control item, gets the area of its cell from CellRect and sets the control's bounds
 * to it. The sizes are worked out afresh from the panel's current width and height each time, so
 * no cached layout has to be kept up to date.
 */
#include "platform/vcl/GridPanel.h"

#include <cmath>

#include "platform/vcl/ClassRegistration.h"

namespace {

// The pixel sizes of columns or rows sharing `extent`.
template <class Items>
std::vector<int> cellSizes(const Items& items, int extent) {
    // An extent of 300 with items of 100 absolute, 50 percent and 25 percent leaves 200 pixels for
    // 75 shares, giving 100, 133 and 67. Shares count relative to their sum, which need not be
    // 100. Each size is rounded on its own, so the total can be slightly off the extent.
    double absolute = 0;
    double shares = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const TCellItem* item = items.Items(i);
        if (item->SizeStyle() == TSizeStyle::ssAbsolute) absolute += item->Value();
        else shares += item->Value();
    }
    // Absolute sizes larger than the extent are not shrunk; the shares then get 0.
    const double rest = std::max(0.0, extent - absolute);
    std::vector<int> sizes;
    for (int i = 0; i < items.Count(); ++i) {
        const TCellItem* item = items.Items(i);
        const double size = item->SizeStyle() == TSizeStyle::ssAbsolute ? item->Value()
                            : shares > 0                                ? rest * item->Value() / shares
                                                                        : 0;
        sizes.push_back(static_cast<int>(std::lround(size)));
    }
    return sizes;
}

// Sizes 100, 133 and 67 with `first` 1 and `count` 2 give start 100 and length 200. Cells beyond
// the last add nothing, so too long a span ends at the last cell.
void span(const std::vector<int>& sizes, int first, int count, int& start, int& length) {
    start = length = 0;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        if (i < first) start += sizes[static_cast<std::size_t>(i)];
        else if (i < first + count) length += sizes[static_cast<std::size_t>(i)];
    }
}

}  // namespace

TControlItem::TControlItem(TCollection& collection) : TCollectionItem(collection) {}

// The panel asks to be told when the control is destroyed, so that Notification can clear control_
// before it dangles. The cast requires the item to live in a TControlCollection.
void TControlItem::SetControl(TControl* control) {
    control_ = control;
    if (control) static_cast<TControlCollection&>(Collection()).Panel().FreeNotification(control);
}

TGridPanel::TGridPanel(TComponent* owner) : TPanel(owner), controls_(*this) {}

void TGridPanel::CellRect(int column, int row, int columnSpan, int rowSpan, int& left, int& top, int& width,
                          int& height) const {
    span(cellSizes(columns_, Width()), column, columnSpan, left, width);
    span(cellSizes(rows_, Height()), row, rowSpan, top, height);
}

void TGridPanel::AlignControls() {
    // During reading, the columns, rows and control references may still be incomplete.
    if (Loading()) return;
    for (int i = 0; i < controls_.Count(); ++i) {
        const TControlItem* item = controls_.Items(i);
        if (!item->control_) continue;
        int left, top, width, height;
        CellRect(item->column_, item->row_, item->columnSpan_, item->rowSpan_, left, top, width, height);
        item->control_->SetBounds(left, top, width, height);
    }
}

void TGridPanel::Notification(TComponent* component, TOperation operation) {
    TPanel::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Goes on after a match, as several items may hold the same control.
    for (int i = 0; i < controls_.Count(); ++i)
        if (controls_.Items(i)->control_ == component) controls_.Items(i)->control_ = nullptr;
}

void RegisterGridPanelClasses(ClassRegistry& registry) {
    ClassInfo& cell = registry.Register<TCellItem>("TCellItem");
    cell.Property("Value", &TCellItem::SetValue);
    EnumProperty(cell, "SizeStyle", &TCellItem::SetSizeStyle,
                 EnumNames<TSizeStyle>{{"ssAbsolute", TSizeStyle::ssAbsolute},
                                       {"ssPercent", TSizeStyle::ssPercent}, {"ssAuto", TSizeStyle::ssAuto}});
    registry.Register<TColumnItem, TCellItem>("TColumnItem");
    registry.Register<TRowItem, TCellItem>("TRowItem");
    registry.Register<TControlItem>("TControlItem")
        .Reference("Control", &TControlItem::SetControl)
        .Property("Column", &TControlItem::SetColumn)
        .Property("Row", &TControlItem::SetRow)
        .Property("ColumnSpan", &TControlItem::SetColumnSpan)
        .Property("RowSpan", &TControlItem::SetRowSpan);
    ClassInfo& grid = registry.Register<TGridPanel, TPanel>("TGridPanel");
    CollectionProperty(grid, "ColumnCollection", &TGridPanel::ColumnCollection);
    CollectionProperty(grid, "RowCollection", &TGridPanel::RowCollection);
    CollectionProperty(grid, "ControlCollection", &TGridPanel::ControlCollection);
    grid.Ignored("ExpandStyle");
}
