/*
 * Runs the local server's methods by name through the ServerTest fixture and checks both the
 * answers and what reached the database. Set_Appserver chooses the database and Login opens the
 * session; the tests of the second group get both from Connect. A login leaves its session array
 * in answer_, while written_ holds the arguments as the last call wrote them back, with the
 * message text at index 2 for Login and EjecutarSQL, so a test must read them before its next
 * call. Scalar queries the database without needing a session, which lets tests verify refused
 * calls too.
 */
#include "platform/server/LocalServer.h"

#include "ServerFixture.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/server/ServerDatabase.h"
#include "platform/sqlite/SqliteDatabase.h"
#include "platform/win/Paths.h"

#include <fstream>

namespace {

using LocalServerLogin = ServerTest;

// The session is read by position: 0 is the engine, 1 the database name, 4 the blocked flag and 13
// the date format. Index 13 is the highest read here, hence the bound of at least 13.
TEST_F(LocalServerLogin, AcceptsTheRightCredentialAndAnswersTheSession) {
    Call("Set_Appserver", {"SOCKET", serverText_});
    ASSERT_EQ(Login("ADMIN", "Zolta-Admin-2026"), 0);
    ASSERT_TRUE(answer_.IsArray());
    EXPECT_GE(answer_.HighBound(), 13);
    EXPECT_EQ(answer_[0].AsString(), OnPostgres() ? "PG" : "SQLITE");
    EXPECT_EQ(answer_[1].AsString(), DatabaseName());
    EXPECT_FALSE(answer_[4].AsBoolean());
    EXPECT_EQ(answer_[11].AsString(), "1CSSSSSSSSS");
    EXPECT_EQ(answer_[13].AsString(), "dd/mm/yyyy");
    EXPECT_EQ(written_[2].AsString(), "");
}

TEST_F(LocalServerLogin, RefusesAWrongCredentialOrUserAlikeWithoutEchoingIt) {
    Call("Set_Appserver", {"SOCKET", serverText_});
    EXPECT_EQ(Login("ADMIN", "wrong-secret"), 1);
    // The text is copied because the next login overwrites written_.
    const std::string wrongCredential = written_[2].AsString();
    EXPECT_EQ(Login("NOBODY", "Zolta-Admin-2026"), 1);
    EXPECT_EQ(written_[2].AsString(), wrongCredential) << "the reason does not tell which one was wrong";
    EXPECT_EQ(wrongCredential.find("wrong-secret"), std::string::npos);
    EXPECT_THROW(Call("BuscarFechaServidor"), EDatabaseError) << "a refused login opens no session";
}

// Login answers 2 for the handover-only user, yet that session can fetch data. The blocked user
// gets 0 like a normal login; the difference shows in flag 4 and the text at index 3, and then in
// Fetch raising while a plain method still runs.
TEST_F(LocalServerLogin, MarksHandoverOnlyAndBlockedUsers) {
    Call("Set_Appserver", {"SOCKET", serverText_});
    EXPECT_EQ(Login("MENU", "Zolta-Menu-2026"), 2);
    EXPECT_NO_THROW(server_.Fetch("DtsPGnEmpre", "", {{"PSM_COD_EMPR", TFieldType::ftSmallint, 1}}));

    EXPECT_EQ(Login("BLOQUEO", "Zolta-Bloqueo-2026"), 0);
    EXPECT_TRUE(answer_[4].AsBoolean());
    EXPECT_FALSE(answer_[3].AsString().empty());
    EXPECT_NO_THROW(Call("BuscarFechaServidor"));
    EXPECT_THROW(server_.Fetch("DtsPGnEmpre", "", {{"PSM_COD_EMPR", TFieldType::ftSmallint, 1}}), EDatabaseError)
        << "a blocked user reads no data";
}

TEST_F(LocalServerLogin, RefusesMethodsAndProvidersBeforeALogin) {
    EXPECT_THROW(Call("BuscarFechaServidor"), EDatabaseError);
    EXPECT_THROW(Call("EjecutarSQL", {Variant::ArrayOf({"DELETE FROM NM_ZOLTA", Variant::Array(0, -1)}), Variant(), ""}),
                 EDatabaseError);
    EXPECT_THROW(Call("ActualizarSalidas", {"VNmZolta"}), EDatabaseError);
    EXPECT_THROW(server_.Fetch("DtsPNmZolta", "", {}), EDatabaseError);
    // The full 3000 demo rows show that the DELETE sent without a session did not run before the
    // call raised.
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
}

TEST_F(LocalServerLogin, UnknownMethodsAndWrongArgumentCountsRaise) {
    EXPECT_THROW(Call("BorrarTodo"), EServerMethodError);
    // ProgramLogin gets one argument here, so the call must raise for the count instead of
    // answering as a refused login does.
    EXPECT_THROW(Call("ProgramLogin", {LoginRequest("ADMIN", "x")}), EServerMethodError);
}

TEST_F(LocalServerLogin, DatabaseFilesThatCannotServeRaiseOnSetAppserver) {
    if (OnPostgres()) GTEST_SKIP() << "what a database file does";
    const std::filesystem::path notADatabase = VorlixRoot() / "not-a-database.sqlite";
    { std::ofstream(notADatabase) << "these are not the pages of a database, just some text"; }
    const std::filesystem::path empty = VorlixRoot() / "empty.sqlite";
    // A file left by an earlier run is removed first, so that the one created below is a valid
    // SQLite database without tables.
    std::filesystem::remove(empty);
    { SqliteDatabase created(empty.string(), SqliteDatabase::Mode::CreateIfMissing); }
    // The three paths fail in different ways: no file, a file that is not SQLite, and a SQLite
    // file without the server's tables. The message must name the path in each case.
    for (const std::filesystem::path& path : {VorlixRoot() / "missing.sqlite", notADatabase, empty}) {
        try {
            Call("Set_Appserver", {"SOCKET", path.string()});
            ADD_FAILURE() << path;
        } catch (const EDatabaseError& error) {
            EXPECT_NE(error.Message.find(path.string()), std::string::npos) << error.Message;
        }
    }
    // Asking for a missing file by name must not create it, unlike the empty server text in the
    // next test.
    EXPECT_FALSE(std::filesystem::exists(VorlixRoot() / "missing.sqlite"));
}

TEST_F(LocalServerLogin, AnEmptyServerTextCreatesTheDemoDatabaseOnceAndWindowsPathsMapUnderTheRoot) {
    if (OnPostgres()) GTEST_SKIP() << "what a database file does";
    const char* formerRoot = std::getenv("VORLIX_ROOT");
    // The value is copied because setenv below may invalidate the pointer that getenv returned.
    const std::string former = formerRoot ? formerRoot : "";
    const std::filesystem::path root = VorlixRoot() / "fresh-root";
    // Starting without the folder makes the server create root and data itself, so the permissions
    // checked below are the ones it sets.
    std::filesystem::remove_all(root);
    setenv("VORLIX_ROOT", root.c_str(), 1);
    Call("Set_Appserver", {"SOCKET", ""});
    EXPECT_TRUE(std::filesystem::exists(root / "data" / "vorlix-demo.sqlite"));
    // Payroll rows and credential hashes: the user's alone.
    const auto permissions = [](const std::filesystem::path& path) {
        // The mask keeps the nine read, write and execute bits, so the comparisons are exact: 0700
        // for folders and 0600 for files.
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    for (const std::filesystem::path& folder : {root, root / "data"})
        EXPECT_EQ(permissions(folder), std::filesystem::perms::owner_all) << folder;
    // The -wal file is SQLite's write-ahead log; it holds changed pages of the database and so
    // needs the same permissions.
    for (const char* file : {"vorlix-demo.sqlite", "vorlix-demo.sqlite-wal"})
        EXPECT_EQ(permissions(root / "data" / file),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    EXPECT_EQ(Login("ADMIN", "Zolta-Admin-2026"), 0);
    EXPECT_EQ(answer_[1].AsString(), "vorlix-demo.sqlite");

    std::filesystem::copy_file(file_, root / "data" / "Nomina.sqlite");
    // The drive and first folder map to the root, and the rest is matched without regard to case:
    // DATA finds data and nomina.sqlite finds Nomina.sqlite. The session then reports the name as
    // it is on disk.
    Call("Set_Appserver", {"SOCKET", "c:\\Vorlix\\DATA\\nomina.sqlite"});
    EXPECT_EQ(Login("ADMIN", "Zolta-Admin-2026"), 0);
    EXPECT_EQ(answer_[1].AsString(), "Nomina.sqlite");
    // Here formerRoot only tells whether the variable was set; the value put back comes from the
    // copy.
    if (formerRoot)
        setenv("VORLIX_ROOT", former.c_str(), 1);
    else
        unsetenv("VORLIX_ROOT");
}

using LocalServerMethods = ServerTest;

TEST_F(LocalServerMethods, ServerTimeIsNow) {
    Connect();
    const double before = Now();
    const Variant time = Call("BuscarFechaServidor");
    EXPECT_EQ(time.Type(), VarType::Date);
    // Date values count days, so 1.0 / 86400 is one second of tolerance on either side.
    EXPECT_GE(time.AsDateTime(), before - 1.0 / 86400);
    EXPECT_LE(time.AsDateTime(), Now() + 1.0 / 86400);
}

TEST_F(LocalServerMethods, EjecutarSqlDeletesInOneGo) {
    Connect();
    const double inCompany3 = Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 3");
    ASSERT_GT(inCompany3, 0);
    // The statement comes as two lines and without FROM, and it must still run as a single DELETE.
    // The empty array, with bounds 0 to -1, means that it has no parameters.
    const Variant result =
        Call("EjecutarSQL", {Variant::ArrayOf({Lines({" DELETE ", "NM_ZOLTA WHERE COD_EMPO = 3"}), Variant::Array(0, -1)}),
                             Variant(), ""});
    EXPECT_EQ(result.AsInteger(), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 3"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000 - inCompany3);
}

TEST_F(LocalServerMethods, EjecutarSqlWritesTheLogRowItIsGivenInTheStatementsTransaction) {
    Connect();
    const auto run = [&](const char* sql, const char* operation) {
        return Call("EjecutarSQL", {Variant::ArrayOf({sql, Variant::Array(0, -1)}), Variant(operation), ""}).AsInteger();
    };
    ASSERT_EQ(run("DELETE NM_ZOLTA WHERE COD_EMPO = 3", "D"), 0) << written_[2].AsString();
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 3"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO WHERE OPE_LOGB = 'D' AND USU_LOGB = 'ADMIN' AND "
                     "TAB_LOGB = 'NM_ZOLTA' AND SQL_LOGB = 'DELETE NM_ZOLTA WHERE COD_EMPO = 3'"),
              1);

    const double before = Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 2");
    const double logRows = Scalar("SELECT count(*) FROM GN_LOGBO");
    // The two-letter operation makes the log row fail, and the call answers 1. As both writes
    // share a transaction, the rows of company 2 must still be there.
    EXPECT_EQ(run("DELETE NM_ZOLTA WHERE COD_EMPO = 2", "DE"), 1) << "an operation is one letter";
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 2"), before) << "the delete went with it";
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO"), logRows);
}

TEST_F(LocalServerMethods, EjecutarSqlUpdatesWithTheServerTimeAsItsParameters) {
    Connect();
    // Adding 0.5 to a date gives noon. Half a day is exact in binary, so the stored value can be
    // compared for equality below.
    const double stamp = EncodeDate(2026, 12, 24) + 0.5;
    const Variant result = Call(
        "EjecutarSQL",
        {Variant::ArrayOf({"UPDATE NM_ZOLTA SET ACT_HORA = :ACT_HORA, ACT_ESTA = 'M' WHERE COD_EMPO = 2",
                           Variant::FromDate(stamp)}),
         Variant(), ""});
    EXPECT_EQ(result.AsInteger(), 0) << written_[2].AsString();
    EXPECT_EQ(Scalar("SELECT min(ACT_HORA) FROM NM_ZOLTA WHERE COD_EMPO = 2"), stamp);
}

TEST_F(LocalServerMethods, EjecutarSqlAnswersOneWithTheDatabaseMessageAndChangesNothing) {
    Connect();
    struct Refused {
        const char* sql;
        const char* message;
    };
    // The three statements fail for different reasons: the syntax, a column that must have a
    // value, and a table the server protects. In each case the call answers 1 with the reason in
    // written_[2] instead of raising.
    for (const Refused& refused : {Refused{" DELETE \r\n SELECT * FROM NM_ZOLTA", "syntax error"},
                                   Refused{"UPDATE NM_ZOLTA SET COD_EMPO = NULL", "Falta el valor de COD_EMPO en NM_ZOLTA"},
                                   Refused{"DELETE FROM GN_USUAR", "El servidor no permite esta sentencia"}}) {
        const Variant result =
            Call("EjecutarSQL", {Variant::ArrayOf({refused.sql, Variant::Array(0, -1)}), Variant(), ""});
        EXPECT_EQ(result.AsInteger(), 1) << refused.sql;
        EXPECT_NE(written_[2].AsString().find(refused.message), std::string::npos) << written_[2].AsString();
    }
    // Counting the rows whose COD_EMPO is not null covers both dangers at once: a deleted row and
    // a row set to NULL would each lower the 3000.
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO IS NOT NULL"), 3000);
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_USUAR"), 6);
}

TEST_F(LocalServerMethods, EjecutarSqlChangesOnlyTheRowsOfTheProgramsTable) {
    Connect();
    const double logRows = Scalar("SELECT count(*) FROM GN_LOGBO");
    // The list varies the form as well as the table: DELETE with and without FROM, a quoted name,
    // a schema prefix on NM_ZOLTA itself, a leading WITH, and statements of other kinds. All must
    // get the same refusal.
    for (const char* sql : {"DELETE FROM GN_LOGBO", "DELETE GN_NOTAS", "UPDATE GN_EMPRE SET NOM_EMPR = 'x'",
                            "UPDATE \"GN_LOGBO\" SET OPE_LOGB = 'X'", "UPDATE main.NM_ZOLTA SET ACT_ESTA = 'X'",
                            "INSERT INTO NM_ZOLTA SELECT * FROM NM_ZOLTA",
                            "WITH todo AS (SELECT 1) DELETE FROM GN_LOGBO", "SELECT * FROM NM_ZOLTA"}) {
        const Variant result = Call("EjecutarSQL", {Variant::ArrayOf({sql, Variant::Array(0, -1)}), Variant(), ""});
        EXPECT_EQ(result.AsInteger(), 1) << sql;
        EXPECT_EQ(written_[2].AsString(), "EjecutarSQL solo ejecuta un DELETE o un UPDATE de NM_ZOLTA") << sql;
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO"), logRows);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE ACT_ESTA = 'X'"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
}

TEST_F(LocalServerMethods, ProgramPathsComeBackAsOneCommaTextInTheOrderAsked) {
    Connect();
    Variant type = "C", user = "ADMIN";
    const Variant result = Call("BuscarPathProgramaArreglo",
                                {Variant::ArrayOf({"\"VGnTerce\",\"VNmEntid\", \"VNmEntid\", \"VNoExiste\""}),
                                 "ADMIN Zolta-Admin-2026 1C", type, user, Variant()});
    (void)result;
    // The paths come back in the last argument, not in the call's result. A name asked for twice
    // is answered twice, an unknown one adds nothing, and a comma follows each path, the last
    // included.
    const Variant answer = written_[4];
    ASSERT_TRUE(answer.IsArray());
    EXPECT_EQ(answer[0].AsString(),
              "c:\\Vorlix\\Programas\\VGnTerce.dll,c:\\Vorlix\\Programas\\VNmEntid.dll,"
              "c:\\Vorlix\\Programas\\VNmEntid.dll,");
}

// Another user's server runs on another connection to the same file.
TEST_F(LocalServerMethods, WritesOfAnotherConnectionAreSeenAfterTheLoginAndThePathLookup) {
    // The login and the lookup run before the other connection writes. If either left a read
    // transaction open, the fetch below would still see the older state and miss the new row.
    Connect();
    Call("BuscarPathProgramaArreglo", {Variant::ArrayOf({"\"VGnTerce\""}), "ADMIN", "C", "ADMIN", Variant()});
    ServerDatabase::OpenEngine(serverText_)
        ->Prepare("INSERT INTO GN_DGRAF VALUES ('VNmZolta', 9, 'De otro usuario', '')", SqlTrust::Server)
        ->Run();
    const RowSet rows = server_.Fetch("DtsPTemporal", "SELECT NOM_DGRA FROM GN_DGRAF WHERE RMT_DGRA = 9", {});
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(VarToStr(rows.rows[0][0]), "De otro usuario");
}

TEST_F(LocalServerMethods, ARepeatedLookUpReadsWhatAnotherConnectionCommittedBetween) {
    Connect();
    const RowSet some = server_.Fetch("DtsPTemporal", "SELECT COD_EMPR, COD_EMPL FROM BI_EMPLE LIMIT 1", {});
    const std::vector<ProviderParam> params = {{"PSM_COD_EMPR", TFieldType::ftSmallint, some.rows[0][0]},
                                               {"PFL_COD_EMPL", TFieldType::ftFloat, some.rows[0][1]}};
    // The lambda repeats the same provider, statement and parameters, so an answer kept from the
    // first call would show as the old name in the second.
    auto name = [&] { return VarToStr(server_.Fetch("DtsPBiEmple", "", params).rows.at(0)[1]); };
    const std::string before = name();
    auto otherUser = ServerDatabase::OpenEngine(serverText_);
    auto rename = otherUser->Prepare("UPDATE BI_EMPLE SET NOM_EMPL = 'Otro nombre' WHERE COD_EMPR = ? AND COD_EMPL = ?",
                                     SqlTrust::Server);
    rename->Bind(1, some.rows[0][0]);
    rename->Bind(2, some.rows[0][1]);
    rename->Run();
    // This guards the next check: if the demo name were already the new one, a stale answer would
    // pass unnoticed.
    EXPECT_NE(before, "Otro nombre");
    EXPECT_EQ(name(), "Otro nombre");
}

TEST_F(LocalServerMethods, ExitIsRecordedForTheSession) {
    Connect();
    Call("ActualizarSalidas", {"VNmZolta"});
    // Exactly one row must carry an exit time.
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_SALID WHERE COD_USUA = 'ADMIN' AND FEC_SALI IS NOT NULL"), 1);
}

}  // namespace
