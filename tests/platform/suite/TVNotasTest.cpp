#include "platform/suite/TVNotas.h"

#include <gtest/gtest.h>

#include "SuiteFixture.h"
#include "SuiteForm.h"
#include "platform/rtl/DateUtils.h"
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
        addNote("FrmNmZolta", "1", "Revisar el contrato");
        companies = new SClientDataSet(root_);
        companies->SetProviderName("DtsPTemporal");
        companies->SetRemoteServer(connection_);
        companies->SetCommandText("SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR <= 2 ORDER BY COD_EMPR");
        companies->Open();
        notas = new TVNotas(root_);
        notas->SetName("VNotas");
        notas->SetDataSet(companies);
        notas->SetCampo("COD_EMPR");
        notas->SetForma("FrmNmZolta");
        notas->SetTituloForma("Histórico");
        notas->SetServidor(connection_);
    }
    void TearDown() override {
        CheckDialogs();
        SuiteTest::TearDown();
    }

    void addNote(const std::string& form, const std::string& key, const std::string& text) {
        RowChange note{UpdateKind::Insert,
                       {{"FOR_NOTA", TFieldType::ftString, 30},
                        {"LLA_NOTA", TFieldType::ftString, 200},
                        {"USU_NOTA", TFieldType::ftString, 8},
                        {"FEC_NOTA", TFieldType::ftDateTime},
                        {"TEX_NOTA", TFieldType::ftMemo}},
                       {},
                       {form, key, "ADMIN", Variant::FromDate(EncodeDate(2026, 1, 2)), text}};
        connection_->AppServer().Apply("DtsPTemporal", "SELECT FOR_NOTA, LLA_NOTA, USU_NOTA, FEC_NOTA, TEX_NOTA FROM GN_NOTAS",
                                       note);
    }

    SClientDataSet* companies = nullptr;
    TVNotas* notas = nullptr;
};

TEST_F(TVNotasTest, ExistenNotasAsksTheServerAboutTheCurrentRecord) {
    EXPECT_TRUE(notas->ExistenNotas());
    companies->Next();
    EXPECT_FALSE(notas->ExistenNotas()) << "company 2 has no notes";
    notas->SetForma("FrmOtra");
    companies->First();
    EXPECT_FALSE(notas->ExistenNotas()) << "notes belong to their form";
    notas->SetForma("FrmNmZolta");
    companies->Close();
    EXPECT_FALSE(notas->ExistenNotas()) << "a closed dataset has no record";
    companies->Open();
    notas->SetServidor(nullptr);
    EXPECT_FALSE(notas->ExistenNotas());
}

TEST_F(TVNotasTest, TheClickListsTheRecordsNotesInAModalDialogThenRunsOnClick) {
    addNote("FrmNmZolta", "1", "Segunda nota");
    std::string caption, lines, trace;
    Headless().AnswerModal([&](TForm& form) {
        auto& dialog = dynamic_cast<TVNotasDialog&>(form);
        caption = dialog.Caption();
        lines = dialog.MemNotas()->Lines().Text();
        trace += "dialog ";
        dialog.BtnCerrar()->Click();
    });
    notas->SetOnClick([&](TObject*) { trace += "click"; });
    notas->Click();
    EXPECT_EQ(caption, "Histórico");
    EXPECT_EQ(lines, "02/01/2026 ADMIN: Revisar el contrato\r\n02/01/2026 ADMIN: Segunda nota\r\n");
    EXPECT_EQ(trace, "dialog click");
}

}  // namespace
