// The user's rights over the demo server: who may enter, what the profile's
// flags leave of the navigators, buttons and menus, the read-only master
// dataset, the navigators of the detail area and the audit columns.
#include <cctype>
#include <sstream>
#include <type_traits>

#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/server/ServerDatabase.h"
#include "platform/server/UserDirectory.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/UserInput.h"

namespace {

// Stores a user with a given profile on the demo server, starts the form for that user and checks
// what the rights leave of it. UsuarioConPerfil must run before Arrancar(), since the rights are
// applied while the form starts. Pantalla then condenses navigator, dataset, buttons, menus,
// rights variables and grid columns into one line, which is compared with the expected text. The
// rights variables are globals shared by form and tests, so they are cleared or set on purpose
// between steps. Later tests try to write without rights and call the navigator and audit column
// methods directly.
const char* kSinPermiso = "El usuario no tiene permiso para acceder al programa";
const char* kUsuario = "PERMISOS";
const char* kClave = "Clave-Permisos-2026";

class MaestroPermisosTest : public MaestroTest {
protected:
    // A user of the demo server whose login answers with `perfil`, and a
    // load that passes `perfilCarga` for it.
    static void UsuarioConPerfil(const std::string& perfilCarga, const std::string& perfil) {
        auto servidor = ServerDatabase::Open("");
        // The same user code is stored again for each case, so the row of the previous case has to
        // go first.
        auto borrar = servidor->Server("DELETE FROM GN_USUAR WHERE COD_USUA = ?");
        borrar->Bind(1, kUsuario);
        borrar->Run();
        UserDirectory(servidor->Engine()).Add({kUsuario, "Pruebas de permisos", perfil, false, false}, kClave);
        Sesion(kUsuario, kClave, perfilCarga);
        // Cleared so that a start refused before the rights are worked out shows "m= b=" and not
        // the values of the previous case.
        gStPermModificar.clear();
        gStPermBorrar.clear();
    }

