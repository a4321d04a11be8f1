/*
 * Shows a data grid in a table view and turns clicks, scrolling and column dragging into calls on
 * the grid. The grid's changes come in through Show and RowChanged; the model announces them to
 * the view, and Show then places the current cell and the ellipsis button as needed. Two flags
 * keep the directions apart: showingColumns_ stops widths set by the code from going back to the
 * grid, and followingScroll_ stops the view from jumping back to the current row while a person
 * scrolls.
 */
#include "platform/qt/widgets/GridWidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "platform/db/DataSet.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/widgets/GridModel.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/UserInput.h"

GridWidget::GridWidget(TDBGrid& grid)
    : ControlWidget(grid, new QTableView), model_(new GridModel(grid)), ellipsis_(new QToolButton) {
    QTableView* view = table();
    view->setModel(model_);
    // A view does not own its model, so the model is made its child and goes with it.
    model_->setParent(view);
    // The model supplies the grid's own cell colours and editor text, so the view's selection and
    // editors are switched off.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(TDBGrid::DefaultRowHeight);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setFixedWidth(12);
    view->horizontalHeader()->setFixedHeight(TDBGrid::DefaultRowHeight);
    view->viewport()->installEventFilter(this);
    connect(view, &QTableView::pressed, this, &GridWidget::choose);
    // As a child of the viewport the button shares the coordinates that visualRect returns.
    ellipsis_->setParent(view->viewport());
    ellipsis_->setText(QStringLiteral("…"));
    ellipsis_->setFocusPolicy(Qt::NoFocus);
    ellipsis_->hide();
    connect(ellipsis_, &QToolButton::clicked, this, &GridWidget::clickEllipsis);
    // The button is placed by pixels, so it has to be placed again each time the cells move under
    // it.
    for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &GridWidget::showEllipsis);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &GridWidget::followScroll);
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &GridWidget::takeColumnWidth);
}

// The table lives on until Qt deletes it and may still be asked to paint or
// restyle; it must not ask the grid, which is going.
GridWidget::~GridWidget() {
    // Widget() is null when Qt has already deleted the table.
    if (Widget()) table()->setModel(nullptr);
}

TDBGrid& GridWidget::grid() const {
    return static_cast<TDBGrid&>(Control());
}

QTableView* GridWidget::table() const {
    return static_cast<QTableView*>(Widget());
}

void GridWidget::RowChanged(TControl&, int row) {
    // The row counts from the top of the grid's window: with TopRow 100, row 3 is model row 103.
    if (Widget()) model_->RowChanged(grid().TopRow() + row);
}

