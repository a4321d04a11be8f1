// The tools menu built at start-up and its tools: mail and the report
// manager through their libraries, the about box, the calculator, the help
// file and the sum of a column.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "LibreriasSimuladas.h"
#include "AyudasPrueba.h"
#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/gnforms/TFrmGnAcerc.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/ServerDatabase.h"
#include "platform/server/UserDirectory.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"

namespace {

// Looks the item up by component name; captions carry accelerator marks and are compared
// separately through Items().
TMenuItem& Item(TFrmPrueba& forma, const char* nombre) {
    return *FindComponentAs<TMenuItem>(forma, nombre);
}

// "caption" for each sub-item, "caption[-]" when disabled, "caption[F12]" with a shortcut.
std::vector<std::string> Items(const TMenuItem& menu) {
    // Direct sub-items in menu order, without descending. A separator shows as its caption \"-\",
    // and an item both disabled and with a shortcut would read \"caption[-][F12]\".
    std::vector<std::string> items;
    for (int i = 0; i < menu.Count(); ++i) {
        const TMenuItem& item = *menu.Items(i);
        std::string texto = item.Caption();
        if (!item.Enabled()) texto += "[-]";
        if (item.ShortCut() != scNone) texto += "[" + ShortCutToText(item.ShortCut()) + "]";
        items.push_back(texto);
    }
    return items;
}

std::vector<std::filesystem::path> Borradores() {
    std::vector<std::filesystem::path> archivos;
    const std::filesystem::path salida = MapWindowsPath("c:\\Vorlix\\Correo\\Salida");
    // The outbox may not exist before the first mail, and directory_iterator throws on a missing
    // folder. The order of the entries is unspecified, so callers should not depend on it.
    if (std::filesystem::exists(salida))
        for (const auto& entrada : std::filesystem::directory_iterator(salida)) archivos.push_back(entrada.path());
    return archivos;
}

class MaestroHerramientasTest : public MaestroTest {
protected:
    void TearDown() override {
        // Runs even when an ASSERT ended the test half-way, so a library simulated as absent does
        // not carry over into the next test.
        RestaurarLibrerias();
        MaestroTest::TearDown();
    }
};

TEST_F(MaestroHerramientasTest, TheStartUpBuildsTheToolsMenu) {
    TFrmPrueba& forma = Arrancar();
    EXPECT_EQ(Items(*forma.Exportar1),
              (std::vector<std::string>{"Texto", "XML", "&Exportar a Excel", "Exportar a MS Acces&s"}));
    // Other tests click these entries by position: 0 is mail, 6 the column sum and 7 the
    // calculator. A new entry in between shifts them.
    EXPECT_EQ(Items(*forma.Correo1),
              (std::vector<std::string>{"&Correo", "-", "&Reportes", "&Gráficas", "Combinación con &Word", "-",
                                        "&Sumatoria Columna", "Calculadora[F12]", "Administrador de Tareas[Alt+Q]"}));
    // Positions 1 and 5 are the separators, which have no picture to look for.
    for (int i : {0, 2, 3, 4, 6, 7}) EXPECT_FALSE(forma.Correo1->Items(i)->Bitmap().Empty()) << i;
    EXPECT_FALSE(Item(forma, "zzz1").Visible());
    EXPECT_FALSE(Item(forma, "N4").Visible());

    // The export items run the buttons' handlers: the grid opens without rows.
    EXPECT_EQ(MensajeDe([&] { forma.Exportar1->Items(2)->Click(); }), "No ha seleccionado registros para Exportar.");
    EXPECT_EQ(MensajeDe([&] { forma.Exportar1->Items(3)->Click(); }), "No ha seleccionado registros para Exportar.");
}

TEST_F(MaestroHerramientasTest, TheExportItemsKeepThePrintPermissionOfTheStartUp) {
    {
        // The inner block releases this connection before the session and the screen start.
        auto servidor = ServerDatabase::Open("");
        // Removes the user if an earlier run left it behind, so that adding it again does not meet
        // a duplicate.
        servidor->Server("DELETE FROM GN_USUAR WHERE COD_USUA = 'SINIMPR'")->Run();
        UserDirectory(servidor->Engine()).Add({"SINIMPR", "Sin impresión", "5CSSSSNSSSS", false, false}, "Clave-2026");
    }
    Sesion("SINIMPR", "Clave-2026", "5CSSSSNSSSS");
    TFrmPrueba& forma = Arrancar();
    // Fatal because the menu states below are meant to follow from this button; were it enabled,
    // they would say nothing about the permission.
    ASSERT_FALSE(FindComponentAs<TSpeedButton>(forma, "SpExportaExcel")->Enabled());
    EXPECT_EQ(Items(*forma.Exportar1),
              (std::vector<std::string>{"Texto", "XML", "&Exportar a Excel[-]", "Exportar a MS Acces&s[-]"}));
    EXPECT_EQ(Items(*forma.Correo1)[2], "&Reportes[-]") << "the charts button is disabled";
    EXPECT_EQ(Items(*forma.Correo1)[3], "&Gráficas[-]");

    // The item took the button's state when the menu was built and is not tied to it, so enabling
    // the button later leaves the item disabled.
    FindComponentAs<TSpeedButton>(forma, "SpExportaExcel")->SetEnabled(true);
    EXPECT_FALSE(forma.Exportar1->Items(2)->Enabled());
}

TEST_F(MaestroHerramientasTest, MailWritesADraftFromTheButtonAndFromTheMenu) {
    TFrmPrueba& forma = Arrancar();
    // The first pass uses the toolbar button and the second the menu entry; both have to lead to
    // the same draft.
    for (int vez = 0; vez < 2; ++vez) {
        Headless().AnswerButton(mrOk);
        if (vez == 0) UserClick(*FindComponentAs<TSpeedButton>(forma, "SpdBttnCorreo"));
        else forma.Correo1->Items(0)->Click();
        EXPECT_EQ(Mostrados().size(), 1u) << "the library tells where the draft is";
    }
    const std::vector<std::filesystem::path> borradores = Borradores();
    // One file per pass: the second draft must not overwrite the first, and the outbox has to be
    // empty when the test begins.
    ASSERT_EQ(borradores.size(), 2u);
    for (const auto& borrador : borradores) {
        const std::string texto = LeerArchivo(borrador);
        EXPECT_NE(texto.find("Subject: VorliX - VNmZolta\r\n"), std::string::npos);
        EXPECT_NE(texto.find("From: ADMIN\r\n"), std::string::npos);
        // The start of the grid's statement is enough to show that it was included, whatever
        // follows it in the draft.
        EXPECT_NE(texto.find(forma.QryPrueba->CommandText().substr(0, 20)), std::string::npos);
        // An empty credential would be found at position 0 and fail this check, so the session has
        // to hold a real one.
        EXPECT_EQ(texto.find(gStClaUsua), std::string::npos) << "the credential is never written";
    }
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST_F(MaestroHerramientasTest, AMissingLibraryIsRefusedAndLoadedAtTheNextUse) {
    TFrmPrueba& forma = Arrancar();
    struct Caso {
        const char* libreria;
        std::function<void()> usar;
        const char* mensaje;
    };
    // The handlers are called directly with a null sender, so they must not depend on who called
    // them. The lambdas refer to the form, which outlives the loop.
    const Caso casos[] = {
        {"VOpCorreo", [&] { forma.SpdBttnCorreoClick(nullptr); },
         "No se ha sido posible cargar la librería de Correos: VOpCorreo.dll."},
        {"VOpManRepo", [&] { forma.GenerarReportes1Click(nullptr); },
         "No se ha sido posible cargar la librería de Reportes: VOpManRepo.dll."},
    };
    for (const Caso& caso : casos) {
        SimularLibreriaAusente(caso.libreria);
        // Set to the hourglass beforehand, so that the check after the error proves the handler
        // restores the cursor and not merely that it left it alone.
        Screen()->SetCursor(crHourGlass);
        EXPECT_EQ(MensajeDe(caso.usar), caso.mensaje);
        EXPECT_EQ(Screen()->Cursor(), crDefault);
        // With the library back, the same call has to work: the failed load is not remembered.
        RestaurarLibrerias();
        // The library's own dialog now opens and needs an answer. MensajeDe gives \"(sin error)\"
        // when nothing was thrown, and the count after it shows that the dialog came up.
        Headless().AnswerCancel();
        EXPECT_EQ(MensajeDe(caso.usar), "(sin error)") << caso.libreria;
        EXPECT_EQ(Mostrados().size(), 1u) << caso.libreria;
    }
}

TEST_F(MaestroHerramientasTest, TheReportManagerListsTheReportFiles) {
    TFrmPrueba& forma = Arrancar();
    const std::filesystem::path carpeta = MapWindowsPath("c:\\Vorlix\\Reportes");
    std::filesystem::create_directories(carpeta);
    // Created in the reverse of the expected order, so the list below also shows that the names
    // are sorted. Each stream is a temporary, closed and written out at the end of its statement.
    for (const char* nombre : {"nomina.fr3", "distribucion.fr3"}) std::ofstream(carpeta / nombre) << "x";
    std::vector<std::string> listados;
    // Capturing by reference is fine here, because the dialog runs inside the click below while
    // the list is still alive.
    Headless().AnswerModal([&](TForm& pantalla) {
        // The lines are copied before the close button is pressed, while the screen and its memo
        // certainly exist.
        for (const std::string& linea : FindComponentAs<TMemo>(pantalla, "MemReportes")->Lines()) listados.push_back(linea);
        UserClick(*FindComponentAs<TButton>(pantalla, "BtnCerrar"));
    });
    Item(forma, "GenerarReportes1").Click();
    EXPECT_EQ(listados, (std::vector<std::string>{"distribucion.fr3", "nomina.fr3"}));
}

TEST_F(MaestroHerramientasTest, TheAboutBoxShowsTheSessionAndIsFreedAfterwards) {
    TFrmPrueba& forma = Arrancar();
    // Set before the box is opened, since the last two labels are expected to show these session
    // texts.
    gStAcerca1 = "VorliX HCM";
    gStAcerca2 = "Todos los derechos reservados";
    std::vector<std::string> vistos;
    Headless().AnswerModal([&](TForm& caja) {
        auto& acerca = dynamic_cast<TFrmGnAcerc&>(caja);
        for (TLabel* etiqueta : {acerca.LblTitulo(), acerca.LblPrograma(), acerca.LblAviso1(), acerca.LblAviso2()})
            vistos.push_back(etiqueta->Caption());
        UserClick(*acerca.BtnAceptar());
    });
    Item(forma, "AcercadeVorliX1").Click();
    EXPECT_EQ(vistos, (std::vector<std::string>{"Prueba del Maestro", "Programa: VNmZolta", "VorliX HCM",
                                                "Todos los derechos reservados"}));
    EXPECT_EQ(FrmGnAcerc, nullptr);

    // An error raised while the box is open has to reach the caller with its text, and the box
    // must still be freed and the cursor restored on the way out. This time it is opened from the
    // image, not the menu.
    Headless().AnswerModal([](TForm&) { throw Exception("falla en la caja"); });
    Screen()->SetCursor(crHourGlass);
    EXPECT_EQ(MensajeDe([&] { forma.ImgVorliXClick(forma.ImgVorlix); }), "falla en la caja");
    EXPECT_EQ(FrmGnAcerc, nullptr);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

// An environment variable set, or removed (null), for the life of the object.
class VariableDeEntorno {
public:
    VariableDeEntorno(const char* nombre, const char* valor) : nombre_(nombre) {
        // The old value is copied into a string because the pointer from getenv may be invalid
        // after setenv. An absent variable leaves antes_ without a value, which differs from one
        // set to an empty text.
        if (const char* antes = std::getenv(nombre)) antes_ = antes;
        if (valor) setenv(nombre, valor, 1);
        else unsetenv(nombre);
    }
    // Puts back the old value, or removes the variable if there was none, also when a fatal
    // assertion leaves the test early.
    ~VariableDeEntorno() {
        if (antes_) setenv(nombre_, antes_->c_str(), 1);
        else unsetenv(nombre_);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers pass literals.
    const char* nombre_;
    std::optional<std::string> antes_;
};

// A folder of programs that stand for the desktop's: each one, when run,
// writes its first argument into a file named after it.
class ProgramasDePrueba {
public:
    // carpeta_ has its value from its member initialiser before this body runs.
    ProgramasDePrueba() { std::filesystem::create_directories(carpeta_); }
    const std::filesystem::path& Carpeta() const { return carpeta_; }
    void Agregar(const std::string& programa) {
        // The script names the shell by its full path and uses the built-in echo, so it still
        // works when PATH holds nothing but this folder. The temporary stream closes the file
        // before it is run.
        std::ofstream(carpeta_ / programa) << "#!/bin/sh\necho \"$1\" > '" << Marca(programa).string() << "'\n";
        // Without the execute bit the program would not be found as a command.
        std::filesystem::permissions(carpeta_ / programa, std::filesystem::perms::owner_all);
    }
    // What the program was given, once it has run; nothing when it never did.
    std::optional<std::string> Recibido(const std::string& programa) const {
        // The started program runs on its own, so its mark may come later: 100 waits of 50 ms,
        // about 5 seconds at the longest.
        for (int espera = 0; espera < 100 && !std::filesystem::exists(Marca(programa)); ++espera)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream marca(Marca(programa));
        std::string linea;
        // A line without text is still a line: a program run without an argument gives an empty
        // string, and no value means that no line could be read.
        if (!marca || !std::getline(marca, linea)) return std::nullopt;
        return linea;
    }

private:
    // The mark lies beside the folder, not in it, so it survives the folder's removal. It stays
    // there afterwards, so waiting for the same program twice would find the old mark at once.
    std::filesystem::path Marca(const std::string& programa) const { return carpeta_.parent_path() / (programa + ".corrio"); }
    std::filesystem::path carpeta_ = VorlixRoot() / "programas";
};

TEST_F(MaestroHerramientasTest, TheCalculatorOrItsStandInIsStartedAndItsLackSaid) {
    TFrmPrueba& forma = Arrancar();
    // One program is present per pass, as the folder is removed at the end of each. The second
    // pass therefore has no \"calc\" and must fall back to \"gnome-calculator\".
    for (const char* calculadora : {"calc", "gnome-calculator"}) {
        ProgramasDePrueba programas;
        programas.Agregar(calculadora);
        {
            // PATH is narrowed to the test's folder so that a calculator installed on the machine
            // cannot be started instead. The inner block restores it right after the click.
            const VariableDeEntorno camino("PATH", programas.Carpeta().c_str());
            forma.Correo1->Items(7)->Click();
        }
        // An empty text means that it ran and received no argument; a program that did not run
        // gives no value, which does not equal it.
        EXPECT_EQ(programas.Recibido(calculadora), "") << calculadora << " never ran";
        EXPECT_TRUE(Mostrados().empty()) << calculadora;
        std::filesystem::remove_all(programas.Carpeta());
    }

    // A folder that does not exist, so neither name can be found.
    const VariableDeEntorno camino("PATH", (VorlixRoot() / "sin-programas").c_str());
    Headless().AnswerButton(mrOk);
    forma.Correo1->Items(7)->Click();
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, "No se encontró una calculadora instalada en este equipo.");
    EXPECT_EQ(mostrados[0].icon, DialogIcon::Information);
}

TEST_F(MaestroHerramientasTest, WithADisplayTheHelpFileOpensInTheDesktopsViewer) {
    TFrmPrueba& forma = Arrancar();
    TIniFile("c:\\Vorlix\\Version\\help.ini").WriteString("AYUDAS", "NM", "c:\\Vorlix\\Ayudas\\nómina.chm");
    ProgramasDePrueba programas;
    programas.Agregar("xdg-open");
    // Both variables last until the end of the test, so its three steps see the same display and
    // the same single program: first the help file is missing, then it exists, then the viewer is
    // gone.
    const VariableDeEntorno camino("PATH", programas.Carpeta().c_str());
    const VariableDeEntorno pantalla("DISPLAY", ":7");

    Headless().AnswerButton(mrOk);
    Item(forma, "Ayuda1").Click();
    std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, "No existe el archivo de ayuda c:\\Vorlix\\Ayudas\\nómina.chm.");

    const std::filesystem::path ayuda = MapWindowsPath("c:\\Vorlix\\Ayudas\\nómina.chm");
    std::filesystem::create_directories(ayuda.parent_path());
    std::ofstream(ayuda) << "ayuda";
    Item(forma, "Ayuda1").Click();
    // The viewer receives the mapped path on this machine, not the Windows path written in the ini
    // file.
    EXPECT_EQ(programas.Recibido("xdg-open"), ayuda.string());
    EXPECT_TRUE(Mostrados().empty());

    // The help file is still there, so the failure can only come from starting the viewer.
    std::filesystem::remove(programas.Carpeta() / "xdg-open");
    Headless().AnswerButton(mrOk);
    Item(forma, "Ayuda1").Click();
    mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_TRUE(mostrados[0].text.starts_with("No fue posible abrir el archivo de ayuda")) << mostrados[0].text;
}

TEST_F(MaestroHerramientasTest, HelpOpensTheModulesFileFromTheHelpIni) {
    TFrmPrueba& forma = Arrancar();
    // Without X11 or Wayland the help goes through the application's own help requests, where it
    // can be inspected, and not to a desktop viewer.
    const VariableDeEntorno sinPantalla("DISPLAY", nullptr), sinWayland("WAYLAND_DISPLAY", nullptr);
    TIniFile ayudas("c:\\Vorlix\\Version\\help.ini");
    // The object remains usable after its file is deleted: the WriteString further down creates
    // the file again.
    std::filesystem::remove(MapWindowsPath(ayudas.FileName()));

    Headless().AnswerButton(mrOk);
    Item(forma, "Ayuda1").Click();
    std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, "Archivo c:\\Vorlix\\Version\\help.ini\rNo Existe en el Disco Duro!!");
    EXPECT_EQ(mostrados[0].icon, DialogIcon::Information);
    EXPECT_EQ(mostrados[0].caption, "Prueba del Maestro");

    // The section now exists but holds another module, so the message changes from the missing
    // file to the missing entry for NM.
    ayudas.WriteString("AYUDAS", "RH", "rh.chm");
    Headless().AnswerButton(mrOk);
    Item(forma, "Ayuda1").Click();
    mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, "No Existe Seccion en Archivo c:\\Vorlix\\Version\\help.ini\rPara Modulo NM");

