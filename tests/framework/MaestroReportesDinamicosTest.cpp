// The tools menu's submenus of saved reports, charts and merges, and their
// handlers over the real sibling libraries and the demo server.
#include <algorithm>
#include <functional>

#include "LibreriasSimuladas.h"
#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/Schema.h"
#include "platform/sqlite/SqliteDatabase.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"
#include "platform/win/FileText.h"
#include "platform/win/Paths.h"

namespace {

// Checks the three submenus of saved definitions under Correo1, whose positions these constants
// hold, and the handlers that call the report, chart and merge libraries. The first query click
// builds the submenus from the database, and ArrancarConSubmenus performs that step for the tests
// that need them. A library's dialog is answered by a function queued before the handler is
// called. Rows written straight to the database become visible only when a submenu is rebuilt,
// which is how the tests tell whether a handler did so. Some tests replace or remove a library,
// and TearDown puts the real ones back.
constexpr int kReportes = 2;
constexpr int kGraficas = 3;
constexpr int kCombinaciones = 4;

// The fixed commands at the head of each submenu, in menu order; captions are compared with their
// ampersands.
const std::vector<std::string> kComandos = {"&Insertar", "&Eliminar", "E&ditar"};

// `inicio` is taken by value, so kComandos is extended as a copy and stays unchanged.
std::vector<std::string> Con(std::vector<std::string> inicio, const std::vector<std::string>& resto) {
    inicio.insert(inicio.end(), resto.begin(), resto.end());
    return inicio;
}

// A statement run straight on the demo database, past the server.
void EnLaBase(const std::string& sql) {
    SqliteDatabase base((VorlixRoot() / "data" / "vorlix-demo.sqlite").string(), SqliteDatabase::Mode::MustExist);
    base.ExecuteScript(sql);
}

// The cancel button of whatever definition dialog a library shows.
void CancelarDialogo() {
    // The function is only queued here and runs when the next modal dialog opens, so this must be
    // called before the handler that shows it.
    Headless().AnswerModal([](TForm& dialogo) { FindComponentAs<TButton>(dialogo, "BtnCancelar")->Click(); });
}

class MaestroReportesDinamicosTest : public MaestroTest {
protected:
    void TearDown() override {
        // TearDown also runs after a failed assertion, so a simulated library does not carry over
        // to the next test.
        RestaurarLibrerias();
        MaestroTest::TearDown();
    }

    // Needs a started form, because it goes through forma_.
    TMenuItem& Submenu(int posicion) const { return *forma_->Correo1->Items(posicion); }

    std::vector<std::string> Textos(int posicion) const {
        std::vector<std::string> textos;
        for (int i = 0; i < Submenu(posicion).Count(); ++i) textos.push_back(Submenu(posicion).Items(i)->Caption());
        return textos;
    }

    TMenuItem& Item(int posicion, const std::string& texto) const {
        // Compares the whole caption, ampersand and number included, and throws when there is
        // none, so a wrong text ends the test with its name.
        for (int i = 0; i < Submenu(posicion).Count(); ++i)
            if (Submenu(posicion).Items(i)->Caption() == texto) return *Submenu(posicion).Items(i);
        throw Exception("The submenu has no " + texto);
    }

