// The start-up of the master form over the demo server: session values,
// login results and the menu's handover, the connection-user check and the
// task administrator, and the first opening of the grid.
#include <functional>

#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/UserInput.h"
#include "platform/win/Machine.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTable.h"

namespace {

// Runs the start-up of the form under test and checks what it leaves behind: session globals, the
// grid's statement, the handover places, the task key and the dialogs. Each test lays down its
// input first, through Sesion, the Dejar helpers or the globals, and queues the dialog answers,
// because Arrancar goes through the whole start-up and the dialogs appear inside it. Mostrados
// then gives what was shown. Tests that loop over cases free forma_ at the end of each round, so
// that the next Arrancar begins without the previous form.
const char* kSinMenu =
    "No ha ejecutado el programa a través del Menú VORLIX HCM o el tiempo de sesión ha sido superado.";

// A window of class "TFrmAdmon" that notes the messages it gets.
class AdministradorDeTareas {
public:
    // The callback captures this, so the object must stay where it was built for as long as the
    // window is registered. It answers 0 to every message.
    AdministradorDeTareas()
        : ventana_(RegisterWindow("TFrmAdmon", "Administrador", [this](HWND, UINT mensaje, WPARAM w, LPARAM) {
              recibidos_.push_back({mensaje, w});
              return LRESULT{0};
          })) {}
    // Unregistering here, before the members are destroyed, keeps the callback from writing into a
    // vector that is gone.
    ~AdministradorDeTareas() { UnregisterWindow(ventana_); }

    HWND Ventana() const { return ventana_; }
    // Pairs of message number and WPARAM in order of arrival; the LPARAM is dropped.
    const std::vector<std::pair<UINT, WPARAM>>& Recibidos() const { return recibidos_; }

private:
    // Must stay declared before ventana_: members are initialised in declaration order, and the
    // callback registered by ventana_'s initialiser writes here.
    std::vector<std::pair<UINT, WPARAM>> recibidos_;
    HWND ventana_;
};

}  // namespace

TEST_F(MaestroTest, StartupDerivesTheSessionAndOpensTheGridEmpty) {
    // The profile is taken apart by position: in "12DSSSSSSSSS" the leading digits give number
    // "12", the letter after them gives type "D", and that letter stands at position 3, counted
    // from 1.
    Sesion("ADMIN", "Zolta-Admin-2026", "12DSSSSSSSSS");
    DejarTraspasoLibreria("menu");
    DejarTraspasoRegistro("menu");
    DejarClaveTareas(77, 88);
    TFrmPrueba& forma = Arrancar();

    EXPECT_EQ(gStCodUsua, "ADMIN");
    EXPECT_EQ(gStClaUsua, "Zolta-Admin-2026");
    EXPECT_EQ(gStNumPerfil, "12");
    EXPECT_EQ(gStTipUsua, "D");
    EXPECT_EQ(gSmPosTipUsua, 3);
    EXPECT_EQ(forma.pnlUsuario->Caption(), gStUsuarioRed + ":ADMIN");
    // A machine without any address must give an empty string, so the expected value is worked out
    // in the same way instead of being fixed.
    EXPECT_EQ(gStIpCliente, HostAddresses(HostName()).empty() ? "" : HostAddresses(HostName()).front());
    EXPECT_EQ(gStPerfil, "1CSSSSSSSSS") << "the login answer's profile replaces the load's";

    EXPECT_EQ(TraspasoLibreria(), "");
    EXPECT_EQ(TraspasoRegistro(), "");
    EXPECT_FALSE(ExisteClaveTareas());

    // The base stays without the 1=0 condition, which belongs only to the first opening; later
    // queries are built from this text.
    EXPECT_EQ(gStSqlBase, "SELECT * FROM NM_ZOLTA");
    // A condition that is never true opens the dataset with its columns but without rows, hence
    // active with a count of 0.
    EXPECT_EQ(forma.QryPrueba->CommandText(), "SELECT * FROM NM_ZOLTA WHERE 1=0");
    EXPECT_TRUE(forma.QryPrueba->Active());
    EXPECT_EQ(forma.QryPrueba->RecordCount(), 0);
    EXPECT_EQ(forma.Panel4->Caption(), "0");
    EXPECT_EQ(forma.pnlPrograma->Caption(), "VNmZolta");
    EXPECT_EQ(FormatSettings().ShortDateFormat, forma.DBQbe1->FormatoFecha());

    TMenuItem* herramientas = forma.Correo1;
    ASSERT_GT(herramientas->Count(), 0);
    // The administrator's item is expected to be the last one of the menu. The assertion above
    // keeps the index from becoming -1.
    TMenuItem* admon = herramientas->Items(herramientas->Count() - 1);
    EXPECT_EQ(admon->Caption(), "Administrador de Tareas");
    EXPECT_EQ(admon->ShortCut(), TextToShortCut("Alt+Q"));
    ASSERT_NE(forma.Lista, nullptr);
    EXPECT_EQ(VarArrayHighBound(gVrCopiaRegistro, 1), 1);
    EXPECT_TRUE(forma.Bandera);
    EXPECT_TRUE(Mostrados().empty());
}

