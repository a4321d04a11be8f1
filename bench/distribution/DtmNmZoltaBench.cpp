// Opening the rows of NM_ZOLTA with their seven names through the data
// module, the suite's client datasets and the local server, against the
// same six point queries per row run straight on SQLite in this process.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <string>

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

// Binds the company and a second key, steps once and copies the name column.
std::string NameOf(sqlite3_stmt* statement, int company, sqlite3_value* key) {
    sqlite3_bind_int(statement, 1, company);
    if (key) sqlite3_bind_value(statement, 2, key);
    std::string name;
    if (sqlite3_step(statement) == SQLITE_ROW)
        name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    sqlite3_reset(statement);
    return name;
}

void SameQueriesStraightOnSqlite(benchmark::State& state) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(DatabaseFile().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // Declared first, so the statements are finalized before the database closes.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, &sqlite3_close);
    sqlite3* db = database.get();
    Statement rows = Prepare(db,
                             "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD,"
                             " H.COD_CCOS, H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H");
    Statement company = Prepare(db, "SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = ?1");
    Statement employee = Prepare(db, "SELECT COD_EMPL, NOM_EMPL, APE_EMPL FROM BI_EMPLE WHERE COD_EMPR = ?1 AND COD_EMPL = ?2");
    Statement payrollConcept = Prepare(db, "SELECT COD_CONC, NOM_CONC FROM NM_CONCE WHERE COD_EMPR = ?1 AND COD_CONC = ?2");
    Statement centre = Prepare(db, "SELECT COD_CCOS, NOM_CCOS FROM GN_CCOST WHERE COD_EMPR = ?1 AND COD_CCOS = ?2");
    Statement account = Prepare(db, "SELECT COD_CUEN, NOM_CUEN FROM NM_NCMCO WHERE COD_EMPR = ?1 AND COD_CUEN = ?2");
    enum Column { kEmpo = 3, kEmpl = 4, kEmpd = 6, kCcos = 7, kCuen = 9, kConc = 10 };
    for (auto _ : state) {
        int seen = 0;
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            sqlite3_stmt* row = rows.get();
            const int origin = sqlite3_column_int(row, kEmpo), destination = sqlite3_column_int(row, kEmpd);
            std::array<std::string, 6> names = {
                NameOf(company.get(), origin, nullptr),
                NameOf(employee.get(), origin, sqlite3_column_value(row, kEmpl)),
                NameOf(payrollConcept.get(), origin, sqlite3_column_value(row, kConc)),
                NameOf(company.get(), destination, nullptr),
                NameOf(centre.get(), destination, sqlite3_column_value(row, kCcos)),
                NameOf(account.get(), destination, sqlite3_column_value(row, kCuen)),
            };
            benchmark::DoNotOptimize(names);
            ++seen;
        }
        sqlite3_reset(rows.get());
        if (seen != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(SameQueriesStraightOnSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