    // Reads the first column of the first row over a connection of its own, so the figure comes
    // from the stored data and not from the form's dataset. It suits queries that yield a row,
    // such as a sum.
    static double Escalar(const std::string& sql) {
        auto servidor = ServerDatabase::Open("");
        auto consulta = servidor->Server(sql);
        consulta->Step();
        return consulta->ColumnDouble(0);
    }
};

template <class T>
T& Componente(TFrmPrueba& forma, const char* nombre) {
    // The result is dereferenced at once, so `nombre` must be the name of a component of type T on
    // this form.
    return *FindComponentAs<T>(forma, nombre);
}

// How many of the printing, report, chart and export controls are enabled.
int ImpresionHabilitada(TFrmPrueba& forma) {
    // Each enabled control adds 1. Six buttons and two menu items give at most 8, the "imprime=8"
    // of the expected lines.
    int habilitados = 0;
    for (const char* boton :
         {"spbReporte", "spbPreview", "SpdBttnGraph", "SpdBttnReportes", "SpExportaExcel", "spAccessExport"})
        habilitados += Componente<TSpeedButton>(forma, boton).Enabled();
    for (const char* item : {"Imprimir3", "Imprimir1"}) habilitados += Componente<TMenuItem>(forma, item).Enabled();
    return habilitados;
}

// A group menu: "+" or "-" for the menu, then R and G (lower case when hidden)
// for its row-by-row and one-statement items.
std::string Grupo(TFrmPrueba& forma, const char* menu, const char* porRegistro, const char* general) {
    // For example "+rG" is a visible menu whose row-by-row item is hidden and whose one-statement
    // item is visible.
    std::string texto = Componente<TMenuItem>(forma, menu).Visible() ? "+" : "-";
    texto += Componente<TMenuItem>(forma, porRegistro).Visible() ? 'R' : 'r';
    texto += Componente<TMenuItem>(forma, general).Visible() ? 'G' : 'g';
    return texto;
}

// The navigator's buttons first to cancel, upper case when visible.
std::string Botones(const TDBNavigator& navegador) {
    // The index of a letter is cast to TNavigateBtn, so the letters must keep the order of that
    // enumeration. "FPNLidesc" means that the four movement buttons are visible and the other five
    // are hidden.
    const std::string letras = "fpnlidesc";
    std::string botones;
    for (std::size_t b = 0; b < letras.size(); ++b)
        botones += navegador.ButtonVisible(static_cast<TNavigateBtn>(b))
                       ? static_cast<char>(std::toupper(static_cast<unsigned char>(letras[b])))
                       : letras[b];
    return botones;
}

// The grid's given columns by field, or "-" while it shows one per field.
std::string Columnas(const TDBGrid& grilla) {
    const TDBGridColumns& columnas = grilla.Columns();
    if (!columnas.Customized()) return "-";
    std::string nombres;
    for (int c = 0; c < columnas.Count(); ++c) nombres += (c ? "," : "") + columnas.Items(c)->FieldName();
    return nombres;
}

// What the rights left of the screen, in one line.
std::string Pantalla(TFrmPrueba& forma) {
    // The booleans are written as numbers, hence "A=0" and "A=1". A change to the spacing or order
    // here has to be made in the expected lines too.
    std::ostringstream linea;
    linea << Botones(*forma.VNvgdrFrm) << (forma.dtsFrm->AutoEdit() ? " edita" : " no-edita")
          << (forma.QryPrueba->ReadOnly() ? " lectura" : " escritura") << (forma.DBQbe1->Enabled() ? " qbe" : " no-qbe")
          << " imprime=" << ImpresionHabilitada(forma)
          << " act" << Grupo(forma, "ActualizacionenGrupo1", "LogRegistro2", "LogGeneral2")
          << " bor" << Grupo(forma, "BorradoenGrupo1", "LogRegistro1", "LogGeneral1")
          << " m=" << gStPermModificar << " b=" << gStPermBorrar << " A=" << gBoTipoA
          << " columnas=" << Columnas(*forma.DBGFrm);
    return linea.str();
}

// Screens that several cases share. An auditor differs from a user with no rights in keeping
// movement, query and printing, and in getting the three audit columns; neither may write.
constexpr const char* kTodo = "FPNLIDESC edita escritura qbe imprime=8 act+RG bor+RG m=S b=S A=0 columnas=-";
constexpr const char* kNada = "fpnlidesc no-edita lectura no-qbe imprime=0 act-rg bor-rg m=N b=N A=0 columnas=-";
constexpr const char* kAuditor =
    "FPNLidesc no-edita lectura qbe imprime=8 act-rg bor-rg m=N b=N A=1 columnas=act_usua,act_hora,act_esta";

// The two profiles are separate because the host's may differ from the one the login answers with,
// and the last rows check what happens when they do not line up.
struct CasoPerfil {
    const char* caso;
    const char* perfilCarga;  // what the host passes at load
    const char* perfilLogin;  // what the login answers
    const char* filtro;       // the start-up filter
    bool acceso;
    const char* pantalla;
};

TEST_F(MaestroPermisosTest, TheProfileDecidesAccessAndWhatTheScreenOffers) {
    // A profile is a number, a letter and up to nine flags. For C the flags are modify, insert,
    // delete, query, printing, then the row-by-row and one-statement items of update and of
    // delete: "1CSSSSSSNNS" gives "act+Rg bor+rG". An X in place 2 still allows inserting, while
    // an X in place 6 hides its item. D ignores the first five flags, and A needs none. The length
    // of the number at load matters: after "12C..." a login answer of "1CSSS..." has an S in the
    // letter's place and leaves no rights, and "1C" ends too early and is refused.
    const CasoPerfil casos[] = {
        {"C with nine S", "1CSSSSSSSSS", "1CSSSSSSSSS", "", true, kTodo},
        {"C with four flags", "1CSSSSSSSSS", "1CSSSS", "", false,
         "FPNLIDESC edita escritura qbe imprime=8 act+RG bor+RG m= b= A=0 columnas=-"},
        {"C without query", "1CSSSSSSSSS", "1CSSSNSSSSS", "", true,
         "fpnlIDeSC no-edita escritura no-qbe imprime=0 act+RG bor+RG m=N b=S A=0 columnas=-"},
        {"C without modify, insert, delete", "1CSSSSSSSSS", "1CNNNSSSSSS", "", true,
         "FPNLidesc no-edita lectura qbe imprime=8 act+RG bor+RG m=N b=N A=0 columnas=-"},
        {"C without printing", "1CSSSSSSSSS", "1CSSSSNSSSS", "", true,
         "FPNLIDESC edita escritura qbe imprime=0 act+RG bor+RG m=S b=S A=0 columnas=-"},
        {"C with X in places 2 and 6", "1CSSSSSSSSS", "1CSXSSSXSSS", "", true,
         "FPNLIDESC edita escritura qbe imprime=8 act+rG bor+RG m=S b=S A=0 columnas=-"},
        {"C with group flags S,N,N,S", "1CSSSSSSSSS", "1CSSSSSSNNS", "", true,
         "FPNLIDESC edita escritura qbe imprime=8 act+Rg bor+rG m=S b=S A=0 columnas=-"},
        {"A", "3ASSSSSSSSS", "3ASSSSSSSSS", "", true, kAuditor},
        {"A without flags", "3ASSSSSSSSS", "3A", "", true, kAuditor},
        {"A with a start-up filter on a field", "3ASSSSSSSSS", "3ASSSSSSSSS", " AND COD_EMPO = 1", true,
         "FPNLidesc no-edita lectura qbe imprime=8 act-rg bor-rg m=N b=N A=1 columnas=-"},
        {"D with N,N,N,N,N,S,N,S,N", "2DSSSSSSSSS", "2DNNNNNSNSN", "", true,
         "FPNLIDESC edita escritura qbe imprime=8 act+Rg bor+Rg m=S b=S A=0 columnas=-"},
        {"D without flags", "2DSSSSSSSSS", "2D", "", true,
         "FPNLIDESC edita escritura qbe imprime=8 act-rg bor-rg m=S b=S A=0 columnas=-"},
        {"login's number one digit shorter", "12CSSSSSSSSS", "1CSSSSSSSSS", "", true, kNada},
        {"login's number one digit longer", "1CSSSSSSSSS", "12DNNNNNNNNN", "", true, kNada},
        {"login's profile ends before the letter", "12CSSSSSSSSS", "1C", "", false,
         "FPNLIDESC edita escritura qbe imprime=8 act+RG bor+RG m= b= A=0 columnas=-"},
    };
    for (const CasoPerfil& caso : casos) {
        SCOPED_TRACE(caso.caso);
        SesionInicial();
        UsuarioConPerfil(caso.perfilCarga, caso.perfilLogin);
        gStFiltro = caso.filtro;
        // The application is shared by all the cases and may already be terminated by an earlier
        // refusal, so the former value enters the expected one.
        const bool terminadaAntes = Application()->Terminated();
        // The refusal is shown while the form starts, so its answer must be queued before
        // Arrancar(). Cases with access queue none and expect no dialog.
        if (!caso.acceso) Headless().AnswerButton(mrOk);
        TFrmPrueba& forma = Arrancar();

        EXPECT_EQ(Pantalla(forma), caso.pantalla);
        EXPECT_EQ(Application()->Terminated(), terminadaAntes || !caso.acceso);
        const std::vector<ShownDialog> mostrados = Mostrados();
        if (caso.acceso) {
            EXPECT_TRUE(mostrados.empty());
        } else {
            ASSERT_EQ(mostrados.size(), 1u);
            EXPECT_EQ(mostrados[0].kind, DialogKind::Message);
            EXPECT_EQ(mostrados[0].text, kSinPermiso);
            EXPECT_EQ(mostrados[0].buttons, (std::vector<TModalResult>{mrOk}));
            EXPECT_TRUE(forma.QryPrueba->Active()) << "the start-up runs on to its end";
        }
        // Arrancar() runs once per case, so the form of this case is freed before the next one is
        // started.
        FreeAndNil(forma_);
    }
}

TEST_F(MaestroPermisosTest, AnEmptyUserCodeHasNoAccessWhateverTheProfile) {
    UsuarioConPerfil("3ASSSSSSSSS", "3ASSSSSSSSS");
    TFrmPrueba& forma = Arrancar();
    // Makes sure the flag is set beforehand; otherwise finding it false later would not show that
    // the check clears it.
    ASSERT_TRUE(gBoTipoA);
    // Emptied only after a start with full access, so the profile is still valid and the empty
    // code alone causes the refusal.
    gStCodUsua.clear();
    Headless().AnswerButton(mrOk);
    forma.PgnVerificarPermisos();

    EXPECT_FALSE(gBoTipoA);
    EXPECT_TRUE(Application()->Terminated());
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, kSinPermiso);
}

