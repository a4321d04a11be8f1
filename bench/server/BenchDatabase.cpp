/*
 * Supplies the server benchmarks with a demo database, two statements and a logged-in server.
 * LogIn asks for the database file, which is created on the first request and reused afterwards,
 * and SomeEmployee needs a server that has been through LogIn.
 */
#include "BenchDatabase.h"

#include <filesystem>

#include "platform/server/AppServer.h"
#include "platform/server/DemoData.h"

const char* const BenchLookUp =
    "SELECT COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE\r\nFROM BI_EMPLE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR) AND\r\n"
    "(COD_EMPL = :PFL_COD_EMPL)\r\n";
// Ends in white space, so that a clause such as LIMIT 1000 can be appended directly.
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
    // The server has to know its database before ProgramLogin can check a user against it.
    server.Call("Set_Appserver", {&kind, &text});
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
    Variant answer, error;
    server.Call("ProgramLogin", {&request, &answer, &error});
}

std::pair<int, double> SomeEmployee(AppServer& server) {
    // Takes a key from the table itself, so a look-up with it finds a row.
    const RowSet rows = server.Fetch("DtsPTemporal", "SELECT COD_EMPR, COD_EMPL FROM BI_EMPLE LIMIT 1", {});
    return {rows.rows[0][0].AsInteger(), rows.rows[0][1].AsDouble()};
}
