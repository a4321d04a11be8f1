// The cost of the server's layers: a point look-up through a provider against
// the same query on SQLite's own API in the same process, the opening of
// 10,000 rows of NM_ZOLTA and the posting of 1,000 edited rows.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>

#include "platform/server/ClientSqlPolicy.h"
#include "platform/server/DemoData.h"
#include "platform/server/LocalServer.h"
#include "platform/server/Schema.h"
#include "platform/server/SqliteDatabase.h"

namespace {

constexpr int zoltaRows = 10000;
constexpr const char* lookUp =
    "SELECT COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE\r\nFROM BI_EMPLE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR) AND\r\n"
    "(COD_EMPL = :PFL_COD_EMPL)\r\n";
constexpr const char* zolta =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H    \r\n";

const std::filesystem::path& benchFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "vorlix-bench-server.sqlite";
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
        ClientSqlPolicy policy(Schema::PrivateTables());
        SqliteDatabase db(path.string(), OpenMode::CreateIfMissing, policy);
        SqliteTransaction transaction(db);
        Schema::Create(db);
        FillDemoData(db, {300, zoltaRows});
        transaction.Commit();
        return path;
    }();
    return file;
}

LocalServer& server() {
    static LocalServer* instance = [] {
        auto* created = new LocalServer;
        Variant kind = "SOCKET", text = benchFile().string();
        created->Call("Set_Appserver", {&kind, &text});
        Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
        Variant answer, error;
        created->Call("ProgramLogin", {&request, &answer, &error});
        return created;
    }();
    return *instance;
}

// The company and employee of the first employee, for the look-ups.
std::pair<int, double> someEmployee() {
    const RowSet rows = server().Fetch("DtsPTemporal", "SELECT COD_EMPR, COD_EMPL FROM BI_EMPLE LIMIT 1", {});
    return {rows.rows[0][0].AsInteger(), rows.rows[0][1].AsDouble()};
}

void PointLookUpThroughProvider(benchmark::State& state) {
    const auto [company, employee] = someEmployee();
    std::vector<ProviderParam> params = {{"PSM_COD_EMPR", TFieldType::ftSmallint, Variant(static_cast<std::int16_t>(company))},
                                         {"PFL_COD_EMPL", TFieldType::ftFloat, employee}};
    for (auto _ : state) {
        params[1].value = employee;
        const RowSet rows = server().Fetch("DtsPBiEmple", lookUp, params);
        benchmark::DoNotOptimize(rows.rows.at(0)[1].AsString());
    }
}
BENCHMARK(PointLookUpThroughProvider);

void PointLookUpOnSqliteApi(benchmark::State& state) {
    const auto [company, employee] = someEmployee();
    sqlite3* db = nullptr;
    sqlite3_open_v2(benchFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, lookUp, -1, &statement, nullptr);
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, company);
        sqlite3_bind_double(statement, 2, employee);
        if (sqlite3_step(statement) != SQLITE_ROW) state.SkipWithError("no row");
        std::string name(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        benchmark::DoNotOptimize(name);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(PointLookUpOnSqliteApi);

void OpenTenThousandZoltaRows(benchmark::State& state) {
    for (auto _ : state) {
        const RowSet rows = server().Fetch("DtsPNmZolta", zolta, {});
        if (rows.rows.size() != zoltaRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * zoltaRows);
}
BENCHMARK(OpenTenThousandZoltaRows)->Unit(benchmark::kMillisecond);

void PostThousandEditedRows(benchmark::State& state) {
    const RowSet rows = server().Fetch("DtsPNmZolta", std::string(zolta) + "LIMIT 1000", {});
    std::vector<std::vector<Variant>> current = rows.rows;
    for (auto _ : state) {
        for (auto& row : current) {
            std::vector<Variant> edited = row;
            edited[12] = row[12].AsDouble() + 1;
            server().Apply("DtsPNmZolta", zolta, {UpdateKind::Modify, rows.fields, row, edited});
            row = std::move(edited);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PostThousandEditedRows)->Unit(benchmark::kMillisecond);

}  // namespace
