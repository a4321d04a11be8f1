#pragma once

#include "platform/qt/widgets/ControlWidget.h"

class GridModel;
class QTableView;
class QToolButton;
class TDBGrid;

// A data grid as a table view over its model. Keys go to the grid (its
// editor, Tab and the arrows move as the grid says); a click on a cell
// moves the dataset's cursor to its row and selects its column; the view's
// current cell follows the grid's. The current cell of a column with an
// ellipsis button shows it while the cell can be edited; its click is the
// grid's EditButtonClick. With dgColumnResize a person sizes a column by
// its title's edge, and the column takes the width.
class GridWidget : public ControlWidget {
public:
    explicit GridWidget(TDBGrid& grid);
    ~GridWidget() override;

    void RowChanged(TControl& control, int row) override;

protected:
    void Show(ViewChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDBGrid& grid() const;
    QTableView* table() const;
    void showColumns();
    void showCurrentCell();
    void choose(const QModelIndex& index);
    void showEllipsis();
    void clickEllipsis();
    void followScroll();
    void takeColumnWidth(int modelColumn, int oldWidth, int width);

    GridModel* model_;
    QToolButton* ellipsis_;
    bool followingScroll_ = false;
    bool showingColumns_ = false;
};
