// The audit-date filter: the panel with its two date edits and run button,
// the period applied to the grid as two parameters, and the date checks.
#include <cmath>

#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/UserInput.h"

namespace {

// The end is exclusive and bound to the day after the last one, so a row at any hour of the last
// day is kept. The leading blank is cut off with substr(1) where the expected statement is put
// together.
constexpr const char* kCondicion = " WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA ORDER BY ACT_HORA";

// Abrir has to run before Ejecutar, because it fills the three pointers used there. They point to
// controls owned by the form and are not to be freed by the test.
class FiltroFecha : public MaestroTest {
protected:
    TFrmPrueba& Abrir() {
        TFrmPrueba& forma = Arrancar();
        inicio = FindComponentAs<TEdit>(forma, "EdtFecIfil");
        fin = FindComponentAs<TEdit>(forma, "EdtFecFfil");
        ejecutar = FindComponentAs<TBitBtn>(forma, "SpFecFiltr");
        UserClick(*forma.SpFiltroFecha);
        return forma;
    }

    // Runs the filter over the two date texts; returns the errors shown.
    std::vector<ErrorMostrado> Ejecutar(const std::string& desde, const std::string& hasta) {
        inicio->SetText(desde);
        fin->SetText(hasta);
        // An OK is queued in case the run shows an error box. When no error came, the answer is
        // still waiting, and the Reset below drops it so that it can't answer some later dialog.
        Headless().AnswerButton(mrOk);
        UserClick(*ejecutar);
        std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
        if (errores.empty()) Headless().Reset();
        return errores;
    }

    // The audit times of every row of the table.
    static std::vector<double> Horas(TFrmPrueba& forma) {
        // An empty condition loads the whole table, and the loop leaves the grid on its end; the
        // tests use only the returned times.
        forma.DBQbe1->Vquery("");
        std::vector<double> horas;
        for (forma.QryPrueba->First(); !forma.QryPrueba->Eof(); forma.QryPrueba->Next())
            horas.push_back(forma.QryPrueba->FieldByName("act_hora")->AsDateTime());
        return horas;
    }

