/*
 * Shows that a grid over 100,000 rows reads only the rows near its window, by counting how often
 * calculated values are computed. Each test notes the count after opening, jumps far down by
 * cursor or scroll bar, and checks the texts and the growth of the count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <memory>

#include "platform/dbctrls/DBGrid.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "tests/platform/qt/support/ManyRowsGrid.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

class GridModelTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        int argc = 0;
        view_ = std::make_unique<QtView>(argc, nullptr);
    }

    std::unique_ptr<QtView> view_;
};

TEST_F(GridModelTest, AHundredThousandRowsAreCountedButOnlyThePaintedOnesAreRead) {
    ManyRowsGrid rows(100000);
    auto& table = static_cast<QTableView&>(*WidgetOf(rows.Grid()));
    EXPECT_EQ(table.model()->rowCount(), 100000);
    // Noted so that the later check measures the jump alone, without the work of opening.
    const int opened = rows.Calculations();
    EXPECT_LT(opened, 100);

    rows.GoTo(50000);
    QApplication::processEvents();
    EXPECT_FALSE(IsBlank(GrabToPng(table, "grid-row-50000")));
    EXPECT_LT(rows.Calculations() - opened, 100) << "only the rows of the grid's window are calculated";
    EXPECT_EQ(table.currentIndex().row(), 50000);
    // Column 0 holds the row's index, counted from zero, and column 3 the calculated text made
    // from it.
    EXPECT_EQ(table.model()->index(50000, 0).data().toString(), "50000");
    EXPECT_EQ(table.model()->index(50000, 3).data().toString(), "#50000");
    EXPECT_EQ(table.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "NOMBRE");
}

TEST_F(GridModelTest, RowsScrolledToWithoutMovingTheCursorShowTheirCalculatedValues) {
    ManyRowsGrid rows(100000);
    auto& table = static_cast<QTableView&>(*WidgetOf(rows.Grid()));
    QApplication::processEvents();
    const int opened = rows.Calculations();
    // Moves the view only, so these rows must get their calculated values without becoming the
    // current record.
    table.verticalScrollBar()->setValue(70000);
    QApplication::processEvents();
    EXPECT_EQ(rows.Grid().CurrentRow(), 0) << "scrolling leaves the cursor where it was";
    EXPECT_EQ(table.model()->index(70000, 3).data().toString(), "#70000");
    EXPECT_LT(rows.Calculations() - opened, 100) << "only the rows scrolled into view are calculated";
}

}  // namespace
