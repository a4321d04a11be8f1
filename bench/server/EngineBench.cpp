// The server on each engine against the engine's own client library running
// the same statements in the same process: opening 10,000 rows of NM_ZOLTA
// with their seven names, a point look-up, and posting 1,000 new rows.
// PostgreSQL is measured when VORLIX_BENCH_PG names an empty database (or one
// made by an earlier run), for instance on a cluster of scripts/pg-cluster:
//   VORLIX_BENCH_PG='postgresql://vorlix@/bench?host=/tmp/pg' bench_server --benchmark_filter=Engine
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchDatabase.h"
#include "platform/server/DemoData.h"
#include "platform/server/LocalServer.h"
#include "platform/server/Schema.h"
#include "platform/server/ServerDatabase.h"

namespace {

// Columns 0 to 4 are the row's own and 5 to 11 the seven names; the loops on the engines' own
// libraries rely on that order. LEFT JOIN keeps a row whose code has no name, with a null in its
// place. GN_EMPRE is joined twice, once for the row's company and once for COD_EMPD, hence the
// alias NOM_EMPD.
const char* const namedRows =
    "SELECT H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.FEC_PROC, H.VAL_TRAN, O.NOM_EMPR, E.NOM_EMPL, E.APE_EMPL, "
    "D.NOM_EMPR AS NOM_EMPD, C.NOM_CCOS, N.NOM_CONC, A.NOM_CUEN FROM NM_ZOLTA H "
    "LEFT JOIN GN_EMPRE O ON O.COD_EMPR = H.COD_EMPO "
    "LEFT JOIN BI_EMPLE E ON E.COD_EMPR = H.COD_EMPO AND E.COD_EMPL = H.COD_EMPL "
    "LEFT JOIN GN_EMPRE D ON D.COD_EMPR = H.COD_EMPD "
    "LEFT JOIN GN_CCOST C ON C.COD_EMPR = H.COD_EMPD AND C.COD_CCOS = H.COD_CCOS "
    "LEFT JOIN NM_CONCE N ON N.COD_EMPR = H.COD_EMPO AND N.COD_CONC = H.COD_CONC "
    "LEFT JOIN NM_NCMCO A ON A.COD_EMPR = H.COD_EMPD AND A.COD_CUEN = H.COD_CUEN";
// Only the contract number is bound. The day 45000 counts from 30 December 1899 and is 15 March
// 2023, the same day that insertRowPg writes as a timestamp.
const char* const insertRow =
    "INSERT INTO NM_ZOLTA (ACT_ESTA, COD_EMPO, COD_EMPL, NRO_CONT, COD_EMPD, COD_CCOS, FEC_PROC, COD_CUEN, COD_CONC, "
    "VAL_TRAN) VALUES ('A', 1, 1, ?, 1, 1, 45000, '510506', 1, 100)";
const char* const insertRowPg =
    "INSERT INTO NM_ZOLTA (ACT_ESTA, COD_EMPO, COD_EMPL, NRO_CONT, COD_EMPD, COD_CCOS, FEC_PROC, COD_CUEN, COD_CONC, "
    "VAL_TRAN) VALUES ('A', 1, 1, $1, 1, 1, TIMESTAMP '2023-03-15', '510506', 1, 100)";

// A new contract number for each posted row, so that no post repeats a key.
std::string nextContract() {
    // The count runs on across passes, benchmarks and engines, but begins again at B1 in a new
    // process. That is why serverText deletes the B rows which an earlier run left in PostgreSQL.
    static long count = 0;
    return "B" + std::to_string(++count);
}

// Null when the variable is unset. The PostgreSQL benchmarks are registered only when it is set,
// so serverText(true) does not build a string from null.
const char* postgresDatabase() { return std::getenv("VORLIX_BENCH_PG"); }

// The server text of an engine's benchmark database.
std::string serverText(bool postgres) {
    if (!postgres) return BenchDatabaseFile();
    static const std::string text = [] {
        const std::string database = postgresDatabase();
        auto engine = ServerDatabase::OpenEngine(database);
        // A database that already has the schema is used as it is; installing happens only on an
        // empty one.
        if (!Schema::IsPresent(*engine)) InstallDemoDatabase(*engine, {300, BenchZoltaRows});
        // The rows an earlier run posted go, so every run opens the same rows.
        engine->Prepare("DELETE FROM NM_ZOLTA WHERE NRO_CONT LIKE 'B%'", SqlTrust::Server)->Run();
        return database;
    }();
    return text;
}

// Keeps one logged-in server for each engine, made at first use and never destroyed. Later calls
// cost a test of the pointer, which is why the loops may call it on each pass.
LocalServer& server(bool postgres) {
    static LocalServer* servers[2] = {};
    LocalServer*& instance = servers[postgres ? 1 : 0];
    if (!instance) {
        instance = new LocalServer;
        Variant kind = "SOCKET", text = serverText(postgres);
        instance->Call("Set_Appserver", {&kind, &text});
        Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
        Variant answer, error;
        instance->Call("ProgramLogin", {&request, &answer, &error});
    }
    return *instance;
}

void OpenNamedRows(benchmark::State& state, bool postgres) {
    // Fetched before the loop, so that making the server and logging in stay out of the timing.
    LocalServer& logged = server(postgres);
    for (auto _ : state) {
        const RowSet rows = logged.Fetch("DtsPTemporal", namedRows, {});
        // More rows than 10,000 are fine: the posting benchmarks add to the same table, so an
        // exact count could fail after them.
        if (rows.rows.size() < BenchZoltaRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(rows);
    }
}

void PointLookUp(benchmark::State& state, bool postgres) {
    const auto [company, employee] = SomeEmployee(server(postgres));
    const std::vector<ProviderParam> params = {
        {"PSM_COD_EMPR", TFieldType::ftSmallint, Variant(static_cast<std::int16_t>(company))},
        {"PFL_COD_EMPL", TFieldType::ftFloat, employee}};
    for (auto _ : state) {
        const RowSet rows = server(postgres).Fetch("DtsPBiEmple", BenchLookUp, params);
        // at(0) throws on an empty answer, so a look-up that misses stops the run.
        benchmark::DoNotOptimize(rows.rows.at(0)[1].AsString());
    }
}

void PostThousandRows(benchmark::State& state, bool postgres) {
    // The condition is never true, so this brings the table's fields and no rows. The fields then
    // describe each inserted row to Apply.
    const char* statement = "SELECT * FROM NM_ZOLTA WHERE 1 = 0";
    const RowSet shape = server(postgres).Fetch("DtsPNmZolta", statement, {});
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // The 13 values must stand in the order of the fields in shape, since nothing else
            // ties a value to its column. 45000.5 is noon of the day 45000. The contract number is
            // the one value that differs from row to row.
            std::vector<Variant> row = {"ADMIN", Variant::FromDate(45000.5), "A", 1, 1.0, nextContract(), 1, 1,
                                        Variant::FromDate(45000), "510506", 1, 50.0, 100.0};
            // One Apply for each row, so a pass makes 1,000 separate calls to the server.
            server(postgres).Apply("DtsPNmZolta", statement, {UpdateKind::Insert, shape.fields, {}, row});
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The same statements on SQLite's own API, on a connection opened as the server's.
struct Sqlite {
    sqlite3* db = nullptr;
    Sqlite() { sqlite3_open_v2(BenchDatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr); }
    // The benchmarks finalize their statements before this runs, as sqlite3_close fails while one
    // is left.
    ~Sqlite() { sqlite3_close(db); }
    // The length -1 reads the text up to its end. The statement belongs to the caller, who must
    // finalize it.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        return statement;
    }
};

void OpenNamedRowsOnSqliteApi(benchmark::State& state) {
    Sqlite sqlite;
    sqlite3_stmt* statement = sqlite.prepare(namedRows);
    for (auto _ : state) {
        std::vector<std::string> names;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The seven names, NOM_EMPR to NOM_CUEN; the first five columns are stepped over
            // without being read.
            for (int column = 5; column < 12; ++column) {
                const auto* text = sqlite3_column_text(statement, column);
                // A name that its join did not find is null, and a string can't be built from a
                // null pointer.
                names.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // Takes the finished statement back to its start, so the next pass reads the rows again
        // without preparing anew.
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(names);
    }
    sqlite3_finalize(statement);
}

void PointLookUpOnSqliteApi(benchmark::State& state) { PointLookUpOnSqlitePreparedStatement(state, server(false)); }

void PostThousandRowsOnSqliteApi(benchmark::State& state) {
    Sqlite sqlite;
    sqlite3_stmt* statement = sqlite.prepare(insertRow);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const std::string contract = nextContract();
            // Each row is a transaction of its own, so a pass pays for 1,000 commits. IMMEDIATE
            // takes the write lock at the start and not at the insert.
            sqlite3_exec(sqlite.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_text(statement, 1, contract.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(statement);
            // Without the reset, the next round could not bind its contract number.
            sqlite3_reset(statement);
            sqlite3_exec(sqlite.db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(statement);
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The same statements on PostgreSQL's own client library.
struct Postgres {
    // serverText(true) installs the database and clears the old rows before its text is returned,
    // so this connection finds the tables ready.
    PGconn* connection = PQconnectdb(serverText(true).c_str());
    ~Postgres() { PQfinish(connection); }
    // Parameter types are left out, so PostgreSQL infers them from the columns. The result has to
    // be cleared even though nothing reads it.
    void prepare(const char* name, const char* sql) { PQclear(PQprepare(connection, name, sql, 0, nullptr)); }
    // Sends the values as text. The pointers lead into the strings of values, which outlive the
    // call.
    void run(const char* name, const std::vector<std::string>& values) {
        std::vector<const char*> pointers;
        for (const std::string& value : values) pointers.push_back(value.c_str());
        PGresult* result = PQexecPrepared(connection, name, static_cast<int>(pointers.size()), pointers.data(),
                                          nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQntuples(result));
        PQclear(result);
    }
};

// Turns named parameters into PostgreSQL's numbered ones, so that BenchLookUp serves both engines:
// :PSM_COD_EMPR becomes $1 and :PFL_COD_EMPL becomes $2. A name used twice would get two numbers.
// Each colon is taken for the start of a parameter, so a statement with a cast or a colon inside a
// literal does not fit.
std::string pgParameters(const char* sql) {
    std::string out;
    int number = 0;
    for (const char* c = sql; *c; ++c) {
        if (*c == ':') {
            out += "$" + std::to_string(++number);
            while (std::isalnum(static_cast<unsigned char>(c[1])) || c[1] == '_') ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

void OpenNamedRowsOnLibpq(benchmark::State& state) {
    Postgres pg;
    pg.prepare("rows", namedRows);
    for (auto _ : state) {
        // libpq gathers the whole answer before this returns, so the loop below reads from memory.
        PGresult* result = PQexecPrepared(pg.connection, "rows", 0, nullptr, nullptr, nullptr, 0);
        std::vector<std::string> names;
        for (int row = 0; row < PQntuples(result); ++row) {
            // libpq gives an empty string for a null, so this needs no test as the SQLite loop
            // does.
            for (int column = 5; column < 12; ++column) names.emplace_back(PQgetvalue(result, row, column));
        }
        PQclear(result);
        benchmark::DoNotOptimize(names);
    }
}

void PointLookUpOnLibpq(benchmark::State& state) {
    const auto [company, employee] = SomeEmployee(server(true));
    Postgres pg;
    pg.prepare("lookup", pgParameters(BenchLookUp).c_str());
    // The values travel as text; to_string writes a double with six decimals, so 1001 becomes
    // 1001.000000. The strings must outlive the loop, because values only points into them.
    const std::string companyText = std::to_string(company), employeeText = std::to_string(employee);
    const char* values[] = {companyText.c_str(), employeeText.c_str()};
    for (auto _ : state) {
        PGresult* result = PQexecPrepared(pg.connection, "lookup", 2, values, nullptr, nullptr, 0);
        if (PQntuples(result) != 1) state.SkipWithError("no row");
        // The whole row, as the server reads it.
        double code = std::strtod(PQgetvalue(result, 0, 0), nullptr);
        std::string name = PQgetvalue(result, 0, 1), surname = PQgetvalue(result, 0, 2),
                    internalCode = PQgetvalue(result, 0, 3);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(surname);
        benchmark::DoNotOptimize(internalCode);
        PQclear(result);
    }
}

void PostThousandRowsOnLibpq(benchmark::State& state) {
    Postgres pg;
    pg.prepare("post", insertRowPg);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // BEGIN, the insert and COMMIT are three exchanges with the server for each row, 3,000
            // in a pass.
            PQclear(PQexec(pg.connection, "BEGIN"));
            pg.run("post", {nextContract()});
            PQclear(PQexec(pg.connection, "COMMIT"));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Runs while the program's statics are set up, before main. It only registers: no database is
// opened until a benchmark runs. A function is used because the last six depend on the
// environment, which the BENCHMARK macro can't test.
const bool registered = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("EngineOpenNamedRows/sqlite", OpenNamedRows, false)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("EngineOpenNamedRows/sqliteApi", OpenNamedRowsOnSqliteApi)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("EnginePointLookUp/sqlite", PointLookUp, false);
    RegisterBenchmark("EnginePointLookUp/sqliteApi", PointLookUpOnSqliteApi);
    RegisterBenchmark("EnginePostThousandRows/sqlite", PostThousandRows, false)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("EnginePostThousandRows/sqliteApi", PostThousandRowsOnSqliteApi)->Unit(benchmark::kMillisecond);
    // Without a PostgreSQL database the SQLite benchmarks above are the whole set.
    if (!postgresDatabase()) return true;
    RegisterBenchmark("EngineOpenNamedRows/pg", OpenNamedRows, true)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("EngineOpenNamedRows/libpq", OpenNamedRowsOnLibpq)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("EnginePointLookUp/pg", PointLookUp, true);
    RegisterBenchmark("EnginePointLookUp/libpq", PointLookUpOnLibpq);
    RegisterBenchmark("EnginePostThousandRows/pg", PostThousandRows, true)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("EnginePostThousandRows/libpq", PostThousandRowsOnLibpq)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
