#include <gtest/gtest.h>

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "framework/SessionState.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVNotas.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"

namespace {

// The module's objects created as the load creates them, over the default
// demo database, logged in as ADMIN.
class FrmNmZoltaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless().Reset();
        gStProtocolo = "SOCKET";
        gStServidor = "";
        gStParamLogin = "";
        gStFiltro = "";
        gStUsuario = "ADMIN";
        gStClave = "Zolta-Admin-2026";
        gStPerfil = "1CSSSSSSSSS";
        gStGuidDcom = kGuidDcom;
        gStNombreDcom = kNombreDcom;
        gStGuidNet = kGuidNet;
        gStNombreNet = kNombreNet;
        gStTokenNet = kTokenNet;
        DtmNmZolta = new TDtmNmZolta(Application());
        FrmTipRepo = new TFrmTipRepo(Application());
        FrmNmZolta = new TFrmNmZolta(Application());
    }

    void TearDown() override {
        FreeAndNil(FrmNmZolta);
        Application()->SetOnException(nullptr);
        Application()->SetOnHint(nullptr);
        Screen()->SetOnActiveControlChange(nullptr);
        FreeAndNil(FrmTipRepo);
        FreeAndNil(DtmNmZolta);
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }
};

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
    for (const ShownDialog& dialog : Headless().TakeShown()) ADD_FAILURE() << dialog.Describe();
}

TEST_F(FrmNmZoltaTest, AnUnknownEmployeeMovesTheFocusToTheEmployeeEdit) {
    SClientDataSet* rows = DtmNmZolta->QryNmZolta;
    rows->Append();
    rows->FieldByName("COD_EMPO")->SetAsInteger(1);
    FrmNmZolta->DBEdtCodEmpo->SetFocus();
    EXPECT_THROW(rows->FieldByName("COD_EMPL")->SetAsFloat(1), Exception);
    EXPECT_EQ(FrmNmZolta->ActiveControl(), FrmNmZolta->DBEdtCodEmpl);
    rows->Cancel();
}

TEST_F(FrmNmZoltaTest, TheQueryByExampleClickReachesTheScreenWhichClearsTheDatePatternFlag) {
    EXPECT_TRUE(FrmNmZolta->DBQbe1->FormatoFechaAsignado());
    Headless().AnswerModal([](TForm& qbe) { qbe.SetModalResult(mrCancel); });
    UserClick(*FrmNmZolta->DBQbe1);
    EXPECT_FALSE(FrmNmZolta->DBQbe1->FormatoFechaAsignado());
}

}  // namespace
