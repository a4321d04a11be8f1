// Opening the rows of NM_ZOLTA with their seven names through the data
// module, the suite's client datasets and the local server, against one
// JOIN of the same tables run straight on SQLite in this process, its rows
// and names kept in memory.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/distribution/DistributionModule.h"
#include "bench/distribution/NamesJoin.h"
#include "platform/db/FieldKinds.h"

namespace {

// Serves both as the number of rows put into NM_ZOLTA and as the count each benchmark must see, so
// a short or failed read ends in an error instead of a good time.
constexpr int kRows = 10000;

const std::string& DatabaseFile() {
    static const std::string file = DistributionDatabase(kRows);
    return file;
}

void OpenRowsWithNamesThroughDataModule(benchmark::State& state) {
    DistributionModule module(DatabaseFile());
    SClientDataSet& rows = *module.dtm->QryNmZolta;
    for (auto _ : state) {
        rows.Close();
        rows.Open();
        int seen = 0;
        for (rows.First(); !rows.Eof(); rows.Next(), ++seen)
            benchmark::DoNotOptimize(module.dtm->QryNmZoltaDtfNmbCuen->AsString());
        if (seen != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OpenRowsWithNamesThroughDataModule)->Unit(benchmark::kMillisecond);

// A column's value as the dataset keeps it: a number, a text or null.
Variant ValueOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return Variant(static_cast<int>(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT: return Variant(sqlite3_column_double(statement, column));
        case SQLITE_NULL: return Variant::Null();
        default: return Variant(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
    }
}

// The rows with their seven names in one statement, each row kept in memory
// with its thirteen values and its names.
void OneJoinStraightOnSqlite(benchmark::State& state) {
    const NamesJoin join(DatabaseFile());
    struct Row {
        std::array<Variant, kNamesJoinValues> values;
        std::array<std::string, kNamesJoinNames> names;
    };
    for (auto _ : state) {
        std::vector<Row> kept;
        kept.reserve(kRows);
        while (join.Step()) {
            Row& row = kept.emplace_back();
            for (int column = 0; column < kNamesJoinValues; ++column)
                row.values[column] = ValueOf(join.Statement(), column);
            for (int name = 0; name < kNamesJoinNames; ++name) row.names[name] = join.Name(name);
        }
        join.Reset();
        if (kept.size() != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(kept.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OneJoinStraightOnSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