    TEdit* inicio = nullptr;
    TEdit* fin = nullptr;
    TBitBtn* ejecutar = nullptr;
};

TEST_F(FiltroFecha, TheStartUpMakesTheControlsWithoutAParent) {
    TFrmPrueba& forma = Arrancar();
    struct Caso {
        const char* nombre;
        int izquierda;
        int ancho;
    };
    // The positions leave a gap of 3 between neighbours: the first edit ends at 2 + 87 = 89 and
    // the second starts at 92, which ends at 179 and is followed by the button at 182.
    for (const Caso& caso : {Caso{"EdtFecIfil", 2, 87}, Caso{"EdtFecFfil", 92, 87}, Caso{"SpFecFiltr", 182, 23}}) {
        auto* control = FindComponentAs<TWinControl>(forma, caso.nombre);
        EXPECT_EQ(control->Parent(), nullptr) << caso.nombre;
        EXPECT_EQ(control->Owner(), &forma);
        EXPECT_EQ(control->Left(), caso.izquierda);
        EXPECT_EQ(control->Top(), 2);
        EXPECT_EQ(control->Width(), caso.ancho);
        EXPECT_EQ(control->Height(), 22);
    }
    EXPECT_EQ(FindComponentAs<TEdit>(forma, "EdtFecIfil")->MaxLength(), 10);
    EXPECT_EQ(FindComponentAs<TBitBtn>(forma, "SpFecFiltr")->Caption(), "");
    EXPECT_FALSE(forma.PnlFecFilt->Visible());
}

TEST_F(FiltroFecha, EachPressShowsThePanelWithTodayInBothEdits) {
    TFrmPrueba& forma = Abrir();
    const std::string hoy = DateToStr(Date());
    EXPECT_EQ(inicio->Text(), hoy);
    EXPECT_EQ(fin->Text(), hoy);
    for (TControl* control : std::initializer_list<TControl*>{inicio, fin, ejecutar})
        EXPECT_EQ(control->Parent(), forma.PnlFecFilt) << control->Name();
    EXPECT_EQ(forma.PnlFecFilt->Parent(), FindComponentAs<TPanel>(forma, "Panel2"));
    EXPECT_EQ(forma.PnlFecFilt->Left(), 456);
    EXPECT_EQ(forma.PnlFecFilt->Top(), 0);
    EXPECT_TRUE(forma.PnlFecFilt->Visible());
    EXPECT_TRUE(ejecutar->Enabled());
    EXPECT_GT(ejecutar->Glyph().Width(), 0);

    // Other dates are typed in before the second press, to show that today is written each time
    // and not only when the panel first appears.
    inicio->SetText("01/01/2020");
    fin->SetText("02/01/2020");
    UserClick(*forma.SpFiltroFecha);
    EXPECT_EQ(inicio->Text(), hoy);
    EXPECT_EQ(fin->Text(), hoy);
}

TEST_F(FiltroFecha, TheRunKeepsTheRowsOfThePeriodWithBothDaysIncluded) {
    TFrmPrueba& forma = Abrir();
    const std::vector<double> horas = Horas(forma);
    ASSERT_FALSE(horas.empty());
    // A date-time counts days, with the time of day as the fraction, so floor gives the midnight
    // that starts the first row's day.
    const double dia = std::floor(horas.front());
    struct Caso {
        double desde;
        double hasta;
    };
    for (const Caso& caso : {Caso{dia, dia}, Caso{dia - 3, dia}, Caso{dia + 1, dia + 40}}) {
        long esperadas = 0;
        // Adds 1 for each row inside the period, worked out apart from the server. If the day is
        // 45000 and the period is that one day, 45000.99 counts and 45001 doesn't.
        for (double hora : horas) esperadas += hora >= caso.desde && hora < caso.hasta + 1;
        // A successful run hides the panel, so it has to be shown again before each case.
        UserClick(*forma.SpFiltroFecha);
        ASSERT_TRUE(Ejecutar(DateToStr(caso.desde), DateToStr(caso.hasta)).empty());

        SClientDataSet& datos = *forma.QryPrueba;
        EXPECT_EQ(datos.CommandText(), gStSqlBase + " " + std::string(kCondicion).substr(1));
        const TParam& desde = datos.Params().ParamByName("P_FEC_INIC");
        const TParam& hasta = datos.Params().ParamByName("P_FEC_FINA");
        EXPECT_EQ(desde.DataType(), TFieldType::ftDateTime);
        EXPECT_EQ(hasta.DataType(), TFieldType::ftDateTime);
        EXPECT_EQ(desde.AsDateTime(), caso.desde);
        EXPECT_EQ(hasta.AsDateTime(), caso.hasta + 1);
        EXPECT_EQ(datos.RecordCount(), esperadas) << DateToStr(caso.desde) << " - " << DateToStr(caso.hasta);
        // Lower than any time, so the first row passes the order check, whatever its date.
        double anterior = -INFINITY;
        for (datos.First(); !datos.Eof(); datos.Next()) {
            const double hora = datos.FieldByName("act_hora")->AsDateTime();
            EXPECT_TRUE(hora >= caso.desde && hora < caso.hasta + 1);
            EXPECT_GE(hora, anterior);
            anterior = hora;
        }
        EXPECT_FALSE(forma.PnlFecFilt->Visible());
        // While shown, the panel sits on Panel2; after the run it must be back on PnlMenu.
        EXPECT_EQ(forma.PnlFecFilt->Parent(), forma.FindComponent("PnlMenu"));
    }
}

TEST_F(FiltroFecha, ARefusedRunLeavesThePanelAndTheGridAsTheyWere) {
    // The cases are written as day/month/year. Under a month-first format other texts would be the
    // invalid ones, so the test stops here if the format differs.
    ASSERT_EQ(FormatSettings().ShortDateFormat, "dd/mm/yyyy");
    TFrmPrueba& forma = Abrir();
    const std::string hoy = DateToStr(Date());
    const std::string sentencia = forma.QryPrueba->CommandText();
    struct Caso {
        std::string desde;
        std::string hasta;
        const char* mensaje;
        TWinControl* foco;
    };
    // The focus tells the refusals apart: a bad start date sends it to the first edit, a bad end
    // date to the panel, and dates in the wrong order leave it on the button just clicked. The
    // table is built after Abrir because it copies the pointers set there.
    const Caso casos[] = {
        {"31/02/2024", hoy, "Formato de Fecha no válido", inicio},
        {hoy, "15/13/2024", "Formato de Fecha no válido", forma.PnlFecFilt},
        {"02/01/2024", "01/01/2024",
         "Fechas de Auditoria inconsistentes: La fecha inicial no puede ser mayor a la final", ejecutar},
    };
    for (const Caso& caso : casos) {
        const std::vector<ErrorMostrado> errores = Ejecutar(caso.desde, caso.hasta);
        ASSERT_EQ(errores.size(), 1u) << caso.desde << " - " << caso.hasta;
        EXPECT_EQ(errores[0].texto, caso.mensaje);
        EXPECT_EQ(errores[0].tipo, "X");
        EXPECT_EQ(forma.ActiveControl(), caso.foco) << caso.desde << " - " << caso.hasta;
        EXPECT_TRUE(forma.PnlFecFilt->Visible());
        EXPECT_EQ(inicio->Text(), caso.desde) << "the typed dates stay";
        EXPECT_EQ(forma.QryPrueba->CommandText(), sentencia);
    }
}

TEST_F(FiltroFecha, LeavingAnEditThatHoldsNoDateTakesTheFocusBack) {
    ASSERT_EQ(FormatSettings().ShortDateFormat, "dd/mm/yyyy");
    TFrmPrueba& forma = Abrir();
    // The check runs when the edit loses the focus, so it must have it first. Moving to the second
    // edit then raises the error and brings the focus back. This message writes "Válido" with a
    // capital, unlike the one of the run button.
    UserFocus(*inicio);
    inicio->SetText("31/02/2024");
    Headless().AnswerButton(mrOk);
    UserFocus(*fin);
    const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "Formato de Fecha no Válido");
    EXPECT_EQ(forma.ActiveControl(), inicio);

