// The shell of the master form: connection caption, hint line, record
// count, view switch, record copy and paste, Tab and resize limits.
#include <climits>
#include <cmath>

#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/UserInput.h"

// Drives the master form's shell with simulated user input and direct calls, then compares
// captions, visibility, focus, field values and size limits with what is expected. Tests start the
// form with Arrancar(), and those that need records run the query through Vquery("") next. A
// dialog's answer is queued with AnswerButton before the click that raises it, and Mostrados()
// afterwards hands over what was shown and empties the list. The paste tests turn on order: copy a
// record, put the dataset in insert or edit state, then paste.
TEST_F(MaestroTest, TheConnectionCaptionAndTheEngineColour) {
    TFrmPrueba& forma = Arrancar();
    // The panel's colour before an engine is set. The last row expects it back, because "ora" in
    // lower case matches none of the coloured engines.
    const TColor sinColor = forma.pnlMotor->Color();
    struct Caso {
        const char* motor;
        const char* caption;
        TColor color;
    };
    // ORA has a layout of its own: Base stays blank and the base name takes the place of the
    // server, so "equipo" is not shown. The other codes, "ora" included, show both arguments.
    const Caso casos[] = {
        {"ORA", "    Motor :ORA  Base :  Servidor : base     Protocolo: SOCKET", clRed},
        {"MSSQL", "    Motor :MSSQL  Base :base  Servidor : equipo     Protocolo: SOCKET", clBlue},
        {"PG", "    Motor :PG  Base :base  Servidor : equipo     Protocolo: SOCKET", clGreen},
        {"ora", "    Motor :ora  Base :base  Servidor : equipo     Protocolo: SOCKET", sinColor},
    };
    for (const Caso& caso : casos) {
        // Without this reset the "ora" row would start from the green left by PG, and a call that
        // leaves the colour alone could not be told from one that sets it.
        forma.pnlMotor->SetColor(sinColor);
        forma.MostrarInfoConexion(caso.motor, "base", "equipo");
        EXPECT_EQ(forma.InfoBde->Caption(), caso.caption);
        EXPECT_EQ(forma.pnlMotor->Color(), caso.color) << caso.motor;
    }
    // The caption must still be the last item of the main menu after four calls.
    EXPECT_EQ(forma.MMnFrm->Items()->Items(forma.MMnFrm->Items()->Count() - 1), forma.InfoBde);
}

TEST_F(MaestroTest, TheHintLineFollowsTheMouseAndTheApplicationsHint) {
    TFrmPrueba& forma = Arrancar();
    // The resting text, which must come back both when the mouse leaves a control and when the
    // application's hint becomes empty.
    const std::string aviso = forma.PD->Caption();
    auto& copiar = *FindComponentAs<TSpeedButton>(forma, "SpeedButton2");

    copiar.MouseEnter();
    EXPECT_EQ(forma.PD->Caption(), "Copiar Registro");
    // Entering a control without a hint does not clear the line; the previous hint stays until the
    // mouse leaves.
    forma.NotasVorlix->MouseEnter();
    EXPECT_EQ(forma.PD->Caption(), "Copiar Registro") << "the notes button has no hint";
    forma.NotasVorlix->MouseLeave();
    EXPECT_EQ(forma.PD->Caption(), aviso);

    Application()->SetHint("Ayuda de menú");
    EXPECT_EQ(forma.PD->Caption(), "Ayuda de menú");
    Application()->SetHint("");
    EXPECT_EQ(forma.PD->Caption(), aviso);
}