TEST_F(MaestroTest, LoginResultsAndTheMenusHandover) {
    struct Caso {
        const char* usuario;
        const char* clave;
        const char* libreria;
        const char* registro;
        const char* error;  // null: the start-up passes
    };
    // ADMIN starts even with both places empty. MENU needs a value in one of them, and either the
    // library or the registry is enough. The last row has both values but a wrong password, so it
    // ends at the login.
    const Caso casos[] = {
        {"ADMIN", "Zolta-Admin-2026", "", "", nullptr},
        {"ADMIN", "Zolta-Admin-2026", "menu", "", nullptr},
        {"MENU", "Zolta-Menu-2026", "", "", kSinMenu},
        {"MENU", "Zolta-Menu-2026", "menu", "", nullptr},
        {"MENU", "Zolta-Menu-2026", "", "menu", nullptr},
        {"ADMIN", "otra", "menu", "menu", "Error al iniciar sesión: "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.usuario) + " library '" + caso.libreria + "' registry '" + caso.registro + "'");
        Sesion(caso.usuario, caso.clave, "1CSSSSSSSSS");
        DejarTraspasoLibreria(caso.libreria);
        DejarTraspasoRegistro(caso.registro);
        // Only the failing rows bring up a dialog, and it appears inside Arrancar, so its answer
        // has to be waiting beforehand.
        if (caso.error) Headless().AnswerButton(mrOk);
        TFrmPrueba& forma = Arrancar();

        const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
        // Tells the two refusals apart: kSinMenu comes after a good login, when the handover has
        // already been consumed, while this one comes before the handover is looked at.
        const bool loginFallido = caso.error && std::string(caso.error).starts_with("Error al iniciar");
        if (caso.error) {
            ASSERT_EQ(errores.size(), 1u);
            // Compared by its beginning, because the login error goes on after the colon with text
            // that the table does not fix.
            EXPECT_TRUE(errores[0].texto.starts_with(caso.error)) << errores[0].texto;
            EXPECT_EQ(errores[0].tipo, "X");
            EXPECT_FALSE(forma.QryPrueba->Active());
        } else {
            EXPECT_TRUE(errores.empty());
            EXPECT_TRUE(forma.QryPrueba->Active());
        }
        // A login that fails leaves the handover alone; every other start-up consumes both places.
        EXPECT_EQ(TraspasoLibreria(), loginFallido ? caso.libreria : "");
        EXPECT_EQ(TraspasoRegistro(), loginFallido ? caso.registro : "");
        FreeAndNil(forma_);
    }
}

TEST_F(MaestroTest, ErrorsBeforeTheHandlersAreShownByTheHostsHandling) {
    // The first profile has its type letter in lower case and the second has no letter at all.
    // Both are refused, so the letter's case counts.
    for (const char* perfil : {"12dSSSSS", "12345"}) {
        Sesion("ADMIN", "Zolta-Admin-2026", perfil);
        Headless().AnswerButton(mrOk);
        Arrancar();
        // The plain dialogs are compared here and not ErroresMostrados, since this error is not
        // displayed by the module's own handler.
        const std::vector<ShownDialog> mostrados = Mostrados();
        ASSERT_EQ(mostrados.size(), 1u) << perfil;
        EXPECT_EQ(mostrados[0].text, "Tipo de Usuario Invalido");
        EXPECT_EQ(mostrados[0].caption, Application()->Title()) << "the host's own display";
        EXPECT_FALSE(Application()->OnException()) << "the module's handler is not installed yet";
        FreeAndNil(forma_);
    }
}

