/*
 * Prepares a demo database for one test and gives access to it both through the server and
 * directly. The constructor settles serverText_, a file path or the text of a PostgreSQL database,
 * and the other methods use it to reach the same data. LogIn goes through the connection's server
 * calls, while Scalar, DateLiteral and Execute each open an engine of their own for the call.
 */
#include "DemoServer.h"

#include "platform/server/DemoData.h"
#include "platform/server/ServerDatabase.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/win/Paths.h"
#include "tests/support/ProcessScratch.h"
#include "tests/support/TestDatabases.h"

namespace {

// Each test works on its own copy of the process's demo database of that size.
std::filesystem::path demoTemplate(int distributionRows) {
    // The row count is part of the file name, so 500 rows use demo-500.sqlite and another size
    // gets its own template.
    return ProcessScratchFile("demo-" + std::to_string(distributionRows) + ".sqlite",
                              [distributionRows](const std::string& path) {
                                  CreateDemoDatabaseFile(path, {100, distributionRows});
                              });
}

}  // namespace

DemoServer::DemoServer(const std::string& name, int distributionRows) {
    if (TestDatabases::OnPostgres()) {
        serverText_ = TestDatabases::NewPostgresDemo({100, distributionRows});
        return;
    }
    const std::filesystem::path file = VorlixRoot() / (name + ".sqlite");
    // SQLite would pair leftover -wal and -shm files of an earlier database with the new copy, so
    // they go before the copy is made.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    std::filesystem::copy_file(demoTemplate(distributionRows), file, std::filesystem::copy_options::overwrite_existing);
    serverText_ = file.string();
}

void DemoServer::LogIn(SDCOMConnection& connection) const {
    connection.SetConnected(true);
    Variant kind = "SOCKET", server = serverText_;
    // The server is told which database to use before the login is asked for. Arguments are passed
    // by address, hence the named variables.
    connection.AppServer().Call("Set_Appserver", {&kind, &server});
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
    Variant answer, error;
    // A result other than 0 is a refusal, and its text is taken from error.
    if (connection.AppServer().Call("ProgramLogin", {&request, &answer, &error}).AsInteger() != 0)
        throw Exception("The demo login was refused: " + VarToStr(error));
}

Variant DemoServer::Scalar(const std::string& sql) const {
    auto db = ServerDatabase::OpenEngine(serverText_);
    auto statement = db->Prepare(sql, SqlTrust::Server);
    // A NULL in the first column gives the same result as no row at all.
    if (!statement->Step() || statement->IsNull(0)) return Variant::Null();
    if (statement->ColumnKind(0) == StoredKind::Text) return Variant(statement->ColumnText(0));
    // Whatever is not text comes back as a double, so a stored integer 7 is returned as 7.0.
    return Variant(statement->ColumnDouble(0));
}

std::string DemoServer::DateLiteral(double days) const {
    return ServerDatabase::OpenEngine(serverText_)->DateTimeLiteral(days);
}

void DemoServer::Execute(const std::string& sql) const {
    ServerDatabase::OpenEngine(serverText_)->Prepare(sql, SqlTrust::Server)->Run();
}
