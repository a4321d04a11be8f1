/*
 * Drives a query-by-example button against a real client dataset and checks the SQL it composes,
 * the rows that come back and the file it saves. A test first queues the answer to the modal
 * dialog and then clicks the button; the click opens the dialog, the queued action fills it in,
 * and the button rebuilds the command text of the dataset. The fixture starts each test with an
 * open dataset that has no rows, so rows seen later come from the query under test.
 */
#include "platform/suite/TVXDBQbe.h"

#include <gtest/gtest.h>

#include "SuiteFixture.h"
#include "SuiteForm.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVXDBQbeDialog.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/win/IniFiles.h"

namespace {

constexpr const char* kBase = "SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE";

class TVXDBQbeTest : public SuiteTest {
protected:
    // The statement and the dataset are in place before Inicializar, and a test that changes the
    // statement calls Inicializar again. The closing Vquery opens the dataset with a condition
    // that is never true, which gives an active dataset with 0 records.
    void SetUp() override {
        SuiteTest::SetUp();
        ResetDialogs();
        root_->SetName("FrmPrueba");
        cds = new SClientDataSet(root_);
        cds->SetProviderName("DtsPTemporal");
        cds->SetRemoteServer(connection_);
        cds->SetCommandText(kBase);
        qbe = new TVXDBQbe(root_);
        qbe->SetName("VXDBQbe1");
        qbe->SetDataset(cds);
        qbe->SetCamposDinamicos(true);
        qbe->Inicializar(false);
        qbe->Vquery(" WHERE 1=0");
    }
    void TearDown() override {
        CheckDialogs();
        SuiteTest::TearDown();
    }

    // Answers the next query-by-example dialog with `action`.
    static void answerDialog(std::function<void(TVXDBQbeDialog&)> action) {
        // The action is queued, not run, so this must be called before the click that opens the
        // dialog. The cast is to a reference: if another kind of form appears, it throws
        // std::bad_cast instead of passing on a null pointer.
        Headless().AnswerModal([action](TForm& form) { action(dynamic_cast<TVXDBQbeDialog&>(form)); });
    }

