/*
 * Checks a button that keeps notes about the current record of a dataset, stored through the
 * server. A note belongs to a form name and, if there is a dataset, to the value of its key field,
 * so the tests change one of these at a time and ask again. The click test scripts the modal
 * dialog, and TearDown reports any dialog or answer left over.
 */
#include "platform/suite/TVNotas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuiteFixture.h"
#include "SuiteForm.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVNotasDialog.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

class TVNotasTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        ResetDialogs();
        companies = new SClientDataSet(root_);
        companies->SetProviderName("DtsPTemporal");
        companies->SetRemoteServer(connection_);
        // Two companies in a fixed order: the first gets a note in SetUp, the second stays without
        // one.
        companies->SetCommandText("SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR <= 2 ORDER BY COD_EMPR");
        companies->Open();
        notas = new TVNotas(root_);
        notas->SetName("VNotas");
        notas->SetDataSet(companies);
        notas->SetCampo("COD_EMPR");
        notas->SetForma("FrmNmZolta");
        notas->SetTituloForma("Histórico");
        notas->SetServidor(connection_);
        notas->SetUsuario("ADMIN");
        // Comes last, since the note takes its form, record, server and user from the properties
        // set above.
        notas->AgregarNota("Revisar el contrato");
    }
    void TearDown() override {
        CheckDialogs();
        SuiteTest::TearDown();
    }

    SClientDataSet* companies = nullptr;
    TVNotas* notas = nullptr;
};

TEST_F(TVNotasTest, ExistenNotasAsksTheServerAboutTheCurrentRecord) {
    EXPECT_TRUE(notas->ExistenNotas());
    companies->Next();
    EXPECT_FALSE(notas->ExistenNotas()) << "company 2 has no notes";
    notas->SetForma("FrmOtra");
    // Returns to the company that has the note, so only the changed form name can explain the
    // answer.
    companies->First();
    EXPECT_FALSE(notas->ExistenNotas()) << "notes belong to their form";
    notas->SetForma("FrmNmZolta");
    companies->Close();
    EXPECT_FALSE(notas->ExistenNotas()) << "a closed dataset has no record";
    companies->Open();
    // The dataset is open again on the first company; without a server the answer is false and not
    // an exception.
    notas->SetServidor(nullptr);
    EXPECT_FALSE(notas->ExistenNotas());
}

TEST_F(TVNotasTest, TheClickListsTheRecordsNotesAndAddsOneThenRunsOnClick) {
    std::string caption, before, after, trace;
    // Click does not return until the dialog closes, so the script is queued first and runs inside
    // it. It writes to locals of the test, which are still alive then.
    Headless().AnswerModal([&](TForm& form) {
        auto& dialog = dynamic_cast<TVNotasDialog&>(form);
        caption = dialog.Caption();
        before = dialog.MemNotas()->Lines().Text();
        dialog.EdtNueva()->SetText("Segunda nota");
        dialog.BtnAgregar()->Click();
        after = dialog.MemNotas()->Lines().Text();
        trace += "dialog ";
        // Closes the dialog, which lets Click go on to the OnClick handler; the trace fixes that
        // order.
        dialog.BtnCerrar()->Click();
    });
    notas->SetOnClick([&](TObject*) { trace += "click"; });
    notas->Click();
    EXPECT_EQ(caption, "Histórico");
    // What stands before the user name can differ from run to run, so only the end of the line is
    // compared.
    EXPECT_THAT(before, testing::EndsWith(" ADMIN: Revisar el contrato\r\n"));
    EXPECT_THAT(after, testing::MatchesRegex(".* ADMIN: Revisar el contrato\r\n.* ADMIN: Segunda nota\r\n"));
    EXPECT_EQ(trace, "dialog click");
}

TEST_F(TVNotasTest, ANoteNeedsARecordToBelongTo) {
    companies->Close();
    EXPECT_THROW(notas->AgregarNota("sin registro"), Exception);
    // No dataset and a closed dataset are different cases: the first makes the note the form's
    // own, the second is an error.
    notas->SetDataSet(nullptr);
    notas->AgregarNota("de la forma");
    EXPECT_TRUE(notas->ExistenNotas()) << "without a dataset the notes are the form's own";
}

}  // namespace
