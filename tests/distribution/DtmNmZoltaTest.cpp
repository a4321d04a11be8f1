/*
 * Checks the rules of the NM_ZOLTA dataset in its data module, with no screen: tests write fields
 * and look at what is refused, cleared, filled in or stored. The fixture starts a demo server,
 * logs a connection in, points the module's datasets at it and picks usable codes by SQL before it
 * opens the main dataset. Results are read both through the dataset's fields and past them, by
 * scalar queries on the server. Tests of refused or cancelled rows compare the whole table with a
 * text of it taken in SetUp. Company fields have to be written before the fields that depend on
 * them, because writing a company clears those.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "DemoServer.h"
#include "tests/support/TestDatabases.h"
#include "distribution/DtmNmZolta.h"
#include "framework/SessionState.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"

namespace {

// Takes the place of the screen that would move the focus. Counting the calls lets a test tell one
// move from none or from several.
class RecordingFocus : public TEmployeeEditFocus {
public:
    void FocusEmployeeEdit() override { ++moves; }
    int moves = 0;
};

// The message of the exception an action raises; empty when it raises none.
std::string RefusalOf(const std::function<void()>& action) {
    // Just Exception and its descendants are turned into text; any other type escapes and fails
    // the test.
    try {
        action();
    } catch (const Exception& error) {
        return error.Message;
    }
    return "";
}

// Shared by POR_DIST and VAL_TRAN, so the message alone does not tell which field refused.
const std::string kValorMaximo = "Valor supera el máximo permitido";
const std::string kEmpresaNoExiste = "La empresa ingresada no se encuentra en el sistema";

// A data module over a fresh demo database, its datasets on a logged-in
// connection (the screen's connection in the module), the focus moves
// recorded, and codes of the demo data to type in.
class DtmNmZoltaTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name together give each test a server name of its own.
        server_ = std::make_unique<DemoServer>(std::string(test->test_suite_name()) + "." + test->name(), 40);
        // Owns the connection and the data module, so freeing it in TearDown frees both.
        root_ = new TComponent(nullptr);
        connection_ = new SDCOMConnection(root_);
        connection_->SetName("DCOMCnction");
        server_->LogIn(*connection_);
        // A global that posts copy into ACT_USUA. One test changes it, so it is set again for
        // every test.
        gStCodUsua = "ADMIN";
        dtm_ = new TDtmNmZolta(root_);
        // The module's components are walked so that its lookup datasets get the connection too,
        // not just the main one; the cast skips components of other types.
        for (int i = 0; i < dtm_->ComponentCount(); ++i)
            if (auto* dataSet = dynamic_cast<SClientDataSet*>(dtm_->Components(i))) dataSet->SetRemoteServer(connection_);
        // The recorder is a member of the fixture, so it outlives the module, which TearDown frees
        // before the members are destroyed.
        dtm_->SetEmployeeEditFocus(&focus_);

        // The lowest company code serves as origin and the highest as destination, so that a
        // lookup in the wrong one of the two can show up as a wrong name or a refusal.
        origin_ = Int("SELECT MIN(COD_EMPR) FROM GN_EMPRE");
        destination_ = Int("SELECT MAX(COD_EMPR) FROM GN_EMPRE");
        employee_ = Number("SELECT MIN(COD_EMPL) FROM NM_CONTR WHERE IND_ACTI = 'A' AND COD_EMPR = " + Str(origin_));
        contract_ = Text("SELECT NRO_CONT FROM NM_CONTR WHERE IND_ACTI = 'A' AND COD_EMPR = " + Str(origin_) +
                         " AND COD_EMPL = " + FloatToStr(employee_));
        // This employee exists in the origin company but has no active contract there, so a
        // refusal can come from the missing contract and not from an unknown employee.
        inactive_ = Number(
            "SELECT MIN(COD_EMPL) FROM BI_EMPLE E WHERE COD_EMPR = " + Str(origin_) +
            " AND NOT EXISTS (SELECT 1 FROM NM_CONTR C WHERE C.COD_EMPR = E.COD_EMPR AND C.COD_EMPL = E.COD_EMPL"
            " AND C.IND_ACTI = 'A')");
        // The cost centre and the account come from the destination company and the concept from
        // the origin company, because those are the companies the module looks them up in.
        centre_ = Int("SELECT MIN(COD_CCOS) FROM GN_CCOST WHERE COD_EMPR = " + Str(destination_));
        concept_ = Int("SELECT MIN(COD_CONC) FROM NM_CONCE WHERE COD_EMPR = " + Str(origin_));
        account_ = Text("SELECT MIN(COD_CUEN) FROM NM_NCMCO WHERE COD_EMPR = " + Str(destination_));
        // Taken before the dataset is opened, so it shows the table before a test has touched it.
        stored_ = Table();
        Q()->Open();
    }

    // The connection goes here, while server_ still exists; the server is destroyed later with the
    // fixture's members.
    void TearDown() override { root_->Free(); }

    SClientDataSet* Q() const { return dtm_->QryNmZolta; }
    TField* F(const std::string& name) const { return Q()->FieldByName(name); }

    static std::string Str(int value) { return std::to_string(value); }
    int Int(const std::string& sql) const { return server_->Scalar(sql).AsInteger(); }
    double Number(const std::string& sql) const { return server_->Scalar(sql).AsDouble(); }
    // The field side of the comparisons is trimmed as well, so blank padding makes no difference.
    std::string Text(const std::string& sql) const { return Trim(VarToStr(server_->Scalar(sql))); }

    // Every value of every stored row, in storage order (in PostgreSQL, which
    // keeps no such order, in the order of the rows' texts).
    std::string Table() const {
        // concat_ws leaves out nulls, which would shift the later columns; quote_nullable turns a
        // null into the word NULL, so every column keeps its place.
        if (TestDatabases::OnPostgres())
            return VarToStr(server_->Scalar(
                "SELECT string_agg(V, '|' ORDER BY V) FROM (SELECT concat_ws(',', quote_nullable(ACT_USUA),"
                " quote_nullable(ACT_HORA), quote_nullable(ACT_ESTA), quote_nullable(COD_EMPO),"
                " quote_nullable(COD_EMPL), quote_nullable(NRO_CONT), quote_nullable(COD_EMPD),"
                " quote_nullable(COD_CCOS), quote_nullable(FEC_PROC), quote_nullable(COD_CUEN),"
                " quote_nullable(COD_CONC), quote_nullable(POR_DIST), quote_nullable(VAL_TRAN)) AS V FROM NM_ZOLTA) R"));
        // In SQLite one null operand makes a whole || chain null. quote() writes the word NULL
        // instead, so a row with empty fields still appears.
        return VarToStr(server_->Scalar(
            "SELECT group_concat(quote(ACT_USUA) || quote(ACT_HORA) || quote(ACT_ESTA) || quote(COD_EMPO) ||"
            " quote(COD_EMPL) || quote(NRO_CONT) || quote(COD_EMPD) || quote(COD_CCOS) || quote(FEC_PROC) ||"
            " quote(COD_CUEN) || quote(COD_CONC) || quote(POR_DIST) || quote(VAL_TRAN), '|')"
            " FROM (SELECT * FROM NM_ZOLTA ORDER BY rowid)"));
    }

    // A new row with every code valid and a processing date no demo row has.
    void AppendValidRow() {
        // The order matters: COD_EMPO clears the employee and the concept, and COD_EMPD clears the
        // cost centre, so each company goes in before its dependants. NRO_CONT is not written
        // here, since storing the employee fills it.
        Q()->Append();
        F("COD_EMPO")->SetAsInteger(origin_);
        F("COD_EMPL")->SetAsFloat(employee_);
        F("COD_EMPD")->SetAsInteger(destination_);
        F("COD_CCOS")->SetAsInteger(centre_);
        F("FEC_PROC")->SetAsDateTime(EncodeDate(2030, 1, 31));
        F("COD_CUEN")->SetAsString(account_);
        F("COD_CONC")->SetAsInteger(concept_);
        F("POR_DIST")->SetAsFloat(50);
        F("VAL_TRAN")->SetAsFloat(1250000);
    }

    std::unique_ptr<DemoServer> server_;
    TComponent* root_ = nullptr;
    SDCOMConnection* connection_ = nullptr;
    TDtmNmZolta* dtm_ = nullptr;
    RecordingFocus focus_;
    int origin_ = 0, destination_ = 0, centre_ = 0, concept_ = 0;
    // Employee numbers, both of the origin company: employee_ has an active contract there,
    // inactive_ has none.
    double employee_ = 0, inactive_ = 0;
    // stored_ is the text of the table from SetUp, compared with Table() at the end of tests that
    // must store nothing.
    std::string contract_, account_, stored_;
};

// The limits themselves are accepted: 100 passes and 100.01 is refused, 999999999999999 passes and
// 1e15, one more, is refused. Negative values pass, as there is no lower bound.
TEST_F(DtmNmZoltaTest, PercentageAndValueHaveAnUpperBoundOnly) {
    struct Case {
        const char* field;
        double value;
        bool accepted;
    };
    const Case cases[] = {
        {"POR_DIST", 100, true},           {"POR_DIST", 100.01, false},
        {"POR_DIST", -5, true},            {"VAL_TRAN", 999999999999999.0, true},
        {"VAL_TRAN", 1e15, false},         {"VAL_TRAN", -999999999999999.0, true},
    };
    Q()->First();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + FloatToStr(c.value));
        Q()->Edit();
        // Kept because a refused write must leave the field as it was, neither cleared nor cut
        // down to the limit.
        const double former = F(c.field)->AsFloat();
        EXPECT_EQ(RefusalOf([&] { F(c.field)->SetAsFloat(c.value); }), c.accepted ? "" : kValorMaximo);
        EXPECT_EQ(F(c.field)->AsFloat(), c.accepted ? c.value : former);
        // Clearing is accepted too, also straight after a refusal: the bound does not apply to an
        // empty field.
        EXPECT_EQ(RefusalOf([&] { F(c.field)->Clear(); }), "");
        // Drops the edit, so the next case starts again from the stored values.
        Q()->Cancel();
    }
    // A refused value never reaches the server: the post sends the former one.
    Q()->Edit();
    EXPECT_EQ(RefusalOf([&] { F("POR_DIST")->SetAsFloat(250); }), kValorMaximo);
    Q()->Post();
    // If the 250 had been sent it would now be the maximum; 100 is the highest percentage in the
    // demo rows.
    EXPECT_EQ(Number("SELECT MAX(POR_DIST) FROM NM_ZOLTA"), 100);
}

// The clearing comes before the company check and is not undone by it: COD_EMPO gets its former
// code back, while the employee and the concept stay empty.
TEST_F(DtmNmZoltaTest, AnUnknownOriginCompanyIsRefusedAfterItsDependantsWereCleared) {
    Q()->Append();
    F("COD_EMPO")->SetAsInteger(origin_);
    F("COD_EMPL")->SetAsFloat(employee_);
    F("COD_CONC")->SetAsInteger(concept_);
    // Makes sure the employee brought its contract along; otherwise the later check that the
    // contract survives would prove nothing.
    ASSERT_EQ(Trim(F("NRO_CONT")->AsString()), contract_);

    EXPECT_EQ(RefusalOf([&] { F("COD_EMPO")->SetAsInteger(999); }), kEmpresaNoExiste);
    EXPECT_EQ(F("COD_EMPO")->AsInteger(), origin_);
    EXPECT_TRUE(F("COD_EMPL")->IsNull());
    EXPECT_TRUE(F("COD_CONC")->IsNull());
    EXPECT_EQ(Trim(F("NRO_CONT")->AsString()), contract_);
    Q()->Cancel();
    EXPECT_EQ(Table(), stored_);
}

// The write itself triggers the clearing, not a change of value, so code that fills a row must not
// repeat the company after its dependants. The contract is left alone.
TEST_F(DtmNmZoltaTest, StoringTheSameOriginCompanyAgainClearsTheEmployeeAndConcept) {
    Q()->Append();
    F("COD_EMPO")->SetAsInteger(origin_);
    F("COD_EMPL")->SetAsFloat(employee_);
    F("COD_CONC")->SetAsInteger(concept_);
    F("COD_EMPO")->SetAsInteger(origin_);
    EXPECT_TRUE(F("COD_EMPL")->IsNull());
    EXPECT_TRUE(F("COD_CONC")->IsNull());
    EXPECT_FALSE(F("NRO_CONT")->IsNull());
}

// Storing an employee looks at NRO_CONT first. With a contract in the row, even an employee
// without an active one is accepted; with none, the active contract is copied in or the employee
// is refused. Last case: inactive_ with an empty contract gives the message, one focus move, and
// both fields empty.
TEST_F(DtmNmZoltaTest, TheEmployeeTakesTheActiveContractOnlyWhenTheRowHasNone) {
    struct Case {
        const char* name;
        bool active;            // the employee has an active contract
        const char* contract;   // NRO_CONT before the employee; "" for none
        const char* refusal;
        const char* contractAfter;  // "=": the employee's active contract
    };
    const Case cases[] = {
        {"active contract taken", true, "", "", "="},
        {"row's contract kept", true, "K-1", "", "K-1"},
        {"row's contract kept without an active one", false, "K-2", "", "K-2"},
        {"no active contract refused", false, "", "El empleado ingresado no tiene un contrato activo...", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the count has to start again for each.
        focus_.moves = 0;
        Q()->Append();
        F("COD_EMPO")->SetAsInteger(origin_);
        // Goes in before the employee, since the employee's write decides by what NRO_CONT holds
        // at that moment.
        if (*c.contract) F("NRO_CONT")->SetAsString(c.contract);
        const double employee = c.active ? employee_ : inactive_;
        EXPECT_EQ(RefusalOf([&] { F("COD_EMPL")->SetAsFloat(employee); }), c.refusal);
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(focus_.moves, refused ? 1 : 0);
        EXPECT_EQ(F("COD_EMPL")->IsNull(), refused);
        EXPECT_EQ(Trim(F("NRO_CONT")->AsString()), std::string(c.contractAfter) == "=" ? contract_ : c.contractAfter);
        Q()->Cancel();
    }
    EXPECT_EQ(Table(), stored_);
}

TEST_F(DtmNmZoltaTest, AnEmployeeOfAnotherCompanyIsRefusedWithTheFocusInTheEmployeeEdit) {
    Q()->Append();
    // employee_ was picked from the origin company. With another company in the row, the pair of
    // company and employee is what cannot be found.
    F("COD_EMPO")->SetAsInteger(destination_ == origin_ ? origin_ + 1 : destination_);
    EXPECT_EQ(RefusalOf([&] { F("COD_EMPL")->SetAsFloat(employee_); }),
              "El empleado ingresado no existe en la empresa de origen seleccionada...");
    EXPECT_EQ(focus_.moves, 1);
    EXPECT_TRUE(F("COD_EMPL")->IsNull());
    // The refusal comes before a contract is filled in, so none is left behind.
    EXPECT_TRUE(F("NRO_CONT")->IsNull());
}

// Without its company a code is stored unchecked: 9999 stays in the field. With the company set,
// the same 9999 is refused and the field ends up empty.
TEST_F(DtmNmZoltaTest, CostCentresAndConceptsAreCheckedInTheirCompanyOnly) {
    struct Case {
        const char* name;
        const char* company;  // "" leaves it empty
        const char* field;
        const char* refusal;
    };
    const Case cases[] = {
        {"cost centre without destination", "", "COD_CCOS", ""},
        {"unknown cost centre", "COD_EMPD", "COD_CCOS",
         "El Centro de Costos seleccionado no existe en la empresa destino..."},
        {"concept without origin", "", "COD_CONC", ""},
        {"unknown concept", "COD_EMPO", "COD_CONC", "El Concepto seleccionado no existe en la empresa origen..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Q()->Append();
        if (*c.company) F(c.company)->SetAsInteger(origin_);
        EXPECT_EQ(RefusalOf([&] { F(c.field)->SetAsInteger(9999); }), c.refusal);
        EXPECT_EQ(F(c.field)->IsNull(), *c.refusal != '\0');
        Q()->Cancel();
    }
    Q()->Append();
    F("COD_EMPD")->SetAsInteger(destination_);
    F("COD_CCOS")->SetAsInteger(centre_);
    // The same company as before: here too the write clears the dependant, even though the value
    // does not change.
    F("COD_EMPD")->SetAsInteger(destination_);
    EXPECT_TRUE(F("COD_CCOS")->IsNull()) << "a new destination company clears the cost centre";
    Q()->Cancel();
    EXPECT_EQ(Table(), stored_);
}

// The origin company gives the names of the employee and the concept, the destination company
// those of the cost centre and the account. The codes are paired with a company in each query
// because a code alone does not identify a row.
TEST_F(DtmNmZoltaTest, NamesComeFromTheOriginAndDestinationCompanies) {
    AppendValidRow();
    const std::string origin = Str(origin_), destination = Str(destination_);
    EXPECT_EQ(Trim(F("DtfNmbEmpr")->AsString()), Text("SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = " + origin));
    EXPECT_EQ(Trim(F("DtfNmbEmpd")->AsString()),
              Text("SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = " + destination));
    const std::string employee = " WHERE COD_EMPR = " + origin + " AND COD_EMPL = " + FloatToStr(employee_);
    EXPECT_EQ(Trim(F("DtfNmbEmpl")->AsString()), Text("SELECT NOM_EMPL FROM BI_EMPLE" + employee));
    EXPECT_EQ(Trim(F("DtfApeEmpl")->AsString()), Text("SELECT APE_EMPL FROM BI_EMPLE" + employee));
    EXPECT_EQ(Trim(F("DtfNmbConc")->AsString()),
              Text("SELECT NOM_CONC FROM NM_CONCE WHERE COD_EMPR = " + origin + " AND COD_CONC = " + Str(concept_)));
    EXPECT_EQ(Trim(F("DtfNmbCcos")->AsString()), Text("SELECT NOM_CCOS FROM GN_CCOST WHERE COD_EMPR = " +
                                                      destination + " AND COD_CCOS = " + Str(centre_)));
    EXPECT_EQ(Trim(F("DtfNmbCuen")->AsString()), Text("SELECT NOM_CUEN FROM NM_NCMCO WHERE COD_EMPR = " +
                                                      destination + " AND COD_CUEN = '" + account_ + "'"));
    // The comparison above would also hold if both names were empty; this rules that out.
    EXPECT_FALSE(Trim(F("DtfNmbCuen")->AsString()).empty());
}

// The seven names of every row in dataset order, "|" between names and ";" after each row.
std::string NamesOfEveryRow(TDataSet& rows) {
    std::string text;
    // Moves the dataset's cursor and leaves it at the end, so a caller that needs a certain row
    // has to go back to it.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        for (const char* name : {"DtfNmbEmpr", "DtfNmbEmpl", "DtfApeEmpl", "DtfNmbEmpd", "DtfNmbCcos", "DtfNmbConc",
                                 "DtfNmbCuen"})
            text += Trim(rows.FieldByName(name)->AsString()) + "|";
        text += ";";
    }
    return text;
}

TEST_F(DtmNmZoltaTest, TheNamesOfEveryRowAreThoseOfOneJoinAndFollowTheServerOnRefreshAndPost) {
    if (TestDatabases::OnPostgres()) GTEST_SKIP() << "the join follows the embedded engine's storage order";
    // The expected text in the format of NamesOfEveryRow. LEFT JOIN and coalesce keep a row whose
    // code has no match and give it an empty name, so the row count and the positions still agree.
    const auto joined = [this] {
        return Text(
            "SELECT group_concat(NAMES, '') FROM (SELECT trim(coalesce(O.NOM_EMPR, '')) || '|' ||"
            " trim(coalesce(E.NOM_EMPL, '')) || '|' || trim(coalesce(E.APE_EMPL, '')) || '|' ||"
            " trim(coalesce(D.NOM_EMPR, '')) || '|' || trim(coalesce(C.NOM_CCOS, '')) || '|' ||"
            " trim(coalesce(N.NOM_CONC, '')) || '|' || trim(coalesce(A.NOM_CUEN, '')) || '|;' AS NAMES"
            " FROM (SELECT H.*, H.rowid AS ROWNUM FROM NM_ZOLTA H) H"
            " LEFT JOIN GN_EMPRE O ON O.COD_EMPR = H.COD_EMPO"
            " LEFT JOIN BI_EMPLE E ON E.COD_EMPR = H.COD_EMPO AND E.COD_EMPL = H.COD_EMPL"
            " LEFT JOIN GN_EMPRE D ON D.COD_EMPR = H.COD_EMPD"
            " LEFT JOIN GN_CCOST C ON C.COD_EMPR = H.COD_EMPD AND C.COD_CCOS = H.COD_CCOS"
            " LEFT JOIN NM_CONCE N ON N.COD_EMPR = H.COD_EMPO AND N.COD_CONC = H.COD_CONC"
            " LEFT JOIN NM_NCMCO A ON A.COD_EMPR = H.COD_EMPD AND A.COD_CUEN = H.COD_CUEN ORDER BY H.ROWNUM)");
    };
    EXPECT_EQ(NamesOfEveryRow(*Q()), joined());
    EXPECT_NE(joined().find("||||||;"), 0u) << "the demo rows have names";

    const std::string company = Str(Int("SELECT COD_EMPO FROM NM_ZOLTA ORDER BY rowid LIMIT 1"));
    // Changes the name behind the dataset's back, on the server, to show when the dataset asks
    // again.
    server_->Execute("UPDATE GN_EMPRE SET NOM_EMPR = 'Empresa renombrada' WHERE COD_EMPR = " + company);
    EXPECT_EQ(NamesOfEveryRow(*Q()).find("Empresa renombrada"), std::string::npos) << "remembered within the opening";
    // Closing and opening drops the remembered names, so the next pass shows the new one.
    Q()->Close();
    Q()->Open();
    EXPECT_EQ(NamesOfEveryRow(*Q()), joined());
    EXPECT_NE(joined().find("Empresa renombrada"), std::string::npos);

    server_->Execute("UPDATE GN_EMPRE SET NOM_EMPR = 'Otro nombre' WHERE COD_EMPR = " + company);
    // The name pass left the cursor at the end; the renamed company is that of the first row.
    Q()->First();
    Q()->Edit();
    F("POR_DIST")->SetAsFloat(10);
    Q()->Post();
    EXPECT_EQ(Trim(F("DtfNmbEmpr")->AsString()), "Otro nombre") << "a post forgets the answers";
}

TEST_F(DtmNmZoltaTest, AnAccountIsLookedUpInTheDestinationCompanyOrInCompanyZero) {
    Q()->Append();
    // Closed first, so that Active() tells afterwards whether storing an account ran the lookup.
    dtm_->QryNmNcmco->Close();
    F("COD_CUEN")->SetAsString("   ");
    EXPECT_FALSE(dtm_->QryNmNcmco->Active()) << "a blank account is not looked up";
    EXPECT_EQ(F("DtfNmbCuen")->AsString(), "");

    F("COD_CUEN")->SetAsString(account_);
    ASSERT_TRUE(dtm_->QryNmNcmco->Active());
    // The new row has no destination company, so the parameter falls to 0. The account is not
    // found there and its name stays empty.
    EXPECT_EQ(dtm_->QryNmNcmco->Params().ParamByName("PSM_COD_EMPR").AsInteger(), 0);
    EXPECT_EQ(F("DtfNmbCuen")->AsString(), "");
}

TEST_F(DtmNmZoltaTest, PostsStampTheUserTheServerTimeAndTheState) {
    // Lower limit for the stamp; Now() after the post is the upper one.
    const double before = Now();
    AppendValidRow();
    Q()->Post();
    // The processing date finds the new row, since no demo row has it.
    const std::string row = " FROM NM_ZOLTA WHERE FEC_PROC = " + server_->DateLiteral(EncodeDate(2030, 1, 31));
    EXPECT_EQ(Text("SELECT ACT_ESTA" + row), "A");
    EXPECT_EQ(Text("SELECT ACT_USUA" + row), "ADMIN");
    const double stamped = Number("SELECT ACT_HORA" + row);
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, Now());

    // Changed between the two posts to show that the user is read at each post and not kept from
    // the module's creation.
    gStCodUsua = "DIGITA";
    Q()->Edit();
    F("POR_DIST")->SetAsFloat(60);
    Q()->Post();
    // An inserted row is marked A, a changed one M.
    EXPECT_EQ(Text("SELECT ACT_ESTA" + row), "M");
    EXPECT_EQ(Text("SELECT ACT_USUA" + row), "DIGITA");
    // Equal is allowed, as the clock may not have advanced between two quick posts.
    EXPECT_GE(Number("SELECT ACT_HORA" + row), stamped);
}

TEST_F(DtmNmZoltaTest, APostWithARequiredFieldEmptyIsRefusedWithItsLabel) {
    const char* const required[][2] = {
        {"COD_EMPO", "Cód. Empresa Origen"}, {"NRO_CONT", "Nro. Contrato"}, {"COD_EMPD", "Cód. Empresa Destino"},
        {"COD_CCOS", "Cód. Centro de Costos"}, {"FEC_PROC", "Fecha Proceso"}, {"COD_CUEN", "Cuenta"},
        {"COD_CONC", "Cód. Concepto"},
    };
    for (const auto& [field, label] : required) {
        SCOPED_TRACE(field);
        AppendValidRow();
        // Emptied after the whole row is filled, so that no later write can fill it again;
        // NRO_CONT, for one, is filled by the employee.
        F(field)->Clear();
        EXPECT_EQ(RefusalOf([&] { Q()->Post(); }), std::string("Field '") + label + "' must have a value");
        // A refused post leaves the row in insertion, so it can still be completed; here it has to
        // be cancelled before the next case appends.
        EXPECT_EQ(Q()->State(), TDataSetState::dsInsert);
        Q()->Cancel();
    }
    EXPECT_EQ(Table(), stored_);
}

TEST_F(DtmNmZoltaTest, APostWithoutEmployeePercentageAndValueIsAccepted) {
    const int rows = Int("SELECT COUNT(*) FROM NM_ZOLTA");
    AppendValidRow();
    F("COD_EMPO")->SetAsInteger(origin_);  // clears the employee; the contract stays
    // Needed again because the company written above cleared the concept, which is a required
    // field.
    F("COD_CONC")->SetAsInteger(concept_);
    F("POR_DIST")->Clear();
    F("VAL_TRAN")->Clear();
    Q()->Post();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM NM_ZOLTA"), rows + 1);
    // The contract in the condition shows that the row kept it although its employee was cleared.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM NM_ZOLTA WHERE COD_EMPL IS NULL AND POR_DIST IS NULL AND VAL_TRAN IS NULL"
                  " AND NRO_CONT = '" + contract_ + "'"),
              1);
}

}  // namespace
