/*
 * Makes the demo database and gives the server benchmarks their statements, their login and an
 * employee to look up. The file is created on the first request for its name, so whoever asks
 * first pays for it. LogIn points a server at that file and then logs in. The SQLite look-up takes
 * its employee from such a server but runs on a connection of its own.
 */
#include "BenchDatabase.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/server/AppServer.h"
#include "platform/server/DemoData.h"

const char* const BenchLookUp =
    "SELECT COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE\r\nFROM BI_EMPLE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR) AND\r\n"
    "(COD_EMPL = :PFL_COD_EMPL)\r\n";
// The text ends in blanks and a line break, so a clause such as LIMIT can be added straight to it.
const char* const BenchZolta =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H    \r\n";

const std::string& BenchDatabaseFile() {
    static const std::string file = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "vorlix-bench-server.sqlite";
        CreateDemoDatabaseFile(path.string(), {300, BenchZoltaRows});
        return path.string();
    }();
    return file;
}

void LogIn(AppServer& server) {
    Variant kind = "SOCKET", text = BenchDatabaseFile();
    server.Call("Set_Appserver", {&kind, &text});
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
    Variant answer, error;
    server.Call("ProgramLogin", {&request, &answer, &error});
}

std::pair<int, double> SomeEmployee(AppServer& server) {
    const RowSet rows = server.Fetch("DtsPTemporal", "SELECT COD_EMPR, COD_EMPL FROM BI_EMPLE LIMIT 1", {});
    return {rows.rows[0][0].AsInteger(), rows.rows[0][1].AsDouble()};
}

namespace {

// Copies the column, since SQLite's pointer lasts only until the next step, reset or finalize. The
// text is asked for before its length, so the bytes counted are those of the text form. A null
// column gives an empty string.
std::string textOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// A row of the look-up as a program on SQLite's own API keeps it.
struct Employee {
    double code = 0;
    std::string name, surname, internalCode;
};

}  // namespace

void PointLookUpOnSqlitePreparedStatement(benchmark::State& state, AppServer& server) {
    const auto [company, employee] = SomeEmployee(server);
    sqlite3* db = nullptr;
    sqlite3_open_v2(BenchDatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, BenchLookUp, -1, &statement, nullptr);
    for (auto _ : state) {
        // SQLite numbers named parameters by first appearance: PSM_COD_EMPR is 1 and PFL_COD_EMPL
        // is 2.
        sqlite3_bind_int(statement, 1, company);
        sqlite3_bind_double(statement, 2, employee);
        if (sqlite3_step(statement) != SQLITE_ROW) state.SkipWithError("no row");
        Employee row{sqlite3_column_double(statement, 0), textOf(statement, 1), textOf(statement, 2),
                     textOf(statement, 3)};
        benchmark::DoNotOptimize(row);
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(statement);
    }
    // Finalized before closing, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
