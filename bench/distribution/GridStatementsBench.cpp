// The server statements of the screen's grid over the demo database: one
// repaint of the rows that fit and the scroll of one row (the cursor at the
// window's last row moves on), counted as the look-up datasets' opens.
// Beside them, the same paint with every cell's row calculated again, as a
// grid without a row window reads it.
#include <benchmark/benchmark.h>

#include "bench/distribution/DistributionModule.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBGrid.h"

namespace {

constexpr int kRows = 2000;
constexpr int kShownRows = 19;

// The screen's grid on the distribution rows, 19 rows high, with the
// cursor on its last row.
struct Screen {
    DistributionModule module{DistributionDatabase(kRows)};
    TDBGrid* grid = new TDBGrid(module.root);
    int statements = 0;

    Screen() {
        auto* source = new TDataSource(module.root);
        source->SetDataSet(module.dtm->QryNmZolta);
        grid->SetHeight(TDBGrid::DefaultRowHeight * (kShownRows + 1));
        grid->SetDataSource(source);
        module.CountLookUpStatements(statements);
        module.dtm->QryNmZolta->Open();
        module.dtm->QryNmZolta->MoveBy(kShownRows - 1);
    }

    void Paint() {
        for (int row = grid->TopRow(); row < grid->TopRow() + grid->VisibleRowCount(); ++row)
            for (int column = 0; column < grid->Columns().Count(); ++column)
                benchmark::DoNotOptimize(grid->CellText(row, column));
    }

    void PaintCalculatingEachCell() {
        TDataSet& rows = *module.dtm->QryNmZolta;
        for (int row = grid->TopRow(); row < grid->TopRow() + grid->VisibleRowCount(); ++row)
            for (int column = 0; column < grid->Columns().Count(); ++column) {
                const TField* field = grid->Columns().Items(column)->Field();
                if (row == grid->CurrentRow()) {
                    benchmark::DoNotOptimize(field->DisplayText());
                    continue;
                }
                const TDataSet::ListedRow listed(rows, row);
                benchmark::DoNotOptimize(field->DisplayText());
            }
    }

    // One row on, back to the grid's second row after the last one.
    void ScrollOneRow() {
        TDataSet& rows = *module.dtm->QryNmZolta;
        if (rows.RecNo() == rows.RecordCount()) rows.SetRecNo(kShownRows);
        else rows.Next();
    }
};

void Count(benchmark::State& state, const char* name, Screen& screen, void (Screen::*step)()) {
    int total = 0;
    for (auto _ : state) {
        screen.statements = 0;
        (screen.*step)();
        total += screen.statements;
    }
    state.counters[name] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void GridRepaint(benchmark::State& state) {
    Screen screen;
    Count(state, "statements", screen, &Screen::Paint);
}
BENCHMARK(GridRepaint);

void GridRepaintCalculatingEachCell(benchmark::State& state) {
    Screen screen;
    Count(state, "statements", screen, &Screen::PaintCalculatingEachCell);
}
BENCHMARK(GridRepaintCalculatingEachCell)->Unit(benchmark::kMillisecond);

void GridScrollOneRow(benchmark::State& state) {
    Screen screen;
    Count(state, "statements", screen, &Screen::ScrollOneRow);
}
BENCHMARK(GridScrollOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