void GridWidget::Show(ViewChange change) {
    switch (change) {
        case ViewChange::Columns: {
            // Setting widths makes the header report resized sections, which takeColumnWidth must
            // not take for a person's dragging.
            const QScopedValueRollback showing(showingColumns_, true);
            model_->ColumnsChanged();
            showColumns();
            showCurrentCell();
            break;
        }
        case ViewChange::Cells:
        case ViewChange::ReadOnly:
        case ViewChange::Editor:
            model_->CellsChanged();
            showCurrentCell();
            break;
        case ViewChange::Selection: showCurrentCell(); break;
        case ViewChange::Style:
            table()->horizontalHeader()->setVisible(grid().HasOption(TDBGridOption::dgTitles));
            table()->verticalHeader()->setVisible(grid().HasOption(TDBGridOption::dgIndicator));
            table()->setShowGrid(grid().HasOption(TDBGridOption::dgColLines));
            table()->horizontalHeader()->setSectionResizeMode(
                grid().HasOption(TDBGridOption::dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
            break;
        default: ControlWidget::Show(change);
    }
}

// The cells' mouse lands on the view's viewport.
bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (Widget() && watched == table()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        UserDoubleClick(grid());
        return true;
    }
    return ControlWidget::eventFilter(watched, event);
}

// Rows a person scrolls to become the grid's window, so they are shown with
// their calculated values (the grid calculates only the rows of its window).
void GridWidget::followScroll() {
    const int first = table()->rowAt(0);
    // rowAt gives -1 when no row lies at the top, as in an empty grid.
    if (first < 0 || first == grid().TopRow() || followingScroll_) return;
    // While this is set, showCurrentCell does not scroll and a nested call returns at once.
    followingScroll_ = true;
    grid().SetTopRow(first);
    followingScroll_ = false;
}

void GridWidget::showColumns() {
    table()->horizontalHeader()->setFont(ToQFont(grid().TitleFont()));
    for (int column = 0; column < model_->columnCount(); ++column)
        table()->setColumnWidth(column, grid().Columns().Items(model_->GridColumn(column))->Width());
}

// A person dragged a title's edge: the column takes the width.
void GridWidget::takeColumnWidth(int modelColumn, int, int width) {
    // The header reports its own column number, which differs from the grid's as soon as a column
    // to the left is hidden.
    const int column = model_->GridColumn(modelColumn);
    if (showingColumns_ || column < 0) return;
    TDBGrid& target = grid();
    DispatchToApplication(&target, [&target, column, width] { target.Columns().Items(column)->SetWidth(width); });
}

void GridWidget::showCurrentCell() {
    // A hidden selected column gives -1 and so an invalid index; the view then keeps its current
    // cell.
    const QModelIndex current = model_->index(grid().CurrentRow(), model_->ModelColumn(grid().SelectedIndex()));
    if (!current.isValid()) return;
    const QSignalBlocker quiet(table());
    table()->setCurrentIndex(current);
    // While the grid follows a scroll, the current row may stay out of view.
    if (!followingScroll_) table()->scrollTo(current);
    // Comes after scrollTo, since the cell's rectangle depends on the scroll position.
    showEllipsis();
}

void GridWidget::showEllipsis() {
    const TColumn* column = grid().SelectedColumn();
    const QModelIndex current = table()->currentIndex();
    if (!current.isValid() || !column || column->ButtonStyle() != TColumnButtonStyle::cbsEllipsis ||
        !grid().CanEditCell(grid().SelectedIndex())) {
        ellipsis_->hide();
        return;
    }
    const QRect cell = table()->visualRect(current);
    // A square at the cell's right edge. For a cell from x 100, 80 wide and 20 high, right() is
    // 179, so the button starts at 160 and ends at 179. The +1 is needed because right() is the
    // last pixel inside the cell.
    ellipsis_->setGeometry(cell.right() - cell.height() + 1, cell.top(), cell.height(), cell.height());
    ellipsis_->show();
}

void GridWidget::clickEllipsis() {
    // What the click sets off may destroy this view, so the focus is followed only if it still
    // exists.
    const QPointer<GridWidget> alive(this);
    TDBGrid& target = grid();
    DispatchToApplication(&target, [&target] { target.EditButtonClick(); });
    if (alive) FollowFormFocus(target);
}

// A click on a cell: its row becomes the dataset's current one, its column
// the grid's selected one, as the keys would make them.
void GridWidget::choose(const QModelIndex& index) {
    if (!index.isValid()) return;
    const QPointer<GridWidget> alive(this);
    TDBGrid& target = grid();
    DispatchToApplication(&target, [&target, index, this] {
        if (target.CanFocus()) target.SetFocus();
        // MoveBy takes a distance: from current row 5, a click on row 8 moves by 3. A click within
        // the current row moves nothing.
        if (TDataSet* dataSet = target.DataSet(); dataSet && index.row() != target.CurrentRow())
            dataSet->MoveBy(index.row() - target.CurrentRow());
        // Moving the dataset may have reset the model, but just the column number stored in the
        // index is used here.
        const int column = model_->GridColumn(index.column());
        if (column >= 0 && column != target.SelectedIndex()) target.SetSelectedIndex(column);
    });
    if (alive) {
        // Puts the view back on the grid's own cell, because the grid may not have gone to the one
        // clicked.
        showCurrentCell();
        FollowFormFocus(target);
    }
}