    TFrmPrueba& ArrancarConSubmenus() {
        TFrmPrueba& forma = Arrancar();
        // Calls the handler directly. Click() on the button also opens a dialog, which would need
        // an answer queued as in the first test.
        forma.DBQbe1Click(nullptr);
        return forma;
    }
};

TEST_F(MaestroReportesDinamicosTest, TheFirstQueryClickListsTheProgramsSavedDefinitions) {
    TFrmPrueba& forma = Arrancar();
    for (int posicion : {kReportes, kGraficas, kCombinaciones}) EXPECT_EQ(Submenu(posicion).Count(), 0);
    // The flag is true until the submenus have been built. The first click clears it, and later
    // clicks build nothing.
    EXPECT_TRUE(forma.Bandera);

    Headless().AnswerCancel();
    forma.DBQbe1->Click();
    EXPECT_FALSE(forma.Bandera);
    EXPECT_EQ(Textos(kReportes),
              Con(kComandos, {"-", "&1 DISTRIBUCION POR EMPRESA DESTINO", "&2 VALORES POR CENTRO DE COSTOS"}));
    EXPECT_EQ(Textos(kGraficas), Con(kComandos, {"-", "&1 Costos", "&2 Horas"}));
    EXPECT_EQ(Textos(kCombinaciones), Con(kComandos, {"-", "&1 CARTA DE DISTRIBUCION"}));
    const std::pair<int, const char*> atajos[] = {{kReportes, "Alt+R"}, {kGraficas, "Alt+G"}, {kCombinaciones, "Alt+W"}};
    for (const auto& [posicion, atajo] : atajos) {
        // Only the first command carries a shortcut; the loop below starts at 1 and expects none
        // on the other items.
        EXPECT_EQ(ShortCutToText(Submenu(posicion).Items(0)->ShortCut()), atajo);
        for (int i = 1; i < Submenu(posicion).Count(); ++i) {
            EXPECT_EQ(Submenu(posicion).Items(i)->ShortCut(), scNone);
            EXPECT_EQ(Submenu(posicion).Items(i)->Owner(), &forma);
        }
    }

    // A third chart stored after the build. It must stay out of the submenu, since a second click
    // reads nothing again.
    EnLaBase("INSERT INTO GN_DGRAF VALUES ('VNmZolta', 3, 'Nueva', '')");
    forma.DBQbe1Click(nullptr);
    EXPECT_EQ(Textos(kGraficas), Con(kComandos, {"-", "&1 Costos", "&2 Horas"})) << "later clicks build nothing";
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST_F(MaestroReportesDinamicosTest, AProgramWithoutSavedReportsHasOnlyTheThreeCommands) {
    TFrmPrueba& forma = Arrancar();
    // The row left belongs to another program, so it must not be listed. Without definitions the
    // separator is left out too.
    EnLaBase("DELETE FROM GN_DREPO; INSERT INTO GN_DREPO VALUES ('OtroProg', 1, 'Ajeno', '')");
    forma.DBQbe1Click(nullptr);
    EXPECT_EQ(Textos(kReportes), kComandos);
}

TEST_F(MaestroReportesDinamicosTest, TheItemsNumberIsItsTextBeforeTheFirstBlank) {
    TFrmPrueba& forma = Arrancar();
    // The ampersand is dropped wherever it stands and the text before the first blank is
    // converted: "1&5 Horas" becomes "15 Horas" and gives 15.
    const std::pair<const char*, int> numeros[] = {
        {"&15 Nomina de planta", 15}, {"1&5 Horas", 15}, {"&7 A", 7}, {"&12 Costos y gastos", 12}};
    for (const auto& [texto, numero] : numeros) EXPECT_EQ(forma.NumeroOpcionMenu(texto), numero) << texto;
    // These fail because "&15" has no blank, "& Nomina" and " &3 Costos" have nothing before it,
    // and "1x" is not a number.
    for (const char* texto : {"&15", "& Nomina", "", "&1x Costos", " &3 Costos"})
        EXPECT_THROW(forma.NumeroOpcionMenu(texto), EConvertError) << texto;
}

TEST_F(MaestroReportesDinamicosTest, CreatingThroughTheLibraryRebuildsItsSubmenu) {
    ArrancarConSubmenus();
    // The answer types a name and accepts, so the library stores a third report, and the rebuilt
    // submenu ends with number 3.
    Headless().AnswerModal([](TForm& dialogo) {
        FindComponentAs<TEdit>(dialogo, "EdtNombre")->SetText("HORAS POR CONCEPTO");
        FindComponentAs<TButton>(dialogo, "BtnAceptar")->Click();
    });
    Item(kReportes, "&Insertar").Click();
    EXPECT_EQ(Textos(kReportes).back(), "&3 HORAS POR CONCEPTO");
    // The rebuilt items are new, so the shortcut has to be assigned again.
    EXPECT_EQ(Item(kReportes, "&Insertar").ShortCut(), TextToShortCut("Alt+R"));
}

// A marker row stored past the form shows whether a handler rebuilt its submenu.
TEST_F(MaestroReportesDinamicosTest, EachHandlerRebuildsItsSubmenuByItsOwnRule) {
    using T = TfrmMaestroSinEmpresa;
    struct Caso {
        void (T::*manejador)(TObject*);
        int posicion;
        const char* tabla;
        bool reconstruye;
    };
    // With the dialog cancelled, the three chart handlers rebuild their submenu, but for reports
    // and merges only the edit handler does.
    const Caso casos[] = {
        {&T::SpdBttnReportesClick, kReportes, "GN_DREPO", false},
        {&T::EliminarReportesDinamicos1Click, kReportes, "GN_DREPO", false},
        {&T::EditarReporteDinamicos1Click, kReportes, "GN_DREPO", true},
        {&T::SpdBttnGraphClick, kGraficas, "GN_DGRAF", true},
        {&T::Eliminar2Click, kGraficas, "GN_DGRAF", true},
        {&T::EditarGraficaDinamicaClick, kGraficas, "GN_DGRAF", true},
        {&T::SpBAyudaClick, kCombinaciones, "GN_CWORD", false},
        {&T::EliminarCombinacionWord1Click, kCombinaciones, "GN_CWORD", false},
        {&T::EditarCombinacionWord1Click, kCombinaciones, "GN_CWORD", true},
    };
    TFrmPrueba& forma = ArrancarConSubmenus();
    // The markers start at 11, clear of the saved numbers, and each case has its own. A rebuild
    // also brings in markers of earlier cases for the same table, so only a distinct text shows
    // what this handler did.
    int marca = 10;
    for (const Caso& caso : casos) {
        const std::string texto = "&" + IntToStr(++marca) + " Marca";
        EnLaBase(std::string("INSERT INTO ") + caso.tabla + " VALUES ('VNmZolta', " + IntToStr(marca) + ", 'Marca', '')");
        CancelarDialogo();
        Screen()->SetCursor(crHourGlass);
        (forma.*caso.manejador)(nullptr);
        const std::vector<std::string> textos = Textos(caso.posicion);
        EXPECT_EQ(std::count(textos.begin(), textos.end(), texto), caso.reconstruye ? 1 : 0) << texto;
        EXPECT_EQ(Screen()->Cursor(), crDefault);
        // No answer left over means that the handler really opened the library's dialog.
        EXPECT_EQ(Headless().PendingAnswers(), 0) << texto;
        // Empties the list of shown dialogs for the next case.
        Mostrados();
    }
}

TEST_F(MaestroReportesDinamicosTest, TheMergeEditRebuildsAlsoWhenTheLibraryFailsAndTheErrorIsShownAfter) {
    TFrmPrueba& forma = ArrancarConSubmenus();
    EnLaBase("INSERT INTO GN_CWORD VALUES ('VNmZolta', 5, 'Marca', '')");
    forma.QryPrueba->SetRemoteServer(nullptr);  // the library gets no link and fails
    Headless().AnswerButton(mrOk);
    // Run through the application's dispatcher, the exception ends in an error dialog instead of
    // leaving the test, and the submenu must have been rebuilt all the same.
    DispatchToApplication(nullptr, [&] { forma.EditarCombinacionWord1Click(nullptr); });
    EXPECT_EQ(Textos(kCombinaciones).back(), "&5 Marca");
    const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "No hay conexión con el servidor de aplicaciones.");
}

TEST_F(MaestroReportesDinamicosTest, OpeningASavedDefinitionRunsItOverTheGrid) {
    struct Caso {
        int posicion;
        const char* item;
        const char* archivo;
    };
    const Caso casos[] = {{kReportes, "&1 DISTRIBUCION POR EMPRESA DESTINO", "Reporte_1.html"},
                          {kGraficas, "&2 Horas", "Grafica_2.svg"},
                          {kCombinaciones, "&1 CARTA DE DISTRIBUCION", "Combinacion_1.txt"}};
    TFrmPrueba& forma = ArrancarConSubmenus();
    forma.DBQbe1->Vquery("");
    const std::filesystem::path carpeta = MapWindowsPath("c:\\Vorlix\\Salidas\\VNmZolta");
    for (const Caso& caso : casos) {
        Headless().AnswerButton(mrOk);
        Item(caso.posicion, caso.item).Click();
        // Shown() only looks at the list, while Mostrados() on the next line empties it, so the
        // two checks must stay in this order.
        EXPECT_EQ(ErroresMostrados(Headless().Shown()).size(), 0u);
        ASSERT_EQ(Mostrados().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(carpeta / caso.archivo)) << caso.archivo;
    }
    // A file that cannot be read becomes an empty text, and the two searches below then fail.
    const std::string reporte = ReadFileText(carpeta / "Reporte_1.html").value_or("");
    // The record count and the command text show that the report ran over the query open in the
    // grid.
    EXPECT_NE(reporte.find("Registros: " + IntToStr(forma.QryPrueba->RecordCount())), std::string::npos);
    EXPECT_NE(reporte.find("Consulta: " + forma.QryPrueba->CommandText()), std::string::npos);
}

TEST_F(MaestroReportesDinamicosTest, AnItemWithoutANumberFailsBeforeTheLibraryIsCalled) {
    TFrmPrueba& forma = ArrancarConSubmenus();
    // Created without an owner because it lives on the stack; an owner would try to free it.
    TMenuItem sinNumero(nullptr);
    sinNumero.SetCaption("&Costos");
    Screen()->SetCursor(crHourGlass);
    EXPECT_THROW(forma.ClickGraficaDinamica(&sinNumero), EConvertError);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_TRUE(Mostrados().empty());
}

TEST_F(MaestroReportesDinamicosTest, AMissingLibraryFailsEveryUseAndIsLoadedAtTheNext) {
    using T = TfrmMaestroSinEmpresa;
    struct Caso {
        const char* libreria;
        std::vector<void (T::*)(TObject*)> manejadores;
        const char* texto;
    };
    const Caso casos[] = {
        {"VOpDReport",
         {&T::SpdBttnReportesClick, &T::EliminarReportesDinamicos1Click, &T::EditarReporteDinamicos1Click},
         "No se ha sido posible cargar la librería de reportes dinámicos: VOpDReport.dll."},
        {"VOprGrafica",
         {&T::SpdBttnGraphClick, &T::Eliminar2Click, &T::EditarGraficaDinamicaClick},
         "No se ha sido posible cargar la librería Gráficos: VOprGrafica.dll."},
        {"VOpGnFunci",
         {&T::SpBAyudaClick, &T::EliminarCombinacionWord1Click, &T::EditarCombinacionWord1Click},
         "No se ha sido posible cargar la librería Combinación con Word: VOpGnFunci.dll."},
    };
    TFrmPrueba& forma = ArrancarConSubmenus();
    for (const Caso& caso : casos) {
        SimularLibreriaAusente(caso.libreria);
        for (auto manejador : caso.manejadores) {
            Screen()->SetCursor(crHourGlass);
            // The exception is caught by hand because its message, which names the library, is
            // compared too.
            try {
                (forma.*manejador)(nullptr);
                ADD_FAILURE() << caso.libreria << " was used without being loaded";
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message, caso.texto);
            }
            EXPECT_EQ(Screen()->Cursor(), crDefault);
        }
        // With the library back, the first handler must open its dialog, so a failed load is tried
        // again at the next use and not remembered.
        RestaurarLibrerias();
        CancelarDialogo();
        (forma.*caso.manejadores.front())(nullptr);
        EXPECT_EQ(Headless().PendingAnswers(), 0) << caso.libreria << " is loaded at the next use";
        Mostrados();
    }
}