TEST_F(MaestroTest, AProfileWithoutNumberEndsWithAConversionErrorBeforeTheLogin) {
    // The profile begins with its letter, so the number part is empty and cannot be converted; "C"
    // is the letter for conversion errors.
    Sesion("ADMIN", "Zolta-Admin-2026", "CSSSSSSSSS");
    DejarTraspasoLibreria("menu");
    Headless().AnswerButton(mrOk);
    TFrmPrueba& forma = Arrancar();
    const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].tipo, "C");
    EXPECT_EQ(gStNumPerfil, "");
    EXPECT_EQ(TraspasoLibreria(), "menu") << "no login, no handover check";
    EXPECT_FALSE(forma.QryPrueba->Active());
}

TEST_F(MaestroTest, FailuresOfTheSessionStageAreShownAsOtherErrors) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        // An empty string is the start of any message, so rows that leave it empty check only the
        // number of errors and their kind.
        const char* texto;  // the start of the message
    };
    const Caso casos[] = {
        {"no dataset", [] { TFrmPrueba::conConsulta = false; }, "No ha asignado la Consulta al componente QBE."},
        {"server out of reach", [] { gStProtocolo = "DCOM"; gStServidor = "lejano"; }, ""},
        {"HANDLE not an integer",
         [] {
             TRegistry registro;
             // True creates the key when it does not exist, so the row does not depend on an
             // earlier start-up.
             registro.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta", true);
             // Stored as a string, and "uno" is not a number either, so reading HANDLE as an
             // integer fails.
             registro.WriteString("HANDLE", "uno");
         },
         ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The session comes first and the row's change second; the other way round the session
        // could overwrite the change.
        SesionInicial();
        caso.preparar();
        Headless().AnswerButton(mrOk);
        TFrmPrueba& forma = Arrancar();
        const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
        ASSERT_EQ(errores.size(), 1u);
        EXPECT_TRUE(errores[0].texto.starts_with(caso.texto)) << errores[0].texto;
        EXPECT_EQ(errores[0].tipo, "X");
        EXPECT_FALSE(forma.QryPrueba->Active());
        FreeAndNil(forma_);
    }
}

TEST_F(MaestroTest, ABlockedUserSeesTheServersMessageAndTheProgramEnds) {
    Sesion("BLOQUEO", "Zolta-Bloqueo-2026", "1CSSSSSSSSS");
    // The key is laid down only so that its deletion can be seen at the end.
    DejarClaveTareas(77, 88);
    Headless().AnswerButton(mrOk);
    TFrmPrueba& forma = Arrancar();

    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].caption, "Prueba del Maestro");
    EXPECT_TRUE(mostrados[0].text.starts_with("VorliX\r")) << mostrados[0].text;
    // Something must follow the "VorliX\r" heading, which is the server's own message; its wording
    // is left open.
    EXPECT_GT(mostrados[0].text.size(), std::string("VorliX\r").size());
    EXPECT_EQ(mostrados[0].icon, DialogIcon::Error);
    EXPECT_TRUE(Application()->Terminated());
    EXPECT_FALSE(ExisteClaveTareas()) << "the blocked case deletes the key too";
    EXPECT_FALSE(forma.QryPrueba->Active());
}

TEST_F(MaestroTest, AnEmptyUserCodeIsRefusedAndTheKeyStays) {
    TFrmPrueba& forma = Arrancar();
    // The start-up needs a user and deletes the task key, so the code is cleared and the key
    // written only after it. The check is then called directly.
    gStCodUsua.clear();
    DejarClaveTareas(77, 88);
    Headless().AnswerButton(mrOk);

    EXPECT_FALSE(forma.VerificarUsuarioConexion("", false));
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, DialogKind::MessageDialog);
    EXPECT_EQ(mostrados[0].text, "VorliX\rNo Existe Usuario de Conexión a VorliX!!");
    EXPECT_EQ(mostrados[0].icon, DialogIcon::Error);
    EXPECT_TRUE(ExisteClaveTareas());
}