TEST_F(MaestroPermisosTest, ARightlessProfileWritesNothingThroughTheGridOrTheEdits) {
    // The flags deny modify, insert and delete but grant query and printing, so the user can load
    // records and yet must not change them.
    Sesion("CONSULTA", "Zolta-Consulta-2026", "4CNNNSSNNNN");
    TFrmPrueba& forma = Arrancar();
    forma.DBQbe1->Vquery("");
    ASSERT_GT(forma.QryPrueba->RecordCount(), 0);
    const std::string contrato = forma.QryPrueba->FieldByName("NRO_CONT")->AsString();
    const double suma = Escalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA");

    // Tries the two ways of typing into a record, a detail edit and a grid cell confirmed with
    // Enter. Neither may take the dataset out of browse state.
    UserFocus(*forma.DBEdtNroCont);
    UserType(*forma.DBEdtNroCont, "999");
    UserFocus(*forma.DBGFrm);
    UserType(*forma.DBGFrm, "7\r");
    EXPECT_EQ(forma.QryPrueba->State(), TDataSetState::dsBrowse);
    // Direct calls must fail as well: the read-only dataset itself refuses, whatever the controls
    // allow.
    EXPECT_THROW(forma.QryPrueba->Edit(), EDatabaseError);
    EXPECT_THROW(forma.QryPrueba->Delete(), EDatabaseError);
    for (TNavigateBtn boton : {TNavigateBtn::nbInsert, TNavigateBtn::nbDelete, TNavigateBtn::nbEdit})
        EXPECT_FALSE(forma.VNvgdrFrm->ButtonEnabled(boton)) << static_cast<int>(boton);
    EXPECT_EQ(forma.QryPrueba->FieldByName("NRO_CONT")->AsString(), contrato);
    // The sum is read again from the server, so a change that had reached the stored table would
    // show here even if the form's copy looked the same.
    EXPECT_DOUBLE_EQ(Escalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA"), suma);
}

// A navigator of a class derived from the suite's.
class TNavegadorPropio : public TVNavegador {
public:
    using TVNavegador::TVNavegador;
};

// The four flags stand in the order in which the test passes them to AplicarPermisosNavegadores:
// modify, insert, delete, query.
struct CasoNavegador {
    const char* caso;
    const char *modificar, *insertar, *borrar, *consultar;
    const char* botones;
    bool autoEdit;
    bool soloLectura;
};

TEST_F(MaestroPermisosTest, DetailNavigatorsAtAnyDepthFollowTheFourFlags) {
    TFrmPrueba& forma = Arrancar();
    // Denying modify hides the edit button and turns AutoEdit off. Post and cancel disappear, and
    // the dataset becomes read-only, only when modify, insert and delete are all denied. Denying
    // query hides the four movement buttons and leaves the edit button, unlike the tool bar of a C
    // profile without query.
    const CasoNavegador casos[] = {
        {"all rights", "S", "S", "S", "S", "FPNLIDESC", true, false},
        {"no modify", "N", "S", "S", "S", "FPNLIDeSC", false, false},
        {"no insert or delete", "S", "N", "N", "S", "FPNLidESC", true, false},
        {"no query: modify stays", "S", "S", "S", "N", "fpnlIDESC", true, false},
        {"no writing", "N", "N", "N", "S", "FPNLidesc", false, true},
    };
    for (const CasoNavegador& caso : casos) {
        SCOPED_TRACE(caso.caso);
        std::vector<TComponent*> creados;
        // Notes each component for the clean-up below. Datasets and data sources are not controls
        // and have no SetParent, so the parent is set only where the type derives from TControl;
        // for the others `padre` is ignored.
        auto crear = [&](auto* componente, TWinControl* padre) {
            creados.push_back(componente);
            if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(componente)>>)
                componente->SetParent(padre);
            return componente;
        };
        auto* datos = crear(new SClientDataSet(&forma), nullptr);
        auto* fuente = crear(new TDataSource(&forma), nullptr);
        fuente->SetDataSet(datos);
        // This navigator fails for lack of a data source. It is created before the nested one,
        // which must still receive its rights.
        auto* sinFuente = crear(new TVNavegador(&forma), forma.ScBFrm);
        auto* panel = crear(new TPanel(&forma), forma.ScBFrm);
        // A panel inside a panel, so that the nested navigator is reached only if the search goes
        // down more than one level.
        auto* interior = crear(new TPanel(&forma), panel);
        auto* anidado = crear(new TVNavegador(&forma), interior);
        anidado->SetDataSource(fuente);
        auto* propio = crear(new TNavegadorPropio(&forma), forma.ScBFrm);
        propio->SetDataSource(fuente);
        const std::string barra = Botones(*forma.VNvgdrFrm);

        forma.AplicarPermisosNavegadores(
            forma.ScBFrm, Variant::ArrayOf({caso.modificar, caso.insertar, caso.borrar, caso.consultar}));

        EXPECT_EQ(Botones(*anidado), caso.botones);
        EXPECT_EQ(fuente->AutoEdit(), caso.autoEdit);
        EXPECT_EQ(datos->ReadOnly(), caso.soloLectura);
        EXPECT_EQ(Botones(*propio), "FPNLIDESC") << "only the suite's own class is restricted";
        EXPECT_EQ(Botones(*forma.VNvgdrFrm), barra) << "the tool bar lies outside the detail area";
        EXPECT_EQ(Botones(*sinFuente).substr(0, 4), std::string(caso.consultar) == "N" ? "fpnl" : "FPNL")
            << "a navigator without data source keeps what was restricted before the error";
        // Freed in reverse order, children before their parents. A panel destroys the controls it
        // holds, so freeing it first would leave dangling pointers in the list.
        for (auto creado = creados.rbegin(); creado != creados.rend(); ++creado) (*creado)->Free();
    }
}

