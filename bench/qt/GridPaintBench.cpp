// Painting one page of a data grid of 100,000 rows in the Qt view on the
// offscreen platform, at row 50,000: the model reads just the cells shown.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <memory>

#include "platform/dbctrls/DBGrid.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "tests/platform/qt/support/ManyRowsGrid.h"

namespace {

void BM_PaintGridPageAtRow50000Of100000(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "bench_qt_grid";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: the Qt application must outlive every widget.
    static auto* view = new QtView(argc, argv);
    benchmark::DoNotOptimize(view);
    ManyRowsGrid rows(100000);
    rows.GoTo(50000);
    QApplication::processEvents();
    QWidget& table = *WidgetOf(rows.Grid());
    QPixmap page(table.size());
    for (auto _ : state) {
        table.render(&page);
        benchmark::DoNotOptimize(page.cacheKey());
    }
}
BENCHMARK(BM_PaintGridPageAtRow50000Of100000)->Unit(benchmark::kMillisecond);

}  // namespace
