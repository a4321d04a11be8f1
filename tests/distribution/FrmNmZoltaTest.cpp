/*
 * Runs the module's screen without a display and checks how its edits, grid and lookup buttons
 * behave in each dataset state. The fixture logs in, creates the module's forms and works on them
 * through the globals FrmNmZolta and DtmNmZolta. A dialog is answered by queuing the answer in
 * Headless() before the action that opens it, and TakeShown afterwards tells what appeared.
 * Queries sent straight to the server confirm what the screen stored. Dialogs that nobody expected
 * fail the test in TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "ModuleSession.h"
#include "distribution/RutasInformacion.h"
#include "framework/SessionState.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "tests/support/TestDatabases.h"
#include "lookup/Captura.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/gnforms/TDtmGnLibre.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVNotas.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVorlixDBgrid.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"

namespace {

// The module's objects created as the load creates them, over the default
// demo database (or one of the PostgreSQL test cluster), logged in as ADMIN.
class FrmNmZoltaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless record is shared by all tests, so answers or dialogs left from an earlier
        // one are dropped first.
        Headless().Reset();
        // Comes before the forms, because their creation already opens the main dataset on this
        // session. On PostgreSQL each test gets a new demo database.
        SetAdminSession(TestDatabases::OnPostgres() ? TestDatabases::NewPostgresDemo() : "");
        CreateModuleForms();
    }

    void TearDown() override {
        // Freed before the check below, so a dialog raised while the forms close is reported too.
        FreeModuleForms();
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    static SClientDataSet& Rows() { return *DtmNmZolta->QryNmZolta; }
    // The start-up shows the structure only; a query by example without a condition shows every row.
    static void ShowAllRows() { FrmNmZolta->DBQbe1->Vquery(""); }
    static TField& F(const std::string& name) { return *Rows().FieldByName(name); }
    static TVorlixDBgrid& Grid() { return *FrmNmZolta->DBGFrm; }
    static TColumn& Column(const std::string& field) {
        return *Grid().Columns().Items(TDtmGnLibre::NumeroColumna(Grid(), field));
    }
    static void SelectColumn(const std::string& field) {
        // Selecting a column runs the grid's entry check. While a row is edited this can raise a
        // refusal and leave another column selected.
        Grid().SetSelectedIndex(TDtmGnLibre::NumeroColumna(Grid(), field));
    }

    // The text of the error that `act` raises; empty when it raises none.
    static std::string Refusal(const std::function<void()>& act) {
        try {
            act();
        } catch (const Exception& error) {
            return error.Message;
        }
        return {};
    }

    // The first column of the first row of a statement, asked of the server past the screen.
    static Variant ServerScalar(const std::string& sql) {
        const RowSet rows = FrmNmZolta->DCOMCnction->AppServer().Fetch("DtsPTemporal", sql, {});
        // A statement without rows gives Null, so the first row is not read when there is none.
        return rows.rows.empty() ? Variant::Null() : rows.rows[0][0];
    }

    // Answers the next lookup list as a person would: accepts its first
    // row whose `column` holds `value` (its first row without a column),
    // and keeps what the list showed in shownList_.
    struct ListShown {
        // Compared exactly, with the blanks at both ends of the list's captions.
        std::string caption;
        int rows = 0;
    };
    void AcceptInNextList(const std::string& column = {}, const Variant& value = {}) {
        // This merely queues the answer; it runs when the list opens, after this function has
        // returned. That is why column and value are captured by copy, and why the call has to
        // come before the click.
        Headless().AnswerModal([this, column, value](TForm& form) {
            // The cast is not checked, so the next modal form has to be a TCaptura.
            auto& list = static_cast<TCaptura&>(form);
            shownList_ = {list.Caption(), list.CdsTmp->RecordCount()};
            if (!column.empty()) {
                // A failed ASSERT leaves just this handler: the list is then not accepted, and the
                // test goes on with the failure recorded.
                ASSERT_TRUE(list.CdsTmp->Locate(column, value));
            }
            UserClick(*list.BitBtnAceptar);
        });
    }

    static std::vector<std::string> Lines(TStringList& list) {
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
        return lines;
    }

    // Overwritten by each accepted list, so it has to be read before the next one is answered.
    ListShown shownList_;
};

// The columns that can be changed in a new row but not in a stored one.
const char* const kKeyColumns[] = {"COD_EMPO", "COD_EMPL", "COD_EMPD", "COD_CCOS", "FEC_PROC", "COD_CUEN", "COD_CONC"};
// The columns whose ellipsis opens a list or the date. They are the key columns without COD_CUEN,
// which has no button and is typed.
const char* const kEllipsisColumns[] = {"COD_EMPO", "COD_EMPL", "COD_EMPD", "FEC_PROC", "COD_CCOS", "COD_CONC"};

TEST_F(FrmNmZoltaTest, TheStartUpBindsTheScreenToTheDataModuleAndTheServer) {
    EXPECT_EQ(gStNomProg, "VNmZolta");
    EXPECT_EQ(gStCodUsua, "ADMIN");
    SClientDataSet* rows = DtmNmZolta->QryNmZolta;
    EXPECT_EQ(FrmNmZolta->dtsFrm->DataSet(), rows);
    EXPECT_EQ(FrmNmZolta->DBQbe1->Dataset(), rows);
    EXPECT_TRUE(rows->Active());
    EXPECT_EQ(rows->RemoteServer(), FrmNmZolta->DCOMCnction);
    EXPECT_EQ(DtmNmZolta->QryGnEmpre->RemoteServer(), FrmNmZolta->DCOMCnction);
    EXPECT_EQ(FrmNmZolta->NotasVorlix->Usuario(), "ADMIN");
    EXPECT_EQ(FrmNmZolta->VNotas->Usuario(), "ADMIN");
    EXPECT_EQ(FrmNmZolta->NomProg(), "VNmZolta");
    // The start-up must not show any dialog, so each one found here is a failure.
    for (const ShownDialog& dialog : Headless().TakeShown()) ADD_FAILURE() << dialog.Describe();
}

TEST_F(FrmNmZoltaTest, AnUnknownEmployeeMovesTheFocusToTheEmployeeEdit) {
    SClientDataSet* rows = DtmNmZolta->QryNmZolta;
    rows->Append();
    rows->FieldByName("COD_EMPO")->SetAsInteger(1);
    // Puts the focus on another edit first, so the check below cannot pass without a move.
    FrmNmZolta->DBEdtCodEmpo->SetFocus();
    EXPECT_THROW(rows->FieldByName("COD_EMPL")->SetAsFloat(1), Exception);
    EXPECT_EQ(FrmNmZolta->ActiveControl(), FrmNmZolta->DBEdtCodEmpl);
    rows->Cancel();
}

TEST_F(FrmNmZoltaTest, TheQueryByExampleClickReachesTheScreenWhichClearsTheDatePatternFlag) {
    EXPECT_TRUE(FrmNmZolta->DBQbe1->FormatoFechaAsignado());
    // Cancelling the query form leaves the rows as they are; the flag is cleared by the click all
    // the same.
    Headless().AnswerModal([](TForm& qbe) { qbe.SetModalResult(mrCancel); });
    UserClick(*FrmNmZolta->DBQbe1);
    EXPECT_FALSE(FrmNmZolta->DBQbe1->FormatoFechaAsignado());
}

}  // namespace

namespace {

TEST_F(FrmNmZoltaTest, LookupsAndEllipsesOutsideAnInsertDoNothing) {
    TVPField* const buttons[] = {FrmNmZolta->VPFieldCodEmpo, FrmNmZolta->VPFieldCodEmpd, FrmNmZolta->VPFieldCodEmpl,
                                 FrmNmZolta->VPFieldCodCcos, FrmNmZolta->VPFieldCodConc};
    // The start-up result is empty, so there would be no row to edit without this.
    ShowAllRows();
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editing" : "browsing");
        if (editing) Rows().Edit();
        const std::string before = F("FEC_PROC").AsString();
        // Click is called directly because the buttons are disabled in these states; this reaches
        // the handler itself, which must do nothing outside an insert.
        for (TVPField* button : buttons) button->Click();
        for (const char* column : kEllipsisColumns) {
            // EditButtonClick acts on the selected column, so the column is selected first.
            SelectColumn(column);
            Grid().EditButtonClick();
        }
        EXPECT_TRUE(Headless().TakeShown().empty()) << "no list, no date, no message";
        EXPECT_EQ(F("FEC_PROC").AsString(), before);
        if (editing) Rows().Cancel();
    }
}

// Each button builds its statement at the click from the company in the row: with COD_EMPD 2 the
// cost centre list ends in "WHERE (COD_EMPR = 2)". The row accepted in the list is then written
// into the new row.
TEST_F(FrmNmZoltaTest, EachLookupListsItsStatementAndWritesTheChosenRowIntoTheNewRow) {
    struct Case {
        TVPField* button;
        std::vector<std::pair<const char*, int>> companies;  // set before the click
        const char* caption;
        std::vector<std::string> lines;
        const char* listColumn;  // the row chosen in the list: its column and value
        int listValue;
        const char* destination;
        std::string expected;  // the destination's value afterwards
    };
    // Asked of the server instead of written down, so the case does not depend on the demo's
    // employee numbers.
    const Variant employee = ServerScalar("SELECT MAX(COD_EMPL) FROM NM_CONTR WHERE COD_EMPR = 1");
    const std::string contract = Trim(VarToStr(ServerScalar(
        "SELECT NRO_CONT FROM NM_CONTR WHERE COD_EMPR = 1 AND COD_EMPL = " + VarToStr(employee))));
    // The employee case checks NRO_CONT and not COD_EMPL, to show that choosing an employee brings
    // the contract along. In the lines of the statements, blanks count.
    const Case cases[] = {
        {FrmNmZolta->VPFieldCodEmpo, {}, " Lista de Empresas ",
         {" SELECT COD_EMPR, NOM_EMPR, NIT_EMPR ", " FROM GN_EMPRE "}, "COD_EMPR", 3, "COD_EMPO", "3"},
        {FrmNmZolta->VPFieldCodEmpd, {}, " Lista de Empresas ",
         {" SELECT COD_EMPR, NOM_EMPR, NIT_EMPR ", " FROM GN_EMPRE "}, "COD_EMPR", 4, "COD_EMPD", "4"},
        {FrmNmZolta->VPFieldCodEmpl, {{"COD_EMPO", 1}}, " Lista de Empleados ",
         {" SELECT C.COD_EMPL, E.NOM_EMPL, E.APE_EMPL, C.NRO_CONT, C.IND_ACTI ", " FROM BI_EMPLE E, NM_CONTR C ",
          " WHERE (E.COD_EMPR = C.COD_EMPR) AND ", "       (E.COD_EMPL = C.COD_EMPL) AND   ",
          "       (E.COD_EMPR = 1) "},
         "COD_EMPL", employee.AsInteger(), "NRO_CONT", contract},
        {FrmNmZolta->VPFieldCodCcos, {{"COD_EMPD", 2}}, " Lista de Centros de Costo ",
         {" SELECT COD_CCOS, NOM_CCOS ", " FROM GN_CCOST ", " WHERE (COD_EMPR = 2) "}, "COD_CCOS", 40,
         "COD_CCOS", "40"},
        {FrmNmZolta->VPFieldCodConc, {{"COD_EMPO", 1}}, " Lista de Conceptos ",
         {" SELECT COD_CONC, NOM_CONC ", " FROM NM_CONCE ", " WHERE (COD_EMPR = 1) "}, "COD_CONC", 20,
         "COD_CONC", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name());
        Rows().Append();
        // Has to come before the click, because the dependent lists are refused without their
        // company.
        for (const auto& [field, value] : c.companies) F(field).SetAsInteger(value);
        AcceptInNextList(c.listColumn, c.listValue);
        UserClick(*c.button);
        EXPECT_EQ(shownList_.caption, c.caption);
        EXPECT_GT(shownList_.rows, 0);
        // Read after the click, when the button holds the statement it has just run.
        EXPECT_EQ(Lines(c.button->SQL()), c.lines);
        EXPECT_EQ(Trim(F(c.destination).AsString()), c.expected);
        Rows().Cancel();
    }
}

TEST_F(FrmNmZoltaTest, TheEmployeeListHoldsEveryContractOfTheOriginCompany) {
    Rows().Append();
    F("COD_EMPO").SetAsInteger(2);
    // No column given, so the first row is accepted; here just the number of rows matters.
    AcceptInNextList();
    UserClick(*FrmNmZolta->VPFieldCodEmpl);
    EXPECT_EQ(shownList_.rows, ServerScalar("SELECT COUNT(*) FROM NM_CONTR WHERE COD_EMPR = 2").AsInteger());
    // Without ended contracts, a list limited to active ones would have the same count and the
    // check above could not tell the two apart.
    EXPECT_GT(ServerScalar("SELECT COUNT(*) FROM NM_CONTR WHERE COD_EMPR = 2 AND IND_ACTI <> 'A'").AsInteger(), 0)
        << "the demo company has ended contracts, which the list shows too";
    Rows().Cancel();
}

// A refusal first moves the focus to the company's edit and then raises, so the user lands where
// the missing value belongs. The new row stays in insertion.
TEST_F(FrmNmZoltaTest, DependentLookupsAndEditsRefuseBeforeTheirCompanyWithTheFocusMovedFirst) {
    struct Case {
        std::function<void()> act;
        TDBEdit* focused;
        const char* message;
    };
    TFrmNmZolta& screen = *FrmNmZolta;
    // The messages are compared letter by letter, and buttons and edits differ in capitals:
    // "Empresa Destino" from the button, "empresa destino" from the edit. The enter handlers are
    // called directly, so the exception reaches Refusal and is not shown as a dialog.
    const Case cases[] = {
        {[&] { screen.VPFieldCodEmpl->Click(); }, screen.DBEdtCodEmpo, "Debe seleccionar una empresa origen"},
        {[&] { screen.VPFieldCodCcos->Click(); }, screen.DBEdtCodEmpd, "Debe seleccionar una Empresa Destino"},
        {[&] { screen.VPFieldCodConc->Click(); }, screen.DBEdtCodEmpo, "Debe seleccionar una Empresa Origen"},
        {[&] { screen.DBEdtCodEmplEnter(&screen); }, screen.DBEdtCodEmpo, "Debe seleccionar una empresa origen"},
        {[&] { screen.DBEdtCodCcosEnter(&screen); }, screen.DBEdtCodEmpd, "Debe seleccionar una empresa destino"},
        {[&] { screen.DBEdtCodConcEnter(&screen); }, screen.DBEdtCodEmpo, "Debe seleccionar una Empresa Origen"},
    };
    // Leaving the grid cancels an untouched new row: the focus leaves it first.
    screen.DBEdtCodCuen->SetFocus();
    Rows().Append();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Returns to an edit that no case expects, so that a move is visible even when two cases
        // in a row end in the same edit.
        screen.DBEdtCodCuen->SetFocus();
        EXPECT_EQ(Refusal(c.act), c.message);
        EXPECT_EQ(screen.ActiveControl(), c.focused);
    }
    EXPECT_TRUE(Headless().TakeShown().empty()) << "no list opens";
    EXPECT_EQ(Rows().State(), TDataSetState::dsInsert);
    Rows().Cancel();
}

// Here the edit is entered as a user would, so the refusal arrives as a message box and not as an
// exception in the test. The check applies even with no row and no insertion.
TEST_F(FrmNmZoltaTest, OnTheEmptyStartUpResultEnteringADependentEditShowsTheRefusalFromTheCompanysEdit) {
    ASSERT_EQ(Rows().RecordCount(), 0);
    struct Case {
        TDBEdit* entered;
        TDBEdit* focused;
        const char* message;
    };
    TFrmNmZolta& screen = *FrmNmZolta;
    const Case cases[] = {
        {screen.DBEdtCodEmpl, screen.DBEdtCodEmpo, "Debe seleccionar una empresa origen"},
        {screen.DBEdtCodCcos, screen.DBEdtCodEmpd, "Debe seleccionar una empresa destino"},
        {screen.DBEdtCodConc, screen.DBEdtCodEmpo, "Debe seleccionar una Empresa Origen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        screen.DBEdtCodCuen->SetFocus();
        // Queued before the focus moves, since the message opens during the move.
        Headless().AnswerButton(mrOk);
        UserFocus(*c.entered);
        EXPECT_EQ(screen.ActiveControl(), c.focused);
        const std::vector<ShownDialog> shown = Headless().TakeShown();
        // Exactly one message: moving on to the company's edit must not cause a second refusal.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
    }
}

TEST_F(FrmNmZoltaTest, TheGridRefusesADependentColumnBeforeItsCompanyOnlyWhileEditing) {
    // No company has been entered at this point, and yet every key column can be selected, because
    // the row is not being edited.
    for (const char* column : kKeyColumns) SelectColumn(column);
    SelectColumn("COD_EMPL");
    EXPECT_TRUE(Headless().TakeShown().empty()) << "browsing: every column can be entered";

    struct Case {
        const char* origin;       // COD_EMPO of the new row, or none
        const char* destination;  // COD_EMPD
        const char* column;
        const char* refusal;  // empty: the column is entered
        const char* selectedAfter;
    };
    // Second case traced: with origin 1 and no destination, entering COD_CCOS raises the message,
    // clears the 10 stored there and leaves COD_EMPD selected. In the first case the concept's
    // company is present, so COD_CONC is entered and keeps its 5.
    const Case cases[] = {
        {"1", nullptr, "COD_CONC", "", "COD_CONC"},
        {"1", nullptr, "COD_CCOS", "Debe ingresar una empresa destino válida...", "COD_EMPD"},
        {nullptr, "2", "COD_CCOS", "", "COD_CCOS"},
        {nullptr, "2", "COD_EMPL", "Debe ingresar una empresa origen válida...", "COD_EMPO"},
        {nullptr, "2", "COD_CONC", "Debe ingresar una empresa origen válida...", "COD_EMPO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.origin ? " with an origin" : " without an origin"));
        // Selected while still browsing, when nothing is refused, so each case starts from the
        // same column.
        SelectColumn("COD_EMPO");
        Rows().Append();
        if (c.origin) F("COD_EMPO").SetAsString(c.origin);
        if (c.destination) F("COD_EMPD").SetAsString(c.destination);
        // Written after the companies, which would clear them. Without its company a code is
        // stored unchecked, so there is a value for the refusal to clear.
        F("COD_CCOS").SetAsInteger(10);
        F("COD_CONC").SetAsInteger(5);
        EXPECT_EQ(Refusal([&] { SelectColumn(c.column); }), c.refusal);
        EXPECT_EQ(Grid().SelectedField()->FieldName(), c.selectedAfter);
        EXPECT_EQ(F(c.column).IsNull(), *c.refusal != '\0') << "a refused code is cleared";
        Rows().Cancel();
    }
}

// Percentage and value can be changed in edit and insert, the key fields and their buttons in
// insert alone. What is locked turns grey, in the edits as well as in the grid's columns.
TEST_F(FrmNmZoltaTest, TheStateDecidesWhatCanBeEdited) {
    TFrmNmZolta& screen = *FrmNmZolta;
    TDBEdit* const valueEdits[] = {screen.DBEdtPorDist, screen.DBEdtValTran};
    TDBEdit* const keyEdits[] = {screen.DBEdtCodEmpo, screen.DBEdtCodEmpl, screen.DBEdtCodEmpd, screen.DBEdtCodCcos,
                                 screen.DBEdtFecProc, screen.DBEdtCodCuen, screen.DBEdtCodConc};
    TSpeedButton* const keyButtons[] = {screen.VPFieldCodEmpo, screen.VPFieldCodEmpl, screen.VPFieldCodEmpd,
                                        screen.VPFieldCodCcos, screen.VxFecProc, screen.VPFieldCodConc};
    constexpr TColor grey = 0xE9E9E9;
    // Checks the lock and the colour together, since the colour is what shows the user that an
    // edit is locked.
    auto expectEdits = [&](const auto& edits, bool editable) {
        for (TDBEdit* edit : edits) {
            EXPECT_EQ(edit->ReadOnly(), !editable) << edit->Name();
            EXPECT_EQ(edit->Color(), editable ? clWindow : grey) << edit->Name();
        }
    };
    // Editable columns have the clInfoBk colour, unlike the edits, which use clWindow.
    auto expectColumns = [&](const auto& fields, bool editable) {
        for (const char* field : fields) {
            EXPECT_EQ(Column(field).ReadOnly(), !editable) << field;
            EXPECT_EQ(Column(field).Color(), editable ? clInfoBk : grey) << field;
        }
    };
    // What must stay the same in every state: the contract and the looked-up names are read-only
    // even in an insert, and the notes button stays enabled.
    auto expectUntouched = [&] {
        EXPECT_TRUE(screen.DBEdtNroCont->ReadOnly());
        EXPECT_EQ(screen.DBEdtNroCont->Color(), clBtnFace);
        for (const char* field : {"NRO_CONT", "DtfNmbEmpr", "DtfNmbConc"}) {
            EXPECT_TRUE(Column(field).ReadOnly()) << field;
            EXPECT_EQ(Column(field).Color(), grey) << field;
        }
        EXPECT_TRUE(screen.VNotas->Enabled());
    };
    struct Case {
        const char* name;
        std::function<void()> enter;
        bool valuesEditable;
        bool keysEditable;
    };
    // The cases are steps of one sequence, each starting in the state the one before has left:
    // "insert" first cancels the edit, and "browse again" cancels the insert. They cannot be
    // reordered or run alone.
    const Case cases[] = {
        {"the start-up's empty result", [] {}, false, false},
        {"browse", [] { ShowAllRows(); }, false, false},
        {"edit", [] { Rows().Edit(); }, true, false},
        {"insert", [] { Rows().Cancel(); Rows().Append(); }, true, true},
        {"browse again", [] { Rows().Cancel(); }, false, false},
        {"closed", [] { Rows().Close(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        expectEdits(valueEdits, c.valuesEditable);
        expectColumns(std::vector<const char*>{"POR_DIST", "VAL_TRAN"}, c.valuesEditable);
        expectEdits(keyEdits, c.keysEditable);
        expectColumns(kKeyColumns, c.keysEditable);
        for (TSpeedButton* button : keyButtons) EXPECT_EQ(button->Enabled(), c.keysEditable) << button->Name();
        expectUntouched();
    }
}

TEST_F(FrmNmZoltaTest, AnEllipsisClicksTheButtonOfItsColumn) {
    Rows().Append();
    // Both companies are filled in so that the employee, cost centre and concept columns can be
    // entered and their lists open.
    F("COD_EMPO").SetAsInteger(1);
    F("COD_EMPD").SetAsInteger(2);
    struct Case {
        const char* column;
        const char* caption;  // of the list opened; none for the date
    };
    const Case cases[] = {
        {"COD_EMPO", " Lista de Empresas "},  {"COD_EMPL", " Lista de Empleados "},
        {"COD_EMPD", " Lista de Empresas "},  {"FEC_PROC", nullptr},
        {"COD_CCOS", " Lista de Centros de Costo "}, {"COD_CONC", " Lista de Conceptos "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        SelectColumn(c.column);
        // The answer has to match what the column opens: a modal list is cancelled, while the date
        // gets a value that is then looked for in FEC_PROC.
        if (c.caption) {
            Headless().AnswerModal([](TForm& list) { list.SetModalResult(mrCancel); });
        } else {
            Headless().AnswerDate(EncodeDate(2025, 3, 31));
        }
        Grid().EditButtonClick();
        const std::vector<ShownDialog> shown = Headless().TakeShown();
        // The count is an ASSERT because shown[0] is read next, which an empty vector does not
        // have.
        ASSERT_EQ(shown.size(), 1u);
        if (c.caption) EXPECT_EQ(shown[0].caption, c.caption);
        else EXPECT_EQ(F("FEC_PROC").AsDateTime(), EncodeDate(2025, 3, 31));
    }
    // An account column, a value column and a name column: none has a button behind it, so the
    // ellipsis must stay without effect.
    for (const char* column : {"COD_CUEN", "POR_DIST", "DtfNmbEmpr"}) {
        SelectColumn(column);
        Grid().EditButtonClick();
    }
    EXPECT_TRUE(Headless().TakeShown().empty()) << "columns without a button open nothing";
    Rows().Cancel();
}

TEST_F(FrmNmZoltaTest, ARowInsertedThroughTheLookupsReachesTheServerAndOnlyItsValuesChangeLater) {
    TFrmNmZolta& screen = *FrmNmZolta;
    const double processed = EncodeDate(2025, 6, 30);
    // The lookups follow the dependencies: the origin company before the employee and the concept,
    // the destination company before the cost centre. Another order would be refused or would
    // clear what was already chosen.
    Rows().Append();
    AcceptInNextList("COD_EMPR", 2);
    UserClick(*screen.VPFieldCodEmpo);
    // Takes the first contract of the list, whichever employee that is; the employee and contract
    // are read back from the row for the checks below.
    AcceptInNextList();
    UserClick(*screen.VPFieldCodEmpl);
    AcceptInNextList("COD_EMPR", 5);
    UserClick(*screen.VPFieldCodEmpd);
    AcceptInNextList("COD_CCOS", 30);
    UserClick(*screen.VPFieldCodCcos);
    Headless().AnswerDate(processed);
    UserClick(*screen.VxFecProc);
    // The account has no lookup button, so it is typed.
    UserType(*screen.DBEdtCodCuen, "510506");
    AcceptInNextList("COD_CONC", 40);
    UserClick(*screen.VPFieldCodConc);
    UserType(*screen.DBEdtPorDist, "60");
    UserType(*screen.DBEdtValTran, "1500000");
    Rows().Post();
    // Lists and the date are expected here; a message box would mean that some step was refused.
    for (const ShownDialog& dialog : Headless().TakeShown())
        EXPECT_TRUE(dialog.kind == DialogKind::Modal || dialog.kind == DialogKind::Date) << dialog.Describe();

    // Built from the posted row, because the employee came from the list's first row and is not
    // known beforehand.
    const std::string key = "COD_EMPO = 2 AND COD_EMPD = 5 AND COD_CCOS = 30 AND COD_CONC = 40 AND COD_EMPL = " +
                            VarToStr(F("COD_EMPL").Value()) + " AND COD_CUEN = '510506'";
    // Joins state, user, contract and percentage into one text, such as "A ADMIN", the contract
    // and "60". The cast to INTEGER removes decimals, so the text does not depend on how the
    // engine writes the number.
    const std::string row = "SELECT ACT_ESTA || ' ' || TRIM(ACT_USUA) || ' ' || TRIM(NRO_CONT) || ' ' || CAST(POR_DIST AS INTEGER) FROM NM_ZOLTA WHERE ";
    EXPECT_EQ(VarToStr(ServerScalar(row + key)), "A ADMIN " + Trim(F("NRO_CONT").AsString()) + " 60");
    EXPECT_EQ(ServerScalar("SELECT COUNT(*) FROM NM_ZOLTA WHERE " + key + " AND FEC_PROC IS NOT NULL").AsInteger(), 1);

    Rows().Edit();
    EXPECT_FALSE(screen.DBEdtPorDist->ReadOnly());
    EXPECT_TRUE(screen.DBEdtCodEmpo->ReadOnly());
    UserFocus(*screen.DBEdtPorDist);
    // Typing replaces the selected text; without the selection, 75 would be added to the 60
    // already there.
    screen.DBEdtPorDist->SelectAll();
    UserType(*screen.DBEdtPorDist, "75");
    Rows().Post();
    // The same key still finds the row, as the edit could not change it; the state has gone from A
    // to M.
    EXPECT_EQ(VarToStr(ServerScalar(row + key)), "M ADMIN " + Trim(F("NRO_CONT").AsString()) + " 75");

    // The row is gone from the server straight after the call, with no separate step to send the
    // deletion.
    Rows().Delete();
    EXPECT_EQ(ServerScalar("SELECT COUNT(*) FROM NM_ZOLTA WHERE " + key).AsInteger(), 0);
}

TEST_F(FrmNmZoltaTest, TheConnectionLineNamesTheServersEngineInItsColour) {
    TFrmNmZolta& screen = *FrmNmZolta;
    const std::string engine = TestDatabases::OnPostgres() ? "PG" : "SQLITE";
    // The engine's name is checked between its neighbours in the line, so a longer or different
    // name would not match.
    EXPECT_NE(screen.InfoBde->Caption().find("Motor :" + engine + "  Base :"), std::string::npos)
        << screen.InfoBde->Caption();
    // The colour is checked for PostgreSQL alone.
    if (TestDatabases::OnPostgres()) {
        EXPECT_EQ(screen.pnlMotor->Color(), clGreen);
    }
}

TEST_F(FrmNmZoltaTest, TheCompanyLabelsStartTheProgramsOfTheServersAnswerInTheirOrder) {
    struct Case {
        TLabel* label;
        const char* program;
    };
    // The labels take the server's paths by position: the origin label the first, the destination
    // label the second. The program named in the error tells which path was used.
    const Case cases[] = {{FrmNmZolta->LblCodEmpo, "VGnTerce"}, {FrmNmZolta->LblCodEmpd, "VNmEntid"}};
    for (const Case& c : cases) {
        // The demo server's paths lead to no program here, so the start fails naming it.
        EXPECT_EQ(Refusal([&] { c.label->MouseDown(TMouseButton::mbLeft, 0, 2, 2); }),
                  std::string("No se pudo iniciar el programa c:\\Vorlix\\Programas\\") + c.program + ".dll");
    }
}

// Commas and blanks both separate paths, and quotes hold together a path that contains a blank.
// The third text thus gives three entries: a.dll, c:\Mis Programas\b.dll without its quotes, and
// c.dll.
TEST_F(FrmNmZoltaTest, TheServersPathTextBecomesTheLinksArray) {
    struct Case {
        const char* text;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"", {}},
        {"c:\\Vorlix\\Programas\\VGnTerce.dll", {"c:\\Vorlix\\Programas\\VGnTerce.dll"}},
        {"a.dll,\"c:\\Mis Programas\\b.dll\" c.dll", {"a.dll", "c:\\Mis Programas\\b.dll", "c.dll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The server's answer is an array, so the text is passed as its single element.
        const Variant paths = RutasInformacion(Variant::ArrayOf({c.text}));
        EXPECT_EQ(paths.LowBound(), 0);
        // An empty text gives an array from 0 to -1, that is, without elements, and the loop below
        // does not run. Three paths give a high bound of 2.
        EXPECT_EQ(paths.HighBound(), static_cast<int>(c.paths.size()) - 1);
        for (std::size_t i = 0; i < c.paths.size(); ++i) EXPECT_EQ(paths[static_cast<int>(i)].AsString(), c.paths[i]);
    }
}

}  // namespace
