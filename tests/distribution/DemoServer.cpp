#include "DemoServer.h"

#include "platform/server/DemoData.h"
#include "platform/sqlite/SqliteDatabase.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/win/Paths.h"
#include "tests/support/ProcessScratch.h"

namespace {

// Each test works on its own copy of the process's demo database of that size.
std::filesystem::path demoTemplate(int distributionRows) {
    return ProcessScratchFile("demo-" + std::to_string(distributionRows) + ".sqlite",
                              [distributionRows](const std::string& path) {
                                  CreateDemoDatabaseFile(path, {100, distributionRows});
                              });
}

}  // namespace

DemoServer::DemoServer(const std::string& name, int distributionRows) : file_(VorlixRoot() / (name + ".sqlite")) {
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    std::filesystem::copy_file(demoTemplate(distributionRows), file_, std::filesystem::copy_options::overwrite_existing);
}

void DemoServer::LogIn(SDCOMConnection& connection) const {
    connection.SetConnected(true);
    Variant kind = "SOCKET", server = file_.string();
    connection.AppServer().Call("Set_Appserver", {&kind, &server});
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
    Variant answer, error;
    if (connection.AppServer().Call("ProgramLogin", {&request, &answer, &error}).AsInteger() != 0)
        throw Exception("The demo login was refused: " + VarToStr(error));
}

Variant DemoServer::Scalar(const std::string& sql) const {
    SqliteDatabase db(file_.string(), SqliteDatabase::Mode::MustExist);
    auto statement = db.Prepare(sql);
    if (!statement->Step() || statement->IsNull(0)) return Variant::Null();
    if (statement->ColumnType(0) == SQLITE_TEXT) return Variant(statement->ColumnText(0));
    return Variant(statement->ColumnDouble(0));
}

void DemoServer::Execute(const std::string& sql) const {
    SqliteDatabase(file_.string(), SqliteDatabase::Mode::MustExist).ExecuteScript(sql);
}