TEST_F(MaestroTest, AFilterNamingAFieldShowsItsRowsAndWritesTheLink) {
    // Registered before Arrancar, because the start-up looks for this window and sends its message
    // to it.
    AdministradorDeTareas administrador;
    gStFiltro = "AND COD_EMPO = 1";
    // This title is the text expected later under VINCULOS, so it must be set before the start-up.
    Application()->SetTitle("Menu VorliX");
    TFrmPrueba& forma = Arrancar();

    EXPECT_TRUE(gBoVinculo);
    EXPECT_FALSE(gBoFiltroCampo) << "it serves the first opening only";
    // The filter begins with AND, so 1 = 1 stands in front of it as a condition it can be joined
    // to.
    EXPECT_EQ(forma.QryPrueba->CommandText(), "SELECT * FROM NM_ZOLTA WHERE 1 = 1 AND COD_EMPO = 1");
    EXPECT_GT(forma.QryPrueba->RecordCount(), 0);
    EXPECT_EQ(forma.Panel4->Caption(), std::to_string(forma.QryPrueba->RecordCount()));
    TRegistry registro;
    ASSERT_TRUE(registro.OpenKey("\\SOFTWARE\\VORLIX", false));
    EXPECT_EQ(registro.ReadString("VINCULOS"), "Menu VorliX");
    EXPECT_EQ(forma.gHandleTareas, administrador.Ventana());
    // The link case sends WM_USER + 6 with the form's handle; a start from the task administrator
    // sends WM_USER + 5.
    const std::vector<std::pair<UINT, WPARAM>> esperados = {{WM_USER + 6, forma.Handle()}};
    EXPECT_EQ(administrador.Recibidos(), esperados);
}

TEST_F(MaestroTest, AFilterNamingNoFieldOpensEmptyAndWritesNoLink) {
    // NADA is no field of the grid's table, so the filter is dropped and the opening falls back to
    // the empty one.
    gStFiltro = "AND NADA = 1";
    TFrmPrueba& forma = Arrancar();
    EXPECT_FALSE(gBoVinculo);
    EXPECT_EQ(forma.QryPrueba->CommandText(), "SELECT * FROM NM_ZOLTA WHERE 1=0");
    EXPECT_FALSE(TRegistry().KeyExists("\\SOFTWARE\\VORLIX"));
}

TEST_F(MaestroTest, TheTaskAdministratorThatStartedTheProgramIsTold) {
    // ParamCount does not count the program's name. With three or more arguments the id would no
    // longer be "0" and the key below would not match.
    if (ParamCount() >= 3) GTEST_SKIP() << "the id is read from the third argument of this program";
    AdministradorDeTareas administrador;
    // Without a third argument the id is "0".
    DejarClaveTareas(0, static_cast<int>(administrador.Ventana()));
    TFrmPrueba& forma = Arrancar();
    EXPECT_EQ(forma.gHandleTareas, administrador.Ventana());
    const std::vector<std::pair<UINT, WPARAM>> esperados = {{WM_USER + 5, forma.Handle()}};
    EXPECT_EQ(administrador.Recibidos(), esperados);
    EXPECT_FALSE(ExisteClaveTareas());

    // Choosing the item must bring the window back: it is restored first if minimised, and it ends
    // with the focus.
    UserChoose(*forma.Correo1->Items(forma.Correo1->Count() - 1));
    EXPECT_EQ(WindowInfo(administrador.Ventana())->lastShowCommand, SW_RESTORE);
    EXPECT_EQ(GetFocus(), administrador.Ventana());
}

TEST_F(MaestroTest, AHandleThatDoesNotMatchStillTakesTheAdministratorsWindow) {
    // 12345 is not the id of this run, and no window is registered under 4242, so the handle
    // expected below can only come from the key.
    DejarClaveTareas(12345, 4242);
    TFrmPrueba& forma = Arrancar();
    EXPECT_EQ(forma.gHandleTareas, 4242u);
    EXPECT_FALSE(ExisteClaveTareas());
}