    // Written in lower case to show that the key is found for module NM regardless of case.
    ayudas.WriteString("AYUDAS", "nm", "c:\\Vorlix\\Ayudas\\nomina.chm");
    TForm* principal = Application()->MainForm();
    // The form is made the main form just for this click. The former one is put back before the
    // checks, so a fatal assertion cannot leave the application pointing to the test's form.
    Application()->SetMainForm(&forma);
    forma.SetHelpContext(120);
    // Requests pile up in the application, so the test counts from here and then reads the last
    // one.
    const std::size_t antes = Application()->HelpRequests().size();
    Item(forma, "Ayuda1").Click();
    Application()->SetMainForm(principal);
    EXPECT_TRUE(Mostrados().empty());
    EXPECT_EQ(Application()->HelpFile(), "c:\\Vorlix\\Ayudas\\nomina.chm");
    ASSERT_EQ(Application()->HelpRequests().size(), antes + 1);
    const HelpRequest& pedido = Application()->HelpRequests().back();
    EXPECT_EQ(pedido.kind, HelpRequest::Kind::Command);
    EXPECT_EQ(pedido.command, 1);
    EXPECT_EQ(pedido.data, 120);
}

class SumatoriaTest : public MaestroHerramientasTest {
protected:
    // Computes the expected figure over a connection of its own, apart from the screen's datasets.
    // Step() has to come first to reach the row; an aggregate such as sum gives exactly one.
    static double Escalar(const std::string& sql) {
        auto servidor = ServerDatabase::Open("");
        auto consulta = servidor->Server(sql);
        consulta->Step();
        return consulta->ColumnDouble(0);
    }

