/*
 * Exercises the server's data providers: reading rows in packets or whole, and posting single-row
 * changes back. A request names a provider and carries a statement with its parameters; an empty
 * statement asks for the provider's own. For writes, Change pairs the fields of an earlier read
 * with the original and current values, and Post hands them to Apply with the main statement. Row
 * values are addressed by position, so the indexes in the tests depend on the column order of that
 * statement. Scalar then checks the table itself, and many counts rely on the 3000 demo rows.
 */
#include <algorithm>

#include "ServerFixture.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/server/ServerMessages.h"

namespace {

// The tests index rows by this order, among others 1 for ACT_HORA, 5 for NRO_CONT, 8 for FEC_PROC,
// 11 for POR_DIST and 12 for VAL_TRAN. Moving a column means changing those indexes. The trailing
// spaces let Zolta append a WHERE clause directly.
const char* const zoltaStatement =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H    ";

class Providers : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Connect();
    }

    RowSet Zolta(const std::string& suffix = "", const std::vector<ProviderParam>& params = {}) {
        return server_.Fetch("DtsPNmZolta", std::string(zoltaStatement) + suffix + "\r\n", params);
    }

    // An insert passes an empty original and a delete an empty current; a modify needs both, with
    // values in the order of read.fields.
    RowChange Change(UpdateKind kind, const RowSet& read, std::vector<Variant> original, std::vector<Variant> current) {
        return RowChange{kind, read.fields, std::move(original), std::move(current)};
    }

    // The statement goes without the WHERE clause that the rows may have been read with; the row
    // to change is found from the original values in the change.
    void Post(const RowChange& change) { server_.Apply("DtsPNmZolta", std::string(zoltaStatement) + "\r\n", change); }

    static int FieldIndex(const RowSet& rows, const std::string& name) {
        for (std::size_t i = 0; i < rows.fields.size(); ++i) {
            if (rows.fields[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(Providers, RowsComeInPacketsOfTheAskedSizeWithTheFieldsInTheFirst) {
    const RowPacket first = server_.Open("DtsPNmZolta", zoltaStatement, {}, 1000);
    EXPECT_EQ(first.fields.size(), 13u);
    EXPECT_EQ(first.rows.size(), 1000u);
    ASSERT_NE(first.cursor, 0);
    std::size_t rows = first.rows.size();
    // A nonzero cursor means that more can be asked for. The loop starts from a copy of the first
    // packet, whose rows are already counted, and adds the size of each further packet until one
    // comes back with cursor 0.
    for (RowPacket next = first; next.cursor != 0; rows += next.rows.size()) {
        next = server_.FetchMore(next.cursor, 1000);
        EXPECT_TRUE(next.fields.empty());
    }
    EXPECT_EQ(rows, 3000u);
    // A finished cursor is gone from the server, so using its number again must raise NotFound
    // instead of giving an empty packet.
    try {
        server_.FetchMore(first.cursor, 1000);
        ADD_FAILURE() << "the cursor ended with its last packet";
    } catch (const EAppServerError& error) {
        EXPECT_EQ(error.Kind, ServerErrorKind::NotFound);
    }
    EXPECT_EQ(server_.Open("DtsPNmZolta", zoltaStatement, {}, 0).rows.size(), 3000u) << "0 asks for every row";
}

TEST_F(Providers, MainDatasetDescribesTheThirteenColumns) {
    const RowSet rows = Zolta();
    ASSERT_EQ(rows.fields.size(), 13u);
    EXPECT_EQ(rows.rows.size(), 3000u);
    struct Expected {
        const char* name;
        TFieldType type;
        int size;
        bool required;
    };
    // Size is the declared length for the fixed character columns and 0 for the other types. The
    // required flag marks the columns that a row cannot leave empty.
    const Expected expected[] = {
        {"ACT_USUA", TFieldType::ftFixedChar, 8, false}, {"ACT_HORA", TFieldType::ftDateTime, 0, false},
        {"ACT_ESTA", TFieldType::ftFixedChar, 1, false}, {"COD_EMPO", TFieldType::ftSmallint, 0, true},
        {"COD_EMPL", TFieldType::ftFloat, 0, false},     {"NRO_CONT", TFieldType::ftFixedChar, 12, true},
        {"COD_EMPD", TFieldType::ftSmallint, 0, true},   {"COD_CCOS", TFieldType::ftSmallint, 0, true},
        {"FEC_PROC", TFieldType::ftDateTime, 0, true},   {"COD_CUEN", TFieldType::ftFixedChar, 30, true},
        {"COD_CONC", TFieldType::ftSmallint, 0, true},   {"POR_DIST", TFieldType::ftFloat, 0, false},
        {"VAL_TRAN", TFieldType::ftFloat, 0, false},
    };
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(rows.fields[i].name, expected[i].name);
        EXPECT_EQ(rows.fields[i].type, expected[i].type) << expected[i].name;
        EXPECT_EQ(rows.fields[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(rows.fields[i].required, expected[i].required) << expected[i].name;
    }
    // The values themselves must carry the matching variant type, not just the field descriptions:
    // a date for FEC_PROC and a small integer for COD_EMPO.
    EXPECT_EQ(rows.rows[0][8].Type(), VarType::Date);
    EXPECT_EQ(rows.rows[0][3].Type(), VarType::SmallInt);
}

TEST_F(Providers, EveryLookUpStatementFindsItsRowOnTheDemoData) {
    // Company and employee come from an active contract because the DtsPNmContr statement filters
    // on IND_ACTI = 'A'; another employee could give no row there. The ORDER BY makes employees
    // with the lowest code come first.
    const RowSet active = server_.Fetch(
        "DtsPTemporal", "SELECT COD_EMPR, COD_EMPL, NRO_CONT FROM NM_CONTR WHERE IND_ACTI = 'A' ORDER BY COD_EMPL", {});
    ASSERT_FALSE(active.rows.empty());
    const Variant company = active.rows[0][0], employee = active.rows[0][1];
    struct LookUp {
        const char* provider;
        std::string statement;
        std::vector<ProviderParam> params;
    };
    // The account code is padded with spaces because COD_CUEN is a fixed character column of 30.
    // The DtsPGnEmpre entry must stay first, as its parameters are used again through lookUps[0]
    // below.
    const LookUp lookUps[] = {
        {"DtsPGnEmpre",
         Lines({"SELECT COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR, BMP_REPO", "FROM GN_EMPRE", "WHERE (COD_EMPR = :PSM_COD_EMPR)"}),
         {{"PSM_COD_EMPR", TFieldType::ftSmallint, company}}},
        {"DtsPBiEmple",
         Lines({"SELECT COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE", "FROM BI_EMPLE", "WHERE (COD_EMPR = :PSM_COD_EMPR) AND",
                "(COD_EMPL = :PFL_COD_EMPL)"}),
         {{"PSM_COD_EMPR", TFieldType::ftSmallint, company}, {"PFL_COD_EMPL", TFieldType::ftFloat, employee}}},
        {"DtsPNmContr",
         Lines({"SELECT COD_EMPL, NRO_CONT", "FROM NM_CONTR", "WHERE (COD_EMPR = :PSM_COD_EMPR) AND",
                "(COD_EMPL = :PFL_COD_EMPL) AND", "(IND_ACTI = 'A')"}),
         {{"PSM_COD_EMPR", TFieldType::ftSmallint, company}, {"PFL_COD_EMPL", TFieldType::ftFloat, employee}}},
        {"DtsPGnCcost",
         Lines({"SELECT COD_CCOS, NOM_CCOS", "FROM GN_CCOST", "WHERE (COD_EMPR = :PSM_COD_EMPR) AND", "(COD_CCOS = :PSM_COD_CCOS)"}),
         {{"PSM_COD_EMPR", TFieldType::ftSmallint, company}, {"PSM_COD_CCOS", TFieldType::ftSmallint, 20}}},
        {"DtsPNmConce",
         Lines({"SELECT COD_CONC, NOM_CONC", "FROM NM_CONCE", "WHERE (COD_EMPR = :PSM_COD_EMPR) AND", "(COD_CONC = :PSM_COD_CONC)"}),
         {{"PSM_COD_EMPR", TFieldType::ftSmallint, company}, {"PSM_COD_CONC", TFieldType::ftSmallint, 1}}},
        {"DtsPNmNcmco",
         Lines({"SELECT COD_CUEN, NOM_CUEN", "FROM NM_NCMCO", "WHERE (COD_EMPR = :PSM_COD_EMPR) AND", "(COD_CUEN = :PST_COD_CUEN)"}),
         {{"PSM_COD_EMPR", TFieldType::ftSmallint, company}, {"PST_COD_CUEN", TFieldType::ftFixedChar, "510506                        "}}},
    };
    for (const LookUp& lookUp : lookUps) {
        const RowSet rows = server_.Fetch(lookUp.provider, lookUp.statement, lookUp.params);
        EXPECT_EQ(rows.rows.size(), 1u) << lookUp.provider;
        // The empty statement makes the provider run its own, which must accept the same
        // parameters and find one row as well.
        const RowSet own = server_.Fetch(lookUp.provider, "", lookUp.params);
        EXPECT_EQ(own.rows.size(), 1u) << lookUp.provider << " with its own statement";
    }
    // Field 4 is BMP_REPO. A bitmap file begins with the letters BM, so the check shows that the
    // bytes arrive as binary content from their start.
    const RowSet picture = server_.Fetch("DtsPGnEmpre", "", lookUps[0].params);
    EXPECT_EQ(picture.fields[4].type, TFieldType::ftBlob);
    EXPECT_EQ(picture.rows[0][4].AsString().substr(0, 2), "BM");
}

TEST_F(Providers, AggregateStatementOfTheSpreadsheetRuns) {
    const std::string aggregate =
        " SELECT CONCAT (CONCAT (RTRIM (H.COD_CUEN), ' ') , C.NOM_CUEN) AS COD_CUEN, H.COD_EMPO, H.COD_EMPL, "
        " H.COD_EMPD, H.COD_CCOS,  SUM (H.VAL_TRAN) AS VAL_TRAN  FROM NM_ZOLTA H, NM_NCMCO C, BI_EMPLE E WHERE"
        " (H.COD_EMPO = E.COD_EMPR) AND  (H.COD_EMPL = E.COD_EMPL) AND  (H.COD_EMPO = C.COD_EMPR) AND "
        " (H.COD_CUEN = C.COD_CUEN)  GROUP BY H.COD_CUEN, C.NOM_CUEN, H.COD_EMPO, H.COD_EMPL, E.NOM_EMPL, E.APE_EMPL,"
        " H.COD_EMPD, H.COD_CCOS  ORDER BY H.COD_CUEN, H.COD_EMPO, E.NOM_EMPL, E.APE_EMPL, H.COD_EMPD, H.COD_CCOS ";
    const RowSet rows = server_.Fetch("DtsPNmZoltaAgr", aggregate, {});
    ASSERT_FALSE(rows.rows.empty());
    EXPECT_EQ(rows.fields[0].type, TFieldType::ftString);
    EXPECT_EQ(rows.fields[5].type, TFieldType::ftFloat);
    // The group sums must add up to the table's total, which would fail if the joins dropped rows
    // or counted some twice. The tolerance of 0.01 allows for floating-point sums made in another
    // order.
    double total = 0;
    for (const auto& row : rows.rows) total += row[5].AsDouble();
    EXPECT_NEAR(total, Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA"), 0.01);
    // rfind with position 0 tests for a prefix. RTRIM has removed the padding of the code, so
    // exactly one space stands between it and the name.
    EXPECT_EQ(rows.rows[0][0].AsString().rfind("510506 SUELDOS", 0), 0u);
}

TEST_F(Providers, DatesCompareChronologicallyAsParametersAndAsQuotedSessionDates) {
    const RowSet all = Zolta();
    const Variant processed = all.rows[0][8];
    int sameDay = 0;
    // The comparison counts as 1 or 0, so sameDay is the number of rows that the filtered reads
    // below must return.
    for (const auto& row : all.rows) sameDay += row[8] == processed;

    const RowSet byParameter = Zolta("WHERE FEC_PROC = :P_FEC", {{"P_FEC", TFieldType::ftDateTime, processed}});
    EXPECT_EQ(static_cast<int>(byParameter.rows.size()), sameDay);

    // Written as the session's format writes it, whatever the process's format settings are.
    TFormatSettings session;
    // A slash in the pattern is written as the DateSeparator of the settings passed in, so it has
    // to be set here for the text to hold slashes.
    session.DateSeparator = '/';
    const std::string quoted = "'" + FormatDateTime("dd/mm/yyyy", processed.AsDateTime(), session) + "'";
    EXPECT_EQ(static_cast<int>(Zolta("WHERE FEC_PROC = " + quoted).rows.size()), sameDay);
    // BETWEEN includes both ends, so the same date twice must select that day's rows.
    EXPECT_EQ(static_cast<int>(Zolta("WHERE H.FEC_PROC between " + quoted + " and " + quoted).rows.size()), sameDay);

    // The period is half-open: it takes in 1 March and stops before 1 April, so times late on 31
    // March still belong to it.
    const double start = EncodeDate(2024, 3, 1), end = EncodeDate(2024, 4, 1);
    const RowSet filtered = Zolta("WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA ORDER BY ACT_HORA",
                                  {{"P_FEC_INIC", TFieldType::ftDateTime, Variant::FromDate(start)},
                                   {"P_FEC_FINA", TFieldType::ftDateTime, Variant::FromDate(end)}});
    ASSERT_FALSE(filtered.rows.empty());
    EXPECT_EQ(filtered.rows.size(),
              Scalar("SELECT count(*) FROM NM_ZOLTA WHERE ACT_HORA >= " + DateLiteral(start) +
                     " AND ACT_HORA < " + DateLiteral(end)));
    for (const auto& row : filtered.rows) {
        EXPECT_GE(row[1].AsDateTime(), start);
        EXPECT_LT(row[1].AsDateTime(), end);
    }
    // These dates tell the two orders apart: read day first they span March 2024, read month first
    // they would run from 3 to 4 January.
    const RowSet quotedPeriod = Zolta("WHERE ACT_HORA >= '01/03/2024' and ACT_HORA < '01/04/2024'");
    EXPECT_EQ(quotedPeriod.rows.size(), filtered.rows.size());
}

TEST_F(Providers, InsertEditAndDeleteReachTheFileAtOnce) {
    // The condition is false for all rows, so the read brings the field descriptions that a post
    // needs and no data.
    const RowSet read = Zolta("WHERE 1=0");
    const double processed = EncodeDate(2025, 1, 31);
    // ACT_HORA is processed + 1.25, which is 06:00 on the following day. The smallint columns get
    // int16 values, the type in which the server returns them.
    std::vector<Variant> row = {"ADMIN", Variant::FromDate(processed + 1.25), "A", std::int16_t(1), 10000000.0,
                                "C-TEST", std::int16_t(2), std::int16_t(20), Variant::FromDate(processed),
                                "510506", std::int16_t(1), 50.0, 1234567.5};
    Post(Change(UpdateKind::Insert, read, {}, row));
    EXPECT_EQ(Scalar("SELECT VAL_TRAN FROM NM_ZOLTA WHERE NRO_CONT = 'C-TEST'"), 1234567.5);

    std::vector<Variant> edited = row;
    edited[11] = 25.0;
    edited[12] = 99.0;
    edited[2] = "M";
    // The original must be the row as it now stands in the table; the delete below therefore
    // passes edited, not row.
    Post(Change(UpdateKind::Modify, read, row, edited));
    EXPECT_EQ(Scalar("SELECT VAL_TRAN FROM NM_ZOLTA WHERE NRO_CONT = 'C-TEST' AND ACT_ESTA = 'M'"), 99.0);

    Post(Change(UpdateKind::Delete, read, edited, {}));
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE NRO_CONT = 'C-TEST'"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
}

TEST_F(Providers, EveryPostIsMatchedByItsOwnFieldsThroughTheSameStatement) {
    const RowSet read = Zolta("WHERE 1=0");
    std::vector<Variant> row = {"ADMIN", Variant::FromDate(45000.5), "A", std::int16_t(1), 10000000.0, "C-ORDEN",
                                std::int16_t(2), std::int16_t(20), Variant::FromDate(45000), "510506", std::int16_t(1),
                                50.0, 10.0};
    Post(Change(UpdateKind::Insert, read, {}, row));

    // The same fields in the opposite order.
    RowSet reversed = read;
    // Only the fields and values are turned round, while Post still sends the statement in its
    // usual order. Values matched by position would land in the wrong columns.
    std::reverse(reversed.fields.begin(), reversed.fields.end());
    std::vector<Variant> original(row.rbegin(), row.rend()), edited = original;
    edited[0] = 20.0;  // VAL_TRAN
    Post(Change(UpdateKind::Modify, reversed, original, edited));
    EXPECT_EQ(Scalar("SELECT VAL_TRAN FROM NM_ZOLTA WHERE NRO_CONT = 'C-ORDEN'"), 20.0);

    // Without the contract number, a key column, the row cannot be located.
    RowSet keyless = read;
    // Index 5 is NRO_CONT; the same position is erased from both value lists below to keep them in
    // step with the fields.
    keyless.fields.erase(keyless.fields.begin() + 5);
    // The row is brought up to the 20.0 posted above, so that the missing key column is the one
    // thing wrong with the next post.
    row[12] = 20.0;
    std::vector<Variant> before = row, after = row;
    before.erase(before.begin() + 5);
    after.erase(after.begin() + 5);
    // With position 5 gone, VAL_TRAN has moved from 12 to 11.
    after[11] = 30.0;
    try {
        Post(Change(UpdateKind::Modify, keyless, before, after));
        FAIL() << "a row was changed without its whole key";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, ServerMessages::KeyNotRead("NRO_CONT", "NM_ZOLTA"));
    }
    EXPECT_EQ(Scalar("SELECT VAL_TRAN FROM NM_ZOLTA WHERE NRO_CONT = 'C-ORDEN'"), 20.0);
}

TEST_F(Providers, RefusedPostsLeaveTheTableAsItWas) {
    const RowSet all = Zolta();
    const std::vector<Variant> existing = all.rows[0];
    // The row count alone would miss a changed value; the sum would show the 5.0 of the stale edit
    // if it reached a row.
    const double before = Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA");
    try {
        Post(Change(UpdateKind::Insert, all, {}, existing));
        FAIL() << "a duplicate key was accepted";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Ya existe una fila con la misma llave en NM_ZOLTA");
    }
    std::vector<Variant> stale = existing;
    stale[5] = "C-GONE";  // a row that another user deleted meanwhile
    std::vector<Variant> edited = stale;
    edited[12] = 5.0;
    EXPECT_THROW(Post(Change(UpdateKind::Modify, all, stale, edited)), EDatabaseError);
    // The original is a row that exists, so the refusal has to come from the text given for
    // FEC_PROC at index 8.
    std::vector<Variant> invalid = existing;
    invalid[8] = "not a date";
    EXPECT_THROW(Post(Change(UpdateKind::Modify, all, existing, invalid)), EDatabaseError);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
    EXPECT_EQ(Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA"), before);
}

TEST_F(Providers, LogRowsAndNotesGoThroughTheTemporaryProvider) {
    const std::string statement = "SELECT * FROM GN_LOGBO WHERE 1 = 0";
    // The read returns no rows; its six fields describe the row inserted next. Field 4 is a memo
    // and takes the logged statement with its line break.
    const RowSet read = server_.Fetch("DtsPTemporal", statement, {});
    ASSERT_EQ(read.fields.size(), 6u);
    EXPECT_EQ(read.fields[4].type, TFieldType::ftMemo);
    server_.Apply("DtsPTemporal", statement,
                  {UpdateKind::Insert, read.fields, {},
                   {"D", "ADMIN", Variant::FromDate(Now()), "NM_ZOLTA", Lines({" DELETE ", "NM_ZOLTA WHERE COD_EMPO = 3"}),
                    Variant::Null()}});
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO WHERE OPE_LOGB = 'D' AND TAB_LOGB = 'NM_ZOLTA'"), 1);
    // The change holds a real row with its full key, so the refusal is about the table and not
    // about a row that cannot be found.
    EXPECT_THROW(server_.Apply("DtsPTemporal", std::string(zoltaStatement),
                               Change(UpdateKind::Delete, Zolta(), Zolta().rows[0], {})),
                 EDatabaseError)
        << "the temporary provider writes only the log and the notes";
    const std::string notes = "SELECT FOR_NOTA, LLA_NOTA, NUM_NOTA, USU_NOTA, FEC_NOTA, TEX_NOTA FROM GN_NOTAS WHERE 1 = 0";
    const RowSet noteFields = server_.Fetch("DtsPTemporal", notes, {});
    // The number of the note is sent as null, and the row must be accepted that way.
    server_.Apply("DtsPTemporal", notes,
                  {UpdateKind::Insert, noteFields.fields, {},
                   {"TFrmNmZolta", "1", Variant::Null(), "ADMIN", Variant::FromDate(Now()), "Revisar la distribución"}});
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_NOTAS WHERE FOR_NOTA = 'TFrmNmZolta' AND LLA_NOTA = '1'"), 1);
}

TEST_F(Providers, BadRequestsRaiseClearDatabaseErrors) {
    struct Bad {
        const char* provider;
        const char* statement;
        std::vector<ProviderParam> params;
        const char* message;
        ServerErrorKind kind;
    };
    using enum ServerErrorKind;
    // The kind separates who turned the request down: NotFound for an unknown provider, Internal
    // for an error that the database engine reports, and Refused for what the server rejects by
    // its own rules. The message is a fragment to be found anywhere in the full text.
    const Bad cases[] = {
        {"DtsPNoExiste", "", {}, "no tiene el proveedor", NotFound},
        {"DtsPTemporal", "SELEC * FROM NM_ZOLTA", {}, "syntax error", Internal},
        {"DtsPTemporal", "SELECT * FROM NO_TABLE", {}, "No existe la tabla NO_TABLE", Internal},
        {"DtsPTemporal", "", {}, "no tiene sentencia propia", Refused},
        {"DtsPTemporal", "DELETE FROM NM_ZOLTA", {}, "solo ejecuta sentencias que leen", Refused},
        {"DtsPTemporal", "SELECT * FROM GN_USUAR", {}, "no permite esta sentencia", Refused},
        {"DtsPTemporal", "SELECT 1; SELECT 2", {}, "una sola sentencia", Refused},
        {"DtsPGnEmpre", "", {{"PSM_COD_EMPR", TFieldType::ftSmallint, "uno"}}, "no es un entero válido", Refused},
        {"DtsPGnEmpre", "", {}, "PSM_COD_EMPR", Refused},
        {"DtsPGnEmpre", "", {{"PSM_COD_EMPR", TFieldType::ftSmallint, Variant::ArrayOf({1})}}, "no se puede guardar",
         Refused},
    };
    for (const Bad& bad : cases) {
        try {
            server_.Fetch(bad.provider, bad.statement, bad.params);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << bad.statement;
        } catch (const EAppServerError& error) {
            EXPECT_NE(error.Message.find(bad.message), std::string::npos) << error.Message;
            EXPECT_EQ(error.Kind, bad.kind) << error.Message;
        }
    }
    // DtsPGnEmpre is a look-up provider, and a post through it must raise.
    EXPECT_THROW(server_.Apply("DtsPGnEmpre", "", {UpdateKind::Delete, {}, {}, {}}), EDatabaseError);
    const RowSet company = server_.Fetch("DtsPTemporal", "SELECT * FROM GN_EMPRE", {});
    // The fields and the row really come from GN_EMPRE, so the statement and the change agree with
    // each other and the table is what gets refused.
    EXPECT_THROW(server_.Apply("DtsPNmZolta", "SELECT * FROM GN_EMPRE", {UpdateKind::Delete, company.fields, company.rows[0], {}}),
                 EDatabaseError)
        << "the main provider writes only NM_ZOLTA";
    // A refused delete must also leave no trace: the five companies and the 3000 rows are still
    // there.
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_EMPRE"), 5);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
}

}  // namespace
