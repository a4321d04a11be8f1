// Opening the rows of NM_ZOLTA with their seven names through the data
// module, the suite's client datasets and the local server, against one
// JOIN of the same tables run straight on SQLite in this process, its rows
// and names kept in memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/distribution/DistributionModule.h"
#include "platform/db/FieldKinds.h"

namespace {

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

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement, &sqlite3_finalize);
}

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
    sqlite3* handle = nullptr;
    sqlite3_open_v2(DatabaseFile().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // Declared first, so the statement is finalized before the database closes.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, &sqlite3_close);
    Statement rows = Prepare(
        database.get(),
        "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS,"
        " H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN, O.NOM_EMPR, E.NOM_EMPL, E.APE_EMPL, D.NOM_EMPR,"
        " C.NOM_CCOS, N.NOM_CONC, A.NOM_CUEN FROM NM_ZOLTA H"
        " LEFT JOIN GN_EMPRE O ON O.COD_EMPR = H.COD_EMPO"
        " LEFT JOIN BI_EMPLE E ON E.COD_EMPR = H.COD_EMPO AND E.COD_EMPL = H.COD_EMPL"
        " LEFT JOIN GN_EMPRE D ON D.COD_EMPR = H.COD_EMPD"
        " LEFT JOIN GN_CCOST C ON C.COD_EMPR = H.COD_EMPD AND C.COD_CCOS = H.COD_CCOS"
        " LEFT JOIN NM_CONCE N ON N.COD_EMPR = H.COD_EMPO AND N.COD_CONC = H.COD_CONC"
        " LEFT JOIN NM_NCMCO A ON A.COD_EMPR = H.COD_EMPD AND A.COD_CUEN = H.COD_CUEN");
    constexpr int kValues = 13, kNames = 7;
    struct Row {
        std::array<Variant, kValues> values;
        std::array<std::string, kNames> names;
    };
    for (auto _ : state) {
        std::vector<Row> kept;
        kept.reserve(kRows);
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            Row& row = kept.emplace_back();
            for (int column = 0; column < kValues; ++column) row.values[column] = ValueOf(rows.get(), column);
            for (int name = 0; name < kNames; ++name)
                if (const unsigned char* text = sqlite3_column_text(rows.get(), kValues + name))
                    row.names[name] = reinterpret_cast<const char*>(text);
        }
        sqlite3_reset(rows.get());
        if (kept.size() != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(kept.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OneJoinStraightOnSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