    static void AbrirGrilla(TFrmPrueba& forma, const std::string& sentencia) {
        forma.QryPrueba->Close();
        forma.QryPrueba->SetCommandText(sentencia);
        forma.QryPrueba->Open();
        // Guards against a sum over nothing. A fatal failure here leaves this helper but not the
        // calling test, which goes on with its next line.
        ASSERT_FALSE(forma.QryPrueba->IsEmpty());
    }

    // The grid as the form's active control, on the field of that name.
    static void EnColumna(TFrmPrueba& forma, const char* campo) {
        // The sum works on the active control, so both steps are needed: the column within the
        // grid, and the grid as the form's active control.
        forma.DBGFrm->SetSelectedField(forma.QryPrueba->FieldByName(campo));
        forma.SetActiveControl(forma.DBGFrm);
    }
};

TEST_F(SumatoriaTest, TheSumOfTheSelectedColumnOverTheGridsStatement) {
    TFrmPrueba& forma = Arrancar();
    AbrirGrilla(forma, "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 2");
    EnColumna(forma, "VAL_TRAN");
    // The message should name the column by its display label, so it is given one that differs
    // from the field name.
    forma.QryPrueba->FieldByName("VAL_TRAN")->SetDisplayLabel("Valor");
    Headless().AnswerButton(mrOk);
    forma.Correo1->Items(6)->Click();
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text,
              "Valor : " + FormatFloat("#,###.##", Escalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA WHERE COD_EMPO = 2")));
    // The text from FROM onwards is appended straight after the closing parenthesis, so no blank
    // separates them. The grid's own column list is dropped and its condition kept.
    EXPECT_EQ(forma.CdsTemporal->CommandText(), " SELECT sum(VAL_TRAN)FROM NM_ZOLTA WHERE COD_EMPO = 2");
    EXPECT_TRUE(forma.CdsTemporal->Active());
}

TEST_F(SumatoriaTest, TheStatementIsCutAtItsFirstLowerCaseFrom) {
    TFrmPrueba& forma = Arrancar();
    struct Caso {
        const char* grilla;
        const char* suma;
        bool mensaje;
    };
    // A lower-case \"from\" wins even when an upper-case FROM stands before it. In the first case
    // it lies inside a comment, so the sum runs with 1 = 0, finds no rows and is null. The second
    // is the ordinary lower-case statement.
    const Caso casos[] = {
        {"SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 1 --from NM_ZOLTA WHERE 1 = 0",
         " SELECT sum(VAL_TRAN)from NM_ZOLTA WHERE 1 = 0", false},
        {"select * from NM_ZOLTA WHERE COD_EMPO = 1", " SELECT sum(VAL_TRAN)from NM_ZOLTA WHERE COD_EMPO = 1", true},
    };
    for (const Caso& caso : casos) {
        AbrirGrilla(forma, caso.grilla);
        EnColumna(forma, "VAL_TRAN");
        // Queued just when a message is expected; an unused answer would wait for a later dialog.
        if (caso.mensaje) Headless().AnswerButton(mrOk);
        forma.SumatoriaColumnaClick(nullptr);
        EXPECT_EQ(forma.CdsTemporal->CommandText(), caso.suma);
        EXPECT_EQ(Mostrados().size(), caso.mensaje ? 1u : 0u) << "a null sum shows nothing";
    }

    // \"From\" matches neither spelling, so nothing is cut: the whole statement lands behind the
    // sum and the server refuses it. The error leaves the handler as an exception, and the command
    // text stays as it was sent.
    AbrirGrilla(forma, "SELECT * From NM_ZOLTA WHERE COD_EMPO = 1");
    EnColumna(forma, "VAL_TRAN");
    EXPECT_THROW(forma.SumatoriaColumnaClick(nullptr), EDatabaseError);
    EXPECT_EQ(forma.CdsTemporal->CommandText(), " SELECT sum(VAL_TRAN)SELECT * From NM_ZOLTA WHERE COD_EMPO = 1");
}

TEST_F(SumatoriaTest, OnlyANumericDataFieldOfTheActiveControlIsSummed) {
    TFrmPrueba& forma = Arrancar();
    AbrirGrilla(forma, "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 1");
    // Closed beforehand, so that finding it inactive later proves that no sum was run.
    forma.CdsTemporal->Close();

    forma.SetActiveControl(forma.DBEdtNroCont);
    EXPECT_EQ(MensajeDe([&] { forma.SumatoriaColumnaClick(nullptr); }),
              "Funcionalidad No Aplica Para Este Tipo de Dato!!!");
    EnColumna(forma, "FEC_PROC");
    EXPECT_EQ(MensajeDe([&] { forma.SumatoriaColumnaClick(nullptr); }),
              "Funcionalidad No Aplica Para Este Tipo de Dato!!!");
    // A control without a field is passed over in silence, unlike a field of the wrong type, which
    // raises the message.
    forma.SetActiveControl(forma.VNvgdrFrm);
    forma.SumatoriaColumnaClick(nullptr);
    EXPECT_FALSE(forma.CdsTemporal->Active()) << "the navigator gives no field";

    forma.SetActiveControl(forma.DBEdtCodEmpo);
    forma.QryPrueba->Close();
    forma.SumatoriaColumnaClick(nullptr);
    EXPECT_FALSE(forma.CdsTemporal->Active()) << "a closed grid sums nothing";
    // Covers the two silent cases; the refusals above came as exceptions and showed no dialog
    // either.
    EXPECT_TRUE(Mostrados().empty());
}

}  // namespace