TEST_F(MaestroReportesDinamicosTest, ALibraryWithoutTheEntryPointDoesNothing) {
    TFrmPrueba& forma = ArrancarConSubmenus();
    // The replacement can be loaded but lacks the entry point. Unlike an absent library, this
    // raises no error: both the edit command and the saved item do nothing.
    SimularLibreriaReemplazada("VOpGnFunci", VOPERROR_PATH);
    // This row would show up as "&5 Marca" if the edit handler rebuilt the submenu.
    EnLaBase("INSERT INTO GN_CWORD VALUES ('VNmZolta', 5, 'Marca', '')");
    Screen()->SetCursor(crHourGlass);
    forma.EditarCombinacionWord1Click(nullptr);
    Item(kCombinaciones, "&1 CARTA DE DISTRIBUCION").Click();
    EXPECT_TRUE(Mostrados().empty());
    EXPECT_EQ(Textos(kCombinaciones).back(), "&1 CARTA DE DISTRIBUCION") << "no rebuild";
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST_F(MaestroReportesDinamicosTest, OnlyUsersOfTypeAMayPutTheAuditFieldsInAReport) {
    struct Caso {
        const char* usuario;
        const char* clave;
        const char* perfil;
        bool auditoria;
    };
    const Caso casos[] = {{"AUDITOR", "Zolta-Auditor-2026", "3ASSSSSSSSS", true},
                          {"ADMIN", "Zolta-Admin-2026", "1CSSSSSSSSS", false}};
    for (const Caso& caso : casos) {
        Sesion(caso.usuario, caso.clave, caso.perfil);
        TFrmPrueba& forma = Arrancar();
        bool ofrecida = false;
        Headless().AnswerModal([&](TForm& dialogo) {
            // The dialog offers an audit field as a check box named after it, so a search of its
            // components by name, ignoring case, tells whether the user may choose it.
            for (int i = 0; i < dialogo.ComponentCount(); ++i)
                ofrecida |= SameText(dialogo.Components(i)->Name(), "ChkACT_USUA");
            FindComponentAs<TButton>(dialogo, "BtnCancelar")->Click();
        });
        forma.SpdBttnReportesClick(nullptr);
        EXPECT_EQ(gBoTipoA, caso.auditoria);
        EXPECT_EQ(ofrecida, caso.auditoria) << caso.usuario;
        Mostrados();
        // The rights come from the session at the start, so the next user needs a new form.
        FreeAndNil(forma_);
    }
}

}  // namespace