TEST_F(MaestroTest, EveryOpeningCountsTheRecordsAndCallsTheEarlierHandler) {
    std::vector<std::string> traza;
    // With no earlier handler set the form must still start, and the count then reads 0.
    gEvAfterOpenPrevio = nullptr;
    TFrmPrueba& forma = Arrancar();
    EXPECT_EQ(forma.Panel4->Caption(), "0");

    // The handler notes the caption as it stands when called, so the trace shows that the new
    // count is written first and that the handler runs once per opening.
    gEvAfterOpenPrevio = [&](TDataSet*) { traza.push_back("previo:" + forma.Panel4->Caption()); };
    forma.DBQbe1->Vquery("");
    ASSERT_GT(forma.QryPrueba->RecordCount(), 0);
    const std::string cuenta = std::to_string(forma.QryPrueba->RecordCount());
    EXPECT_EQ(forma.Panel4->Caption(), cuenta);
    EXPECT_EQ(traza, std::vector<std::string>{"previo:" + cuenta});
}

TEST_F(MaestroTest, TheViewSwitchesBetweenDetailAndTable) {
    TFrmPrueba& forma = Arrancar();
    ASSERT_TRUE(forma.ScBFrm->Visible());
    ASSERT_TRUE(forma.DBGFrm->TabStop());

    // Switching to the table hides the detail box, takes the grid out of the Tab order and gives
    // it the focus. A double click on the grid undoes the first two.
    UserClick(*forma.SpeedButton1);
    EXPECT_FALSE(forma.ScBFrm->Visible());
    EXPECT_FALSE(forma.DBGFrm->TabStop());
    EXPECT_EQ(forma.ActiveControl(), forma.DBGFrm);

    UserDoubleClick(*forma.DBGFrm);
    EXPECT_TRUE(forma.ScBFrm->Visible());
    EXPECT_TRUE(forma.DBGFrm->TabStop());

    UserClick(*forma.SpeedButton1);
    EXPECT_FALSE(forma.ScBFrm->Visible());
    EXPECT_EQ(forma.ActiveControl(), forma.DBGFrm);
    EXPECT_TRUE(Mostrados().empty());
}

// The test dataset names its audit fields in lower case.
TEST_F(MaestroTest, ACopiedRecordIsPastedWithTheThreeAuditStamps) {
    TFrmPrueba& forma = Arrancar();
    forma.DBQbe1->Vquery("");
    SClientDataSet& datos = *forma.QryPrueba;
    ASSERT_GT(datos.RecordCount(), 0);
    UserClick(*FindComponentAs<TSpeedButton>(forma, "SpeedButton2"));
    // The values are saved by field position now, because Insert() moves the dataset to a new
    // record and the copied one can no longer be read through Fields.
    std::vector<Variant> copiados;
    for (int i = 0; i < datos.FieldCount(); ++i) copiados.push_back(datos.Fields(i)->Value());

    datos.Insert();
    const double antes = Now();
    UserClick(*FindComponentAs<TSpeedButton>(forma, "SpeedButton4"));
    EXPECT_TRUE(Mostrados().empty());
    for (int i = 0; i < datos.FieldCount(); ++i) {
        const std::string nombre = UpperCase(datos.Fields(i)->FieldName());
        if (nombre == "ACT_USUA") {
            EXPECT_EQ(TrimRight(datos.Fields(i)->AsString()), "ADMIN");
        } else if (nombre == "ACT_ESTA") {
            EXPECT_EQ(datos.Fields(i)->AsString(), "A");
        } else if (nombre == "ACT_HORA") {
            // A TDateTime counts days, so 1.0 / 24 allows one hour between the stamp and the time
            // taken before the paste.
            EXPECT_LT(std::abs(datos.Fields(i)->AsDateTime() - antes), 1.0 / 24);
        } else {
            EXPECT_EQ(datos.Fields(i)->Value(), copiados[i]) << nombre;
        }
    }
    // Drops the pasted record before it is posted.
    datos.Cancel();
}