    SClientDataSet* cds = nullptr;
    TVXDBQbe* qbe = nullptr;
};

TEST_F(TVXDBQbeTest, VqueryAppendsItsSuffixToTheBaseStatementOnly) {
    EXPECT_TRUE(cds->Active());
    EXPECT_EQ(cds->RecordCount(), 0);
    qbe->Vquery(" WHERE COD_EMPR = 2");
    // The new suffix takes the place of the " WHERE 1=0" from SetUp. Appending to the current text
    // instead of the base would give two WHERE clauses.
    EXPECT_EQ(cds->CommandText(), std::string(kBase) + " WHERE COD_EMPR = 2");
    EXPECT_EQ(cds->RecordCount(), 1);
    qbe->Vquery("");
    EXPECT_EQ(cds->CommandText(), kBase);
    EXPECT_EQ(cds->RecordCount(), Scalar("SELECT count(*) FROM GN_EMPRE"));
}

TEST_F(TVXDBQbeTest, TheClickRunsTheTypedConditionsThenOnClickAndOffersThemAgain) {
    std::string trace;
    // The handler notes whether the dataset is open at that moment, which proves that the query
    // runs before OnClick.
    qbe->SetOnClick([&](TObject*) { trace += cds->Active() ? "click on open rows; " : "click on closed rows; "; });
    answerDialog([](TVXDBQbeDialog& dialog) {
        dialog.Condicion("COD_EMPR")->SetText("<=3");
        dialog.EdtOrden()->SetText("cod_empr desc");
        dialog.BtnAceptar()->Click();
    });
    qbe->Click();
    // The typed "<=3" is joined to its column name, and the typed order "cod_empr desc" arrives in
    // upper case.
    EXPECT_EQ(cds->CommandText(), std::string(kBase) + " WHERE COD_EMPR<=3 ORDER BY COD_EMPR DESC");
    EXPECT_EQ(cds->RecordCount(), 3);
    // The order is descending, so the first of the three rows has the highest code the condition
    // lets through, 3.
    EXPECT_EQ(cds->FieldByName("COD_EMPR")->AsInteger(), 3);
    EXPECT_EQ(trace, "click on open rows; ");

    std::string offered;
    answerDialog([&](TVXDBQbeDialog& dialog) {
        offered = dialog.Condicion("COD_EMPR")->Text() + " | " + dialog.EdtOrden()->Text();
        dialog.SetModalResult(mrCancel);
    });
    qbe->Click();
    // The dialog offers the text as it was typed, with the order still in lower case, not the form
    // it took in the SQL.
    EXPECT_EQ(offered, "<=3 | cod_empr desc");
    EXPECT_EQ(cds->RecordCount(), 3) << "a cancelled dialog leaves the rows";

    qbe->SetRefrescar(true);
    Headless().AnswerCancel();
    qbe->Click();
    EXPECT_EQ(cds->CommandText(), kBase) << "with Refrescar a cancelled dialog shows every row";

    qbe->SetEnabled(false);
    qbe->Click();
    EXPECT_EQ(trace, "click on open rows; click on open rows; click on open rows; ")
        << "every click runs OnClick, also a cancelled one; a disabled button ignores the click";
}

TEST_F(TVXDBQbeTest, AStatementWithItsOwnWhereGetsTheConditionsWithAnd) {
    cds->SetCommandText(std::string(kBase) + " WHERE COD_EMPR > 1");
    qbe->SetTag(1);
    qbe->SetSQLUpperCase(true);
    qbe->Inicializar(false);
    answerDialog([](TVXDBQbeDialog& dialog) {
        dialog.Condicion("NOM_EMPR")->SetText("%a%");
        dialog.BtnAceptar()->Click();
    });
    qbe->Click();
    // The base already has a WHERE, so the condition follows with AND. The pattern %a% keeps its
    // lower case although SQLUpperCase is on.
    EXPECT_EQ(cds->CommandText(), std::string(kBase) + " WHERE COD_EMPR > 1 AND NOM_EMPR like '%a%'");
}

TEST_F(TVXDBQbeTest, AConditionThatDoesNotFitIsReportedAndTheDialogStaysOpen) {
    bool stayedOpen = false;
    answerDialog([&](TVXDBQbeDialog& dialog) {
        dialog.Condicion("COD_EMPR")->SetText("dos");
        dialog.BtnAceptar()->Click();
        // A refused condition leaves the modal result at mrNone, so the same callback can correct
        // the text and accept again.
        stayedOpen = dialog.ModalResult() == mrNone;
        dialog.Condicion("COD_EMPR")->SetText("2");
        dialog.BtnAceptar()->Click();
    });
    // The message box appears while the query dialog is still open, so its answer must be queued
    // before the click as well.
    Headless().AnswerButton(mrOk);
    qbe->Click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(cds->RecordCount(), 1);
    std::vector<std::string> messages;
    for (const ShownDialog& dialog : Headless().TakeShown())
        if (dialog.kind == DialogKind::MessageDialog) messages.push_back(dialog.text);
    EXPECT_EQ(messages, std::vector<std::string>{"'dos' no es un valor válido para COD_EMPR"});
}

TEST_F(TVXDBQbeTest, SavesTheQueryAsAFileInTheFormsFolder) {
    answerDialog([](TVXDBQbeDialog& dialog) {
        dialog.Condicion("COD_EMPR")->SetText("BETWEEN 2 AND 4");
        dialog.Condicion("NOM_EMPR")->SetText("O'Neil%");
        dialog.EdtOrden()->SetText("NOM_EMPR, COD_EMPR DESC");
        dialog.BtnGuardar()->Click();
        dialog.SetModalResult(mrCancel);
    });
    // Only the file name of this answer counts: the query is saved under CarpetaConsultas, not in
    // the folder chosen here.
    Headless().AnswerFile("c:\\otra\\carpeta\\Activos.vqb");
    qbe->Click();

    EXPECT_EQ(qbe->CarpetaConsultas(), "c:\\Vorlix\\Consultas\\TFrmPrueba");
    TIniFile file(qbe->CarpetaConsultas() + "\\Activos.vqb");
    TStringList conditions, order;
    file.ReadSectionValues("SQL", conditions);
    file.ReadSectionValues("ORDER", order);
    // The quote in O'Neil% is doubled, as an SQL string literal needs it.
    EXPECT_EQ(conditions.Text(), "COD_EMPR=BETWEEN 2 AND 4\r\nNOM_EMPR=O''Neil%\r\n");
    // The order is split at the comma into one numbered entry per column, and a column without a
    // direction gets ASC.
    EXPECT_EQ(order.Text(), "ORDEN1=NOM_EMPR   ASC\r\nORDEN2=COD_EMPR   DESC\r\n");
}

}  // namespace