TEST_F(MaestroPermisosTest, AuditColumnsStopAtAFieldTheGridsDatasetLacks) {
    UsuarioConPerfil("3ASSSSSSSSS", "3ASSSSSSSSS");
    TFrmPrueba& forma = Arrancar();
    forma.QryPrueba->Close();
    // With the dataset closed, its field object for the third audit column is removed, so the
    // first two lookups succeed and the third fails.
    FindComponentAs<TField>(forma, "QryPruebaACT_ESTA")->Free();
    // Set beforehand so that finding crDefault afterwards proves the method restores the cursor,
    // here even when it throws.
    Screen()->SetCursor(crHourGlass);
    try {
        forma.AgregarColumnasAuditoria();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Field 'act_esta' not found");
    }
    // The start already added the three columns for this type A user. The second call appends two
    // more before it fails, which makes five.
    EXPECT_EQ(Columnas(*forma.DBGFrm), "act_usua,act_hora,act_esta,act_usua,act_hora")
        << "the columns appended before the error remain";
    EXPECT_EQ(Screen()->Cursor(), crDefault);

    gBoTipoA = false;
    Screen()->SetCursor(crHourGlass);
    forma.AgregarColumnasAuditoria();
    EXPECT_EQ(forma.DBGFrm->Columns().Count(), 5) << "only type A users get them";
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

}  // namespace