    inicio->SetText("28/02/2024");
    UserFocus(*fin);
    EXPECT_EQ(forma.ActiveControl(), fin);
    EXPECT_TRUE(Mostrados().empty());
}

TEST_F(FiltroFecha, TheEditsTakeDigitsAndTheDateSeparatorOnly) {
    TFrmPrueba& forma = Abrir();
    UserFocus(*inicio);
    inicio->SetText("");
    // Letters, blanks and the hyphen are dropped, which leaves 12/3/2024999. That is twelve
    // characters, and the limit of ten cuts it to 12/3/20249.
    UserType(*inicio, "1a2/b-3 x/2024999");
    EXPECT_EQ(inicio->Text(), "12/3/20249") << "ten characters at most";

    // With the separator changed, the hyphen passes and the slash is refused, so the filter reads
    // the setting at each key. The four control codes in the list pass as well.
    FormatSettings().DateSeparator = '-';
    struct Caso {
        char32_t tecla;
        bool pasa;
    };
    for (const Caso& caso : {Caso{7, true}, Caso{8, true}, Caso{9, true}, Caso{13, true}, Caso{U'0', true},
                             Caso{U'9', true}, Caso{U'-', true}, Caso{U'/', false}, Caso{U'a', false},
                             Caso{U' ', false}, Caso{U'ñ', false}}) {
        // The handler takes the key by reference and sets it to 0 to refuse it, so each case hands
        // over a copy and compares it afterwards.
        char32_t tecla = caso.tecla;
        forma.EdtFecFiltKeyPress(inicio, tecla);
        EXPECT_EQ(tecla, caso.pasa ? caso.tecla : 0) << static_cast<int>(caso.tecla);
    }
    // The format settings are shared by the whole program, and the other tests write and read
    // their dates with the slash.
    FormatSettings().DateSeparator = '/';
}

TEST_F(FiltroFecha, OverADatasetThatIsNotTheSuitesTheRunOnlyHidesThePanel) {
    TFrmPrueba& forma = Abrir();
    const std::string sentencia = forma.QryPrueba->CommandText();
    forma.dtsFrm->SetDataSet(forma.CdsTemporal);
    EXPECT_TRUE(Ejecutar(DateToStr(Date()), DateToStr(Date())).empty());
    EXPECT_FALSE(forma.PnlFecFilt->Visible());
    EXPECT_EQ(forma.QryPrueba->CommandText(), sentencia);
    // The data source goes back to the form's own dataset before the form is freed.
    forma.dtsFrm->SetDataSet(forma.QryPrueba);
}

}  // namespace
