/*
 * Drives the lookup list the way a person would and checks what it writes back to the button's
 * values and to the destination row. Each test fills the button's SQL, variables and destination
 * fields, then opens the list with a callback that types, clicks and picks rows while the list is
 * modal. The tests then read the opened statements, the dialogs shown and the fields of the new
 * row. The scripted answer has to be queued before the list opens, since the opening call returns
 * after the list has closed. The component tree hangs from one root that each test frees at its
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoServer.h"
#include "distribution/DtmNmZolta.h"
#include "framework/SessionState.h"
#include "lookup/Captura.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVorlixDBgrid.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/UserInput.h"

namespace {

// The title test depends on this statement having exactly three columns, one for each of its three
// titles.
const std::string kCompanies = "SELECT COD_EMPR, NOM_EMPR, NIT_EMPR FROM GN_EMPRE";

// The lookup list over a fresh demo database, with the data module's
// QryNmZolta as the destination of a test button, every statement the list
// opens recorded, and every dialog scripted.
class CapturaTest : public ::testing::Test {
protected:
    // The headless interaction is shared between tests, so it is reset first. The connection is
    // logged in and handed to the data sets before QryNmZolta opens at the end, because that open
    // needs a server to ask.
    void SetUp() override {
        Headless().Reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test names make the database name, so two tests do not work on the same
        // one.
        server_ = std::make_unique<DemoServer>(std::string(test->test_suite_name()) + "." + test->name(), 40);
        root_ = new TComponent(nullptr);
        connection_ = new SDCOMConnection(root_);
        server_->LogIn(*connection_);
        gStCodUsua = "ADMIN";
        dtm_ = new TDtmNmZolta(root_);
        dtm_->SetEmployeeEditFocus(&noFocus_);
        // Walks all the components of the data module and picks out the client data sets by cast,
        // so a data set added to it later is connected without a change here.
        for (int i = 0; i < dtm_->ComponentCount(); ++i)
            if (auto* dataSet = dynamic_cast<SClientDataSet*>(dtm_->Components(i))) dataSet->SetRemoteServer(connection_);
        // Captura is a global that the opening code uses; root_ owns the object, so TearDown frees
        // it through root_ and then clears the pointer.
        Captura = new TCaptura(root_);
        const TDataSetNotifyEvent afterOpen = Captura->CdsTmp->AfterOpen();
        // Wraps the list's own handler instead of replacing it, as the list still depends on it.
        // The statement is recorded before the handler runs, so one opened from inside the handler
        // is listed after it, which keeps the order of opening.
        Captura->CdsTmp->SetAfterOpen([this, afterOpen](TDataSet* dataSet) {
            opened_.push_back(Captura->CdsTmp->CommandText());
            afterOpen(dataSet);
        });
        button_ = new TVPField(root_);
        button_->SetName("VPFieldPrueba");
        button_->SetServidor(connection_);
        button_->SetTitulo(" Lista de Empresas ");
        dtm_->QryNmZolta->Open();
    }

    void TearDown() override {
        // Freed while server_ still exists, so the connection goes before its server. The
        // unexpected dialogs are collected after this, which makes a dialog shown during
        // destruction fail the test too.
        root_->Free();
        Captura = nullptr;
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // Clears the list first, so a test or a loop pass can set the same property again without
    // leftovers.
    static void Lines(TStringList& list, const std::vector<std::string>& lines) {
        list.Clear();
        for (const std::string& line : lines) list.Add(line);
    }

    // Opens the list for the button; `act` works in it as a person would and
    // it is cancelled when `act` ends it in no other way.
    bool Open(const std::function<void(TCaptura&)>& act) {
        // The callback is copied into the answer, which runs later, inside the modal call below. A
        // result still at mrNone means that nothing in the callback closed the list, so cancel is
        // set to let the modal call end.
        Headless().AnswerModal([act](TForm& form) {
            act(static_cast<TCaptura&>(form));
            if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
        });
        // True when the list ended accepted. A test that only looks at the list can ignore it.
        return AbrirCaptura(button_);
    }

    // The plain messages and message dialogs shown since the last call.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        // Taking the dialogs also empties the record, so a second call reports just what came in
        // between. Modal forms are left out, as the list itself is one.
        for (const ShownDialog& dialog : Headless().TakeShown())
            if (dialog.kind != DialogKind::Modal) texts.push_back(dialog.text);
        return texts;
    }

    TField* F(const std::string& name) const { return dtm_->QryNmZolta->FieldByName(name); }

    // A new distribution row of the first company, and a list of employees
    // of the others, which the row's employee validation refuses.
    void ListEmployeesOfOtherCompanies() {
        // The row gets the lowest company code and the list shows employees of the companies with
        // another code, so whichever row is picked, the validation of COD_EMPL has a reason to
        // refuse it.
        const int origin = server_->Scalar("SELECT MIN(COD_EMPR) FROM GN_EMPRE").AsInteger();
        Lines(button_->SQL(), {"SELECT COD_EMPL FROM BI_EMPLE WHERE COD_EMPR <> " + std::to_string(origin)});
        Lines(button_->Variables(), {"COD_EMPL"});
        Lines(button_->Destino(), {"COD_EMPL"});
        button_->SetDataSet(dtm_->QryNmZolta);
        dtm_->QryNmZolta->Append();
        // Set after Append, because a field can be assigned only while its row is being edited or
        // inserted.
        F("COD_EMPO")->SetAsInteger(origin);
    }

    // Stands in for the form that would move the focus to the employee edit. The data module gets
    // a pointer to this member in SetUp, and TearDown frees the module before the member goes.
    class NoFocus : public TEmployeeEditFocus {
        void FocusEmployeeEdit() override {}
    } noFocus_;
    std::unique_ptr<DemoServer> server_;
    TComponent* root_ = nullptr;
    SDCOMConnection* connection_ = nullptr;
    TDtmNmZolta* dtm_ = nullptr;
    TVPField* button_ = nullptr;
    std::vector<std::string> opened_;
};

// The statement is first opened with a condition that no row meets, then as written. The added
// text depends on the statement: without a condition it starts one with WHERE, and with one it
// goes on with AND. The second case writes its where in lower case, so the search for it must not
// depend on case.
TEST_F(CapturaTest, TheFirstOpenGivesOnlyTheFieldsThenAllRowsCome) {
    struct Case {
        std::vector<std::string> sql;
        const char* suffix;
    };
    const Case cases[] = {
        {{kCompanies}, " WHERE 1=0"},
        {{" SELECT COD_CCOS, NOM_CCOS ", " FROM GN_CCOST ", " where (COD_EMPR = 1) "}, " AND 1=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        // Both cases share one fixture, so the statements of the first pass must go before the
        // second is compared.
        opened_.clear();
        Lines(button_->SQL(), c.sql);
        // Starts at a value that fails the check below if the callback does not run.
        int rows = -1;
        Open([&](TCaptura& list) { rows = list.CdsTmp->RecordCount(); });
        std::string statement;
        // Each line of the list ends in a line break, the last one too, so the added condition
        // follows a break and not the last word.
        for (const std::string& line : c.sql) statement += line + "\r\n";
        EXPECT_EQ(opened_, (std::vector<std::string>{statement + c.suffix, statement}));
        EXPECT_GT(rows, 0);
        // The list's data set is closed once the list has been left.
        EXPECT_FALSE(Captura->CdsTmp->Active());
    }
}

// Two modal forms appear in turn, and their answers are used in the order they were queued: this
// one for the query by example, the one inside Open for the list. Cancelling the query does not
// keep the list from opening.
TEST_F(CapturaTest, AButtonWithATagOpensTheQueryByExampleFirst) {
    Lines(button_->SQL(), {kCompanies});
    button_->SetTag(1);
    Headless().AnswerModal([](TForm& qbe) { qbe.SetModalResult(mrCancel); });
    Open([](TCaptura&) {});
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].caption, " Lista de Empresas ");
    EXPECT_EQ(shown[1].caption, " Lista de Empresas ");
}

// Three titles against four fields count as a mismatch: the columns keep their field names and the
// message comes twice in one opening. With three fields the same titles are used, so the second
// column reads Nombre.
TEST_F(CapturaTest, TitlesNameTheColumnsOnlyWhenThereIsOneForEachField) {
    Lines(button_->SQL(), {"SELECT COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR FROM GN_EMPRE"});
    Lines(button_->Titulos(), {"Código", "Nombre", "NIT"});
    std::string label;
    Open([&](TCaptura& list) { label = list.CdsTmp->Fields(1)->DisplayLabel(); });
    EXPECT_EQ(label, "NOM_EMPR");
    const std::string message = "[Error en TITULOS][Falta definicion de titulos]";
    EXPECT_EQ(Messages(), (std::vector<std::string>{message, message}));

    // The titles stay from above; only the statement changes, so the difference in outcome comes
    // from the count alone.
    Lines(button_->SQL(), {kCompanies});
    Open([&](TCaptura& list) { label = list.CdsTmp->Fields(1)->DisplayLabel(); });
    EXPECT_EQ(label, "Nombre");
    EXPECT_TRUE(Messages().empty());
}

// The column starts as the integer COD_EMPL, where 1 is accepted and the x after it is taken back
// without a message. After the switch to the name column, letters are valid and the cursor moves
// as they are typed.
TEST_F(CapturaTest, TheIncrementalSearchUndoesAKeyThatMakesNoValue) {
    Lines(button_->SQL(), {"SELECT COD_EMPL, NOM_EMPL FROM BI_EMPLE"});
    // Taken from the highest code, so the search does not aim at the first row in code order.
    const std::string name = Trim(VarToStr(server_->Scalar("SELECT NOM_EMPL FROM BI_EMPLE ORDER BY COD_EMPL DESC")));
    std::string kept, found;
    Open([&](TCaptura& list) {
        UserType(*list.edtBusqueda, "1x");
        kept = list.edtBusqueda->Text();
        list.CmbCampos->Choose(1);
        // Typed in lower case to show that the search ignores case. Several names may share the
        // three letters, so only the start of the found name is compared.
        UserType(*list.edtBusqueda, LowerCase(name.substr(0, 3)));
        found = Trim(list.CdsTmp->FieldByName("NOM_EMPL")->AsString());
    });
    EXPECT_EQ(kept, "1");
    EXPECT_EQ(UpperCase(found.substr(0, 3)), UpperCase(name.substr(0, 3)));
    EXPECT_TRUE(Messages().empty());
}

// A key is undone as soon as the text with it is no value of the column. For 99999 the first four
// digits give 9999, which fits, while the fifth would pass 32767, the largest 16-bit integer, so
// 9999 is kept.
TEST_F(CapturaTest, TheSearchTakesOnlyTextsThatAreValuesOfTheColumnsKind) {
    Lines(button_->SQL(), {"SELECT COD_EMPR, NOM_EMPR, NIT_EMPR FROM GN_EMPRE"});
    struct Case {
        int column;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {0, "1x", "1"},           // a small integer
        {0, "99999", "9999"},     // beyond a small integer's range
        {2, "8.5a", "8.5"},       // a number with decimals
        {1, "x1", "x1"},          // any text is a text
    };
    std::vector<std::string> kept;
    Open([&](TCaptura& list) {
        for (const Case& c : cases) {
            // The combo lists the fields in the order of the SELECT, so the index is also the
            // position of the column in the statement.
            list.CmbCampos->Choose(c.column);
            UserType(*list.edtBusqueda, c.typed);
            kept.push_back(list.edtBusqueda->Text());
        }
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(kept[i], cases[i].kept) << cases[i].typed;
    EXPECT_TRUE(Messages().empty());
}

// Searches a date column twice. The first text is a date that exists, so the cursor goes to its
// row and the text is shown as the current search; the second is no date, so the value box is
// emptied while the former search text stays.
TEST_F(CapturaTest, TheSearchByValueFindsTheRowOrBringsBackTheFormerText) {
    Lines(button_->SQL(), {"SELECT NRO_CONT, FEC_RETI FROM NM_CONTR"});
    // Written with the same conversion that gives the field its text, so the comparison does not
    // depend on the date format in use.
    const std::string retirement = DateToStr(EncodeDate(2024, 6, 30));
    std::string found, searched, value;
    Open([&](TCaptura& list) {
        // From a row without a date, whose empty value says nothing of the column's kind.
        ASSERT_TRUE(list.CdsTmp->Locate("FEC_RETI", Variant::Null(), {}));
        list.CmbCampos->Choose(1);
        list.edtValor->SetText(retirement);
        UserClick(*list.SpeedButton1);
        found = list.CdsTmp->FieldByName("FEC_RETI")->AsString();
        list.edtValor->SetText("abc");
        UserClick(*list.SpeedButton1);
        searched = list.edtBusqueda->Text();
        value = list.edtValor->Text();
    });
    EXPECT_EQ(found, retirement);
    EXPECT_EQ(searched, retirement);
    EXPECT_EQ(value, "");
    EXPECT_TRUE(Messages().empty());
}

// A query without rows disables the accept button, and a double click on the empty grid leaves the
// modal result at mrNone, so Open cancels the list. The two variables start at the opposite of
// what is expected, so a callback that did not run would fail the test.
TEST_F(CapturaTest, AnEmptyListCannotBeAccepted) {
    Lines(button_->SQL(), {kCompanies, " WHERE COD_EMPR < 0"});
    bool enabled = true;
    TModalResult afterDoubleClick = mrOk;
    const bool accepted = Open([&](TCaptura& list) {
        enabled = list.BitBtnAceptar->Enabled();
        UserDoubleClick(*list.DBGrid1);
        afterDoubleClick = list.ModalResult();
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(afterDoubleClick, mrNone);
    EXPECT_FALSE(accepted);
}

// A line of blanks counts as empty and is reported by its number, counted from 1. The values
// collected before are left alone, yet the list still closes as accepted, so callers cannot read a
// true result as proof that something was written.
TEST_F(CapturaTest, AnEmptyVariableLineStopsTheAcceptWhichStillEndsAccepted) {
    Lines(button_->SQL(), {kCompanies});
    Lines(button_->Variables(), {"   "});
    Lines(button_->Valores(), {"antes"});
    EXPECT_TRUE(Open([](TCaptura& list) { UserClick(*list.BitBtnAceptar); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"[Error en VARIABLES][Linea (1) vacia ]"});
    EXPECT_EQ(button_->Valores().Text(), "antes\r\n");
}

// The wrong LookUpField is reported once for each of the two lines but does not stop the writing:
// both fields get the code and both values are collected. The stray blanks and lower case in the
// names show that they are trimmed and matched without regard to case.
TEST_F(CapturaTest, AMissingLookUpFieldIsReportedForEachWrittenLine) {
    Lines(button_->SQL(), {kCompanies});
    Lines(button_->Variables(), {"cod_empr ", "COD_EMPR"});
    Lines(button_->Destino(), {"COD_EMPO", " cod_empd"});
    button_->SetDataSet(dtm_->QryNmZolta);
    button_->SetLookUpField("NOM_XXX");
    dtm_->QryNmZolta->Append();
    EXPECT_TRUE(Open([](TCaptura& list) { UserClick(*list.BitBtnAceptar); }));
    const std::string box =
        " Error de parametrización de componente [VPFieldPrueba] campo LookUpField [NOM_XXX] no encontrado en query de "
        "consulta ";
    EXPECT_EQ(Messages(), (std::vector<std::string>{box, box}));
    // The cursor is not moved in the list, so the accepted row is the first one, which has the
    // lowest company code.
    const int first = static_cast<int>(server_->Scalar("SELECT MIN(COD_EMPR) FROM GN_EMPRE").AsInteger());
    EXPECT_EQ(F("COD_EMPO")->AsInteger(), first);
    EXPECT_EQ(F("COD_EMPD")->AsInteger(), first);
    EXPECT_EQ(button_->Valores().Count(), 2);
}

// The validation can tell a value written by the list from a typed one by the field's tag, which
// is raised by 1000 during the assignment: 7 is seen as 1007. It is back at 7 afterwards even
// though the validation refused the value.
TEST_F(CapturaTest, TheDestinationFieldsTagIsRaisedWhileItsValidationRuns) {
    ListEmployeesOfOtherCompanies();
    F("COD_EMPL")->SetTag(7);
    std::vector<std::intptr_t> seen;
    // The data module's own validation is kept and called after the tag is recorded, since it is
    // what refuses the employee here.
    const TFieldNotifyEvent validate = F("COD_EMPL")->OnValidate();
    F("COD_EMPL")->SetOnValidate([&seen, validate](TField* field) {
        seen.push_back(field->Tag());
        validate(field);
    });
    EXPECT_TRUE(Open([](TCaptura& list) { UserClick(*list.BitBtnAceptar); }));
    EXPECT_EQ(seen, std::vector<std::intptr_t>{1007});
    EXPECT_EQ(F("COD_EMPL")->Tag(), 7);
    EXPECT_TRUE(F("COD_EMPL")->IsNull());
    EXPECT_EQ(Messages(), std::vector<std::string>{"El empleado ingresado no existe en la empresa de origen seleccionada..."});
}

// A refused double click leaves the modal result at mrNone but has already collected one value.
// Cancel then leaves that one in place, while accept tries the same row again and adds a second,
// so one value and one message become two of each.
TEST_F(CapturaTest, ARefusedDoubleClickKeepsTheListOpenAndWhatItCollected) {
    struct Case {
        const char* then;
        bool accepted;
        int collected;
    };
    const Case cases[] = {{"cancel", false, 1}, {"accept", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        ListEmployeesOfOtherCompanies();
        // Refilled for each case, because the first pass leaves its collected value there.
        Lines(button_->Valores(), {"antes"});
        TModalResult afterDoubleClick = mrOk;
        const bool accepted = Open([&](TCaptura& list) {
            UserDoubleClick(*list.DBGrid1);
            afterDoubleClick = list.ModalResult();
            UserClick(c.accepted ? *list.BitBtnAceptar : *list.BitBtn2);
        });
        EXPECT_EQ(afterDoubleClick, mrNone);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(button_->Valores().Count(), c.collected);
        // The former value was replaced at the first collecting, and the later accept adds to the
        // new values instead of starting over.
        EXPECT_NE(button_->Valores()[0], "antes");
        EXPECT_TRUE(F("COD_EMPL")->IsNull());
        EXPECT_EQ(Messages().size(), static_cast<std::size_t>(c.collected));
        // Drops the unposted row, so the next pass appends to a data set in browse state.
        dtm_->QryNmZolta->Cancel();
    }
}

// Variables and destination are set up as for an accept, so an empty field and unchanged values
// show that cancel wrote nothing.
TEST_F(CapturaTest, CancelLeavesTheRowAndTheValues) {
    Lines(button_->SQL(), {kCompanies});
    Lines(button_->Variables(), {"COD_EMPR"});
    Lines(button_->Destino(), {"COD_EMPO"});
    Lines(button_->Valores(), {"antes"});
    button_->SetDataSet(dtm_->QryNmZolta);
    dtm_->QryNmZolta->Append();
    EXPECT_FALSE(Open([](TCaptura& list) { UserClick(*list.BitBtn2); }));
    EXPECT_TRUE(F("COD_EMPO")->IsNull());
    EXPECT_EQ(button_->Valores().Text(), "antes\r\n");
}

// The list reads its button and titles from globals. They point into the button, so one left set
// after closing could outlive it.
TEST_F(CapturaTest, TheButtonAndTitlesHandedToTheListAreForgottenWhenItCloses) {
    Lines(button_->SQL(), {kCompanies});
    Open([this](TCaptura& list) {
        EXPECT_EQ(gVPField, button_);
        EXPECT_EQ(gTitulos, &button_->Titulos());
        UserClick(*list.BitBtn2);
    });
    EXPECT_EQ(gVPField, nullptr);
    EXPECT_EQ(gTitulos, nullptr);
}

// Variables and destinations are paired by line and written from top to bottom, so the contract is
// already in the row when the validation of the employee runs.
TEST_F(CapturaTest, TheEmployeeListWritesTheContractBeforeTheEmployee) {
    const std::string company = VarToStr(server_->Scalar("SELECT MIN(COD_EMPR) FROM NM_CONTR WHERE IND_ACTI = 'I'"));
    // The contract is looked up within the same company, as the list built below is limited to
    // that company as well.
    const std::string contract =
        Trim(VarToStr(server_->Scalar("SELECT MIN(NRO_CONT) FROM NM_CONTR WHERE IND_ACTI = 'I' AND COD_EMPR = " + company)));
    Lines(button_->SQL(), {" SELECT C.COD_EMPL, E.NOM_EMPL, E.APE_EMPL, C.NRO_CONT, C.IND_ACTI ",
                           " FROM BI_EMPLE E, NM_CONTR C ", " WHERE (E.COD_EMPR = C.COD_EMPR) AND ",
                           "       (E.COD_EMPL = C.COD_EMPL) AND   ", "       (E.COD_EMPR = " + company + ") "});
    Lines(button_->Variables(), {"NRO_CONT", "COD_EMPL"});
    Lines(button_->Destino(), {"NRO_CONT", "COD_EMPL"});
    button_->SetDataSet(dtm_->QryNmZolta);
    dtm_->QryNmZolta->Append();
    // The company comes first, since the employee is validated against the company of the row.
    F("COD_EMPO")->SetAsString(company);
    double employee = 0;
    EXPECT_TRUE(Open([&](TCaptura& list) {
        // Inside a callback a failed assertion leaves just the callback. The list would then be
        // cancelled and the outer expectation would fail as well.
        ASSERT_TRUE(list.CdsTmp->Locate("NRO_CONT", contract, {}));
        employee = list.CdsTmp->FieldByName("COD_EMPL")->AsFloat();
        UserDoubleClick(*list.DBGrid1);
    }));
    EXPECT_EQ(Trim(F("NRO_CONT")->AsString()), contract);
    EXPECT_EQ(F("COD_EMPL")->AsFloat(), employee);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
