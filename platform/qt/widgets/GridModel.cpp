/*
 * Serves a grid's rows and visible columns to a Qt view, reading each cell from the grid when the
 * view asks. Just the row count and the list of shown columns are cached, and the view's questions
 * about size are answered from them. ColumnsChanged and CellsChanged compare this cache with the
 * grid: a new shape resets the model, the same shape merely announces new data.
 */
#include "platform/qt/widgets/GridModel.h"

#include <QColor>

#include "platform/dbctrls/DBGrid.h"
#include "platform/qt/QtColors.h"

GridModel::GridModel(TDBGrid& grid) : grid_(grid) {
    ColumnsChanged();
}

// A cell has no children, so a valid parent has no rows; Qt expects this of a flat table.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // The grid may have lost rows that the cached count still includes, so the row is checked
    // against the grid itself.
    if (!index.isValid() || index.row() >= grid_.RowCount()) return {};
    const int column = visible_[static_cast<std::size_t>(index.column())];
    const bool editing = index.row() == grid_.CurrentRow() && column == grid_.SelectedIndex() && grid_.EditorMode();
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(editing ? grid_.EditorText() : grid_.CellText(index.row(), column));
        case Qt::BackgroundRole: return ToQColor(grid_.CellColor(index.row(), column));
        case Qt::ForegroundRole:
            // An empty QVariant leaves the text colour to the view.
            return grid_.CellColor(index.row(), column) == clHighlight ? ToQColor(clHighlightText) : QVariant();
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section == grid_.CurrentRow() ? QStringLiteral("▶") : QString();
    if (section < 0 || section >= columnCount()) return {};
    return QString::fromStdString(grid_.Columns().Items(visible_[static_cast<std::size_t>(section)])->Title().Caption());
}

int GridModel::GridColumn(int modelColumn) const {
    return modelColumn >= 0 && modelColumn < columnCount() ? visible_[static_cast<std::size_t>(modelColumn)] : -1;
}

// With grid columns 0 and 2 shown, grid column 2 is model column 1, and the hidden grid column 1
// gives -1.
int GridModel::ModelColumn(int gridColumn) const {
    for (std::size_t i = 0; i < visible_.size(); ++i)
        if (visible_[i] == gridColumn) return static_cast<int>(i);
    return -1;
}

void GridModel::ColumnsChanged() {
    std::vector<int> visible;
    for (int i = 0; i < grid_.Columns().Count(); ++i)
        if (grid_.Columns().Items(i)->Visible()) visible.push_back(i);
    // The same columns with new settings (a width, a colour) keep the view's
    // sections, so a column a person is sizing stays in their hands.
    if (visible == visible_ && grid_.RowCount() == rows_) {
        if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        CellsChanged();
        return;
    }
    // The cached values change only between these two calls, because a view must not see a new
    // shape without being told.
    beginResetModel();
    visible_ = std::move(visible);
    rows_ = grid_.RowCount();
    endResetModel();
}

void GridModel::CellsChanged() {
    if (grid_.RowCount() != rows_) {
        beginResetModel();
        rows_ = grid_.RowCount();
        endResetModel();
        return;
    }
    if (rows_ > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    // The marker of the current row is drawn in the row headers, so they are announced along with
    // the cells.
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, rows_ - 1));
}

void GridModel::RowChanged(int row) {
    if (row < 0 || row >= rows_ || columnCount() == 0) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}
