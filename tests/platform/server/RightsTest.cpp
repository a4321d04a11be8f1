/*
 * Tests the server's own checks by sending it changes directly, with no screen in between. Each
 * test logs in as a different demo user, posts single-row changes through Apply or whole
 * statements through EjecutarSQL, and compares the refusal text it gets back. It then counts rows
 * with Scalar, which reads the database past the server, so a refusal that still wrote something
 * would show up.
 */
#include "ServerFixture.h"
#include "platform/rtl/DateUtils.h"

// The server keeps to the session's profile whoever the client is: the
// screen hiding a button is not what stops a write.
namespace {

const char* const zoltaStatement = "SELECT * FROM NM_ZOLTA";
const char* const logStatement = "SELECT OPE_LOGB, USU_LOGB, FEC_LOGB, TAB_LOGB, SQL_LOGB, NUM_LOGB FROM GN_LOGBO";

class ServerRights : public ServerTest {
protected:
    // The login has to succeed before anything else in a test, since PostZolta builds its changes
    // from row 0 of the rows fetched here.
    void LogInAs(const std::string& user, const std::string& credential) {
        Call("Set_Appserver", {"SOCKET", serverText_});
        ASSERT_EQ(Login(user, credential), 0);
        zolta_ = server_.Fetch("DtsPNmZolta", zoltaStatement, {});
    }

    // Posts one change of the first row of NM_ZOLTA; the error text, or empty when it was applied.
    std::string PostZolta(UpdateKind kind) {
        // An insert carries only the new values, a delete only the original ones, and a modify
        // both. The marker text put at index 5 follows the column order of SELECT *; the first
        // test later searches NRO_CONT for it.
        std::vector<Variant> row = zolta_.rows[0];
        std::vector<Variant> edited = row;
        edited[5] = "C-DERECHOS";
        RowChange change{kind, zolta_.fields, {}, {}};
        if (kind != UpdateKind::Insert) change.original = row;
        if (kind != UpdateKind::Delete) change.current = edited;
        return Refusal([&] { server_.Apply("DtsPNmZolta", zoltaStatement, change); });
    }

    // EjecutarSQL answers through its third argument, so the text is read from written_ after the
    // call. The array with bounds 0 to -1 is empty: the statement has no parameters.
    std::string GroupStatement(const char* sql) {
        Call("EjecutarSQL", {Variant::ArrayOf({sql, Variant::Array(0, -1)}), Variant(), ""});
        return written_[2].AsString();
    }

    // Only EAppServerError becomes text; another exception type escapes and fails the test. A
    // wrong Kind is reported too, and the message is still returned for the caller to compare.
    template <class Work>
    static std::string Refusal(Work work) {
        try {
            work();
            return "";
        } catch (const EAppServerError& error) {
            EXPECT_EQ(error.Kind, ServerErrorKind::Refused) << error.Message;
            return error.Message;
        }
    }

    RowSet zolta_;
};

TEST_F(ServerRights, AUserWithoutRecordRightsWritesNothingToTheScreensTable) {
    LogInAs("CONSULTA", "Zolta-Consulta-2026");
    EXPECT_EQ(PostZolta(UpdateKind::Insert), "El usuario CONSULTA no tiene permiso para insertar filas en NM_ZOLTA");
    EXPECT_EQ(PostZolta(UpdateKind::Modify), "El usuario CONSULTA no tiene permiso para modificar filas de NM_ZOLTA");
    EXPECT_EQ(PostZolta(UpdateKind::Delete), "El usuario CONSULTA no tiene permiso para borrar filas de NM_ZOLTA");
    EXPECT_EQ(GroupStatement("UPDATE NM_ZOLTA SET ACT_ESTA = 'X'"),
              "El usuario CONSULTA no tiene permiso para modificar filas de NM_ZOLTA");
    EXPECT_EQ(GroupStatement("DELETE FROM NM_ZOLTA"), "El usuario CONSULTA no tiene permiso para borrar filas de NM_ZOLTA");
    // An insert and a delete that both went through would still leave 3000 rows, so the next count
    // searches for the values the attempts would have written.
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE ACT_ESTA = 'X' OR NRO_CONT = 'C-DERECHOS'"), 0);
}

TEST_F(ServerRights, AUserWithEveryRightInsertsModifiesAndDeletes) {
    LogInAs("DIGITA", "Zolta-Digita-2026");
    EXPECT_EQ(PostZolta(UpdateKind::Insert), "");
    EXPECT_EQ(PostZolta(UpdateKind::Delete), "");
    EXPECT_EQ(GroupStatement("UPDATE NM_ZOLTA SET ACT_ESTA = 'X' WHERE COD_EMPO = 1"), "");
    EXPECT_GT(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE ACT_ESTA = 'X'"), 0);
}

TEST_F(ServerRights, LogRowsAreOnlyAddedWithTheSessionsUserAndTheServersTime) {
    LogInAs("ADMIN", "Zolta-Admin-2026");
    // The condition matches no row; only the field list is needed to build the insert.
    const RowSet log = server_.Fetch("DtsPTemporal", logStatement + std::string(" WHERE 1 = 0"), {});
    const double before = Now();
    // The entry claims another user and a date in 2001, and both must be replaced. The number 77
    // serves to find the row again.
    RowChange entry{UpdateKind::Insert, log.fields, {},
                    {"B", "OTRO", Variant::FromDate(EncodeDate(2001, 1, 1)), "NM_ZOLTA", "DELETE FROM NM_ZOLTA", 77}};
    server_.Apply("DtsPTemporal", logStatement, entry);
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO WHERE NUM_LOGB = 77 AND USU_LOGB = 'ADMIN'"), 1);
    // Dates count in days, so 1.0 / 86400 allows one second of rounding in the stored time.
    EXPECT_GE(Scalar("SELECT FEC_LOGB FROM GN_LOGBO WHERE NUM_LOGB = 77"), before - 1.0 / 86400);

    // Fetched after the insert, so rows[0] exists, and its size is the count that must still hold
    // after the refused changes.
    const RowSet written = server_.Fetch("DtsPTemporal", logStatement, {});
    for (UpdateKind kind : {UpdateKind::Modify, UpdateKind::Delete}) {
        RowChange change{kind, written.fields, written.rows[0], {}};
        if (kind == UpdateKind::Modify) change.current = {"X", "ADMIN", Variant(), "", "", 1};
        EXPECT_EQ(Refusal([&] { server_.Apply("DtsPTemporal", logStatement, change); }),
                  "Las filas del registro de operaciones no se cambian ni se borran");
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO"), static_cast<double>(written.rows.size()));
}

}  // namespace
