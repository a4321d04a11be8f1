// The cost of the server's layers: a point look-up through a provider against
// the same query on SQLite's own API in the same process, the opening of
// 10,000 rows of NM_ZOLTA and the posting of 1,000 edited rows.
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "platform/server/LocalServer.h"

namespace {

// Created on the first call and logged in once, then shared by the benchmarks here. The object is
// never deleted, so no server teardown runs at exit.
LocalServer& server() {
    static LocalServer* instance = [] {
        auto* created = new LocalServer;
        LogIn(*created);
        return created;
    }();
    return *instance;
}

void PointLookUpThroughProvider(benchmark::State& state) {
    // Picked before the loop, so starting the server and finding the employee are not timed.
    const auto [company, employee] = SomeEmployee(server());
    std::vector<ProviderParam> params = {
        {"PSM_COD_EMPR", TFieldType::ftSmallint, Variant(static_cast<std::int16_t>(company))},
        {"PFL_COD_EMPL", TFieldType::ftFloat, employee}};
    for (auto _ : state) {
        // Set again on each pass to mirror the bind calls that the SQLite variant makes on each
        // pass.
        params[1].value = employee;
        const RowSet rows = server().Fetch("DtsPBiEmple", BenchLookUp, params);
        // at(0) throws when the look-up finds nothing, so a miss is never timed as a hit.
        benchmark::DoNotOptimize(rows.rows.at(0)[1].AsString());
    }
}
BENCHMARK(PointLookUpThroughProvider);

void PointLookUpOnSqliteApi(benchmark::State& state) { PointLookUpOnSqlitePreparedStatement(state, server()); }
BENCHMARK(PointLookUpOnSqliteApi);

void OpenTenThousandZoltaRows(benchmark::State& state) {
    for (auto _ : state) {
        const RowSet rows = server().Fetch("DtsPNmZolta", BenchZolta, {});
        if (rows.rows.size() != BenchZoltaRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * BenchZoltaRows);
}
BENCHMARK(OpenTenThousandZoltaRows)->Unit(benchmark::kMillisecond);

void PostThousandEditedRows(benchmark::State& state) {
    const RowSet rows = server().Fetch("DtsPNmZolta", std::string(BenchZolta) + "LIMIT 1000", {});
    std::vector<std::vector<Variant>> current(rows.rows.begin(), rows.rows.end());
    for (auto _ : state) {
        for (auto& row : current) {
            std::vector<Variant> edited = row;
            edited[12] = row[12].AsDouble() + 1;
            server().Apply("DtsPNmZolta", BenchZolta, {UpdateKind::Modify, rows.fields, row, edited});
            row = std::move(edited);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PostThousandEditedRows)->Unit(benchmark::kMillisecond);

}  // namespace