TEST_F(MaestroTest, ACopyThatFailsLeavesNoCopiedRecord) {
    TFrmPrueba& forma = Arrancar();
    forma.DBQbe1->Vquery("");
    SClientDataSet& datos = *forma.QryPrueba;
    UserClick(*FindComponentAs<TSpeedButton>(forma, "SpeedButton2"));
    // A good copy already exists at this point. The second copy fails on the closed dataset and
    // must discard the first, or a later paste would bring back old values.
    datos.Close();
    Headless().AnswerButton(mrOk);
    UserClick(*FindComponentAs<TSpeedButton>(forma, "SpeedButton2"));
    ASSERT_EQ(ErroresMostrados(Mostrados()).size(), 1u) << "the closed grid's fields cannot be read";

    // An open dataset in insert state could take a paste, so the missing copy is the only reason
    // left to refuse it.
    datos.Open();
    datos.Insert();
    Headless().AnswerButton(mrOk);
    UserClick(*FindComponentAs<TSpeedButton>(forma, "SpeedButton4"));
    const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "No hay un registro copiado para pegar.");
    // The refusal comes before a field is written.
    EXPECT_FALSE(datos.Modified());
    datos.Cancel();
}

TEST_F(MaestroTest, APasteIsRefusedInBrowseStateAndBeforeAnyCopy) {
    TFrmPrueba& forma = Arrancar();
    forma.DBQbe1->Vquery("");
    SClientDataSet& datos = *forma.QryPrueba;
    auto& pegar = *FindComponentAs<TSpeedButton>(forma, "SpeedButton4");
    const std::string usuario = datos.FieldByName("ACT_USUA")->AsString();

    // Edit state would allow the paste, so this refusal is due to the missing copy alone. The
    // second half reverses it: a copy exists, but the dataset is in browse state.
    datos.Edit();
    Headless().AnswerButton(mrOk);
    UserClick(pegar);
    std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u) << "nothing copied yet";
    EXPECT_EQ(errores[0].texto, "No hay un registro copiado para pegar.");
    datos.Cancel();

    UserClick(*FindComponentAs<TSpeedButton>(forma, "SpeedButton2"));
    Headless().AnswerButton(mrOk);
    UserClick(pegar);
    errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].tipo, "D");
    EXPECT_EQ(datos.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(datos.FieldByName("ACT_USUA")->AsString(), usuario);
    EXPECT_FALSE(datos.Modified());
}

TEST_F(MaestroTest, TabMovesBetweenTheDetailEditsBothWays) {
    TFrmPrueba& forma = Arrancar();
    UserFocus(*forma.DBEdtCodEmpo);
    UserType(*forma.DBEdtCodEmpo, "\t");
    EXPECT_EQ(forma.ActiveControl(), forma.DBEdtNroCont);
    // The Tab character must move the focus without reaching the field's text.
    EXPECT_EQ(forma.DBEdtCodEmpo->Text(), "") << "the form consumes the Tab";

    UserPressKey(*forma.DBEdtNroCont, VK_TAB, ssShift);
    EXPECT_EQ(forma.ActiveControl(), forma.DBEdtCodEmpo);
}

TEST_F(MaestroTest, TheResizeLimits) {
    TFrmPrueba& forma = Arrancar();
    struct Caso {
        int alto, ancho;  // ancho 0: height only
        int maxAlto, maxAncho;
    };
    // The limits are the height less 18 and the width less 2, never below 0: 600 and 800 give 582
    // and 798, while 10 and 1 give 0 and 0. INT_MIN must also give 0, though a plain int
    // subtraction would overflow there. The order of the rows matters: {18, 0} sets the height
    // only, so it still expects the width limit 798 left by the row before.
    const Caso casos[] = {{518, 0, 500, 0}, {600, 800, 582, 798}, {18, 0, 0, 798}, {10, 1, 0, 0},
                           {INT_MIN, INT_MIN, 0, 0}, {INT_MAX, INT_MAX, INT_MAX - 18, INT_MAX - 2}};
    for (const Caso& caso : casos) {
        if (caso.ancho) forma.CambiarTamano(caso.alto, caso.ancho);
        else forma.CambiarAltura(caso.alto);
        EXPECT_EQ(forma.Constraints().MaxHeight(), caso.maxAlto) << caso.alto;
        EXPECT_EQ(forma.Constraints().MaxWidth(), caso.maxAncho) << caso.alto;
    }
}
