#pragma once

#include <QAbstractTableModel>
#include <vector>

class TDBGrid;

// A data grid's rows and columns as a table model. The view asks for the
// cells it paints and the model reads just those from the grid, so a table
// of 100,000 rows never reads them all. The columns are the grid's visible
// ones, with their titles, widths and colours; the selected cell of the
// current row shows the grid's editor text while it edits.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(TDBGrid& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid's column of a model column, and back (-1 for a hidden one).
    int GridColumn(int modelColumn) const;
    int ModelColumn(int gridColumn) const;

    // The grid said what changed.
    void ColumnsChanged();
    void CellsChanged();
    void RowChanged(int row);

private:
    TDBGrid& grid_;
    std::vector<int> visible_;  // grid columns shown, in order
    int rows_ = 0;
};
