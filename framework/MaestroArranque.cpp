// The start-up of the master form: session values, connection, login,
// handover and connection-user checks, then the preparation of the screen.
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/WideStrings.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Machine.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTable.h"

namespace {

// Messages to the host's task administrator, with the screen's window.
constexpr UINT WM_ARRANCADO_POR_TAREAS = WM_USER + 5;  // it started this program
constexpr UINT WM_ABIERTO_CON_VINCULO = WM_USER + 6;   // the start-up filter named a field
// KEY_WOW64_64KEY selects the 64-bit view of the registry, also for a 32-bit process.
constexpr std::uint32_t kAccesoTotal64 = KEY_ALL_ACCESS | KEY_WOW64_64KEY;
constexpr std::int16_t kPosicionIdTareas = 10;  // the id begins this far after the type letter
constexpr int kLargoIdTareas = 20;

std::string ClaveTareas(const std::string& programa) {
    return "\\SOFTWARE\\VORLIX\\" + programa;
}

// The 1-based place of the user-type letter: the first C, else D, else A; 0 without one.
std::int16_t PosicionTipoUsuario(const std::string& perfil) {
    // The order of the letters decides, not their place in the text: "A7C" gives 3, for the C,
    // although the A comes first.
    for (char letra : {'C', 'D', 'A'})
        if (int posicion = Pos(std::string(1, letra), perfil)) return static_cast<std::int16_t>(posicion);
    return 0;
}

// Identity of the connection: the DCOM server object first, then, for any
// other connection kind, the local server object over it.
void AsignarIdentidadConexion(SDCOMConnection& conexion) {
    // The base reference selects the setters of TDCOMConnection, as distinct from those of the
    // same name called on conexion itself.
    TDCOMConnection& plataforma = conexion;
    plataforma.SetComputerName(gStServidor);
    plataforma.SetServerGUID(gStGuidDcom);
    plataforma.SetServerName(gStNombreDcom);
    conexion.SetServerGUID("");
    conexion.SetServerName("");
    conexion.SetTokenText("");
    if (gStProtocolo == "DCOM") return;
    // An empty computer name means this machine, where the local object runs. The server's name
    // reaches that object later, through Set_Appserver in Conectar.
    plataforma.SetComputerName("");
    plataforma.SetServerGUID(gStGuidNet);
    plataforma.SetServerName(gStNombreNet);
    conexion.SetServerGUID(gStGuidNet);
    conexion.SetServerName(gStNombreNet);
    conexion.SetTokenText(gStTokenNet);
}

// The handover text the menu left in VOpParams.dll, which is emptied; empty
// when the library does not load.
std::string ConsumirTraspasoLibreria() {
    using GetParamsFn = void (*)(BSTR* text);
    using SetParamsFn = void (*)(BSTR text);
    const HMODULE libreria = LoadLibrary("VOpParams.dll");
    if (!libreria) return "";
    std::string texto;
    // The two entry points are looked up separately: without GetParams the text stays empty, and
    // without SetParams the library keeps its text.
    if (auto* getParams = reinterpret_cast<GetParamsFn>(GetProcAddress(libreria, "GetParams"))) {
        BSTR recibido = nullptr;
        getParams(&recibido);
        texto = WideString::Adopt(recibido).ToUtf8();
    }
    if (auto* setParams = reinterpret_cast<SetParamsFn>(GetProcAddress(libreria, "SetParams"))) {
        const WideString vacio("");
        setParams(vacio.get());
    }
    return texto;
}

// The handover text the menu left in the registry, which is emptied.
std::string ConsumirTraspasoRegistro() {
    TRegistry registro(kAccesoTotal64);
    // The false argument keeps OpenKey from creating the key, so a start without a handover leaves
    // no trace in the registry.
    if (!registro.KeyExists("CoSymUndoAsq") || !registro.OpenKey("CoSymUndoAsq", false)) return "";
    const std::string texto = registro.ReadString("CusVerV");
    // Once emptied, the value serves no second start unless it is written again.
    registro.WriteString("CusVerV", "");
    return texto;
}

}  // namespace

// The order matters: the session values give the connection its identity, the connection carries
// the login, and the later steps read the login's answer. An exception in one step leaves the
// remaining ones undone.
void TfrmMaestroSinEmpresa::FormCreate(TObject* /*Sender*/) {
    const std::vector<std::string> direcciones = ObtenerDireccionesIP();
    gStIpCliente = direcciones.empty() ? std::string() : direcciones.front();
    gStSqlExcel.clear();
    CargarGlifosComponentes();
    LeerParametrosSesion();
    // Comes after LeerParametrosSesion because the notes components are handed gStCodUsua, which
    // is set there.
    AsignarServidorComponentes();
    AsignarEventosAplicacion();
    Conectar();
    // Filled by the server during the login. Elements 0 to 2 feed the connection information, 3
    // and 4 the user check, 9 and 10 the server's version and date, 11 the profile, and 13 the
    // date format.
    Variant respuesta;
    const int resultadoLogin = IniciarSesion(respuesta);
    Lista = std::make_unique<TStringList>();
    gVrCopiaRegistro = VarArrayCreate(0, 1);
    Bandera = true;
    VerificarTraspasoSesion(resultadoLogin);
    // A refused user skips everything below, so the initial query is not opened.
    if (!VerificarUsuarioConexion(respuesta[3].AsString(), respuesta[4].AsBoolean())) {
        Application()->Terminate();
        return;
    }
    // From here on gStPerfil holds the server's text. The host's text was already split into
    // number and type in LeerParametrosSesion.
    gStPerfil = respuesta[11].AsString();
    PgnVerificarPermisos();
    MostrarInfoConexion(respuesta[0].AsString(), respuesta[1].AsString(), respuesta[2].AsString());
    CrearControlesFiltroFecha();
    gBoCambioColor = false;
    CargarColoresGrilla();
    AbrirConsultaInicial();
    AsignarFormatoFecha(respuesta[13].AsString());
    PrepararPantalla();
    ConfigurarLogDataset();
    MostrarGlifoNotas();
    CargarGlifosMenu();
    CrearMenuHerramientas();
    Screen()->SetCursor(crDefault);
    GenerarEstructuraActualizacion();
    CrearMenuAdmonTareas();
    gStSvrVersion = respuesta[9].AsString();
    gStSvrDate = respuesta[10].AsString();
}

std::vector<std::string> TfrmMaestroSinEmpresa::ObtenerDireccionesIP() {
    // Winsock has to be started before host names can be looked up.
    WSAStartup(0x0101);
    return HostAddresses(HostName());
}

void TfrmMaestroSinEmpresa::LeerParametrosSesion() {
    gStUsuarioRed = Trim(UserName());
    gBoFiltroCampo = gBoVinculo = false;
    const std::string filtro = UpperCase(Trim(gStFiltro));
    TDataSet* maestro = DatasetMaestro();
    if (!filtro.empty() && maestro) {
        for (int i = 0; i < maestro->FieldCount(); ++i) {
            // One field name found anywhere in the filter is enough: with a field COD, "and cod =
            // 5" sets both flags, and AbrirConsultaInicial then opens the grid with that filter.
            if (Pos(UpperCase(maestro->Fields(i)->FieldName()), filtro) > 0) {
                gBoFiltroCampo = gBoVinculo = true;
                break;
            }
        }
    }
    // Cleared first, so that a text the host leaves empty does not keep the value of an earlier
    // load.
    gStCodUsua.clear();
    gStClaUsua.clear();
    gStNumPerfil.clear();
    if (!gStUsuario.empty()) {
        gStCodUsua = gStUsuario;
        pnlUsuario->SetCaption(gStUsuarioRed + ":" + gStCodUsua);
        NotasVorlix->SetUsuario(gStCodUsua);
    }
    if (!gStClave.empty()) gStClaUsua = gStClave;
    if (!gStPerfil.empty()) {
        const std::int16_t posicion = PosicionTipoUsuario(gStPerfil);
        if (posicion == 0) throw Exception("Tipo de Usuario Invalido");
        // For "12C" the position is 3, the profile number "12" and the type "C". The position is
        // kept because VerificarHandleTareas uses it to find the task id.
        gSmPosTipUsua = posicion;
        gStNumPerfil = Copy(gStPerfil, 1, posicion - 1);
        gStTipUsua = Copy(gStPerfil, posicion, 1);
    }
    AsignarIdentidadConexion(*DCOMCnction);
}

void TfrmMaestroSinEmpresa::AsignarServidorComponentes() {
    // Goes by type, not by name, so a further field, query or notes component owned by the form
    // gets the connection without more code.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* componente = Components(i);
        if (auto* campo = dynamic_cast<TVPField*>(componente)) campo->SetServidor(DCOMCnction);
        if (auto* consulta = dynamic_cast<TVPQuery*>(componente)) consulta->SetServidor(DCOMCnction);
        if (auto* notas = dynamic_cast<TVNotas*>(componente)) {
            notas->SetServidor(DCOMCnction);
            notas->SetUsuario(gStCodUsua);
            notas->SetForma(Name());
        }
    }
}

void TfrmMaestroSinEmpresa::Conectar() {
    // The connection must be open before its server object can be called. A local object is then
    // handed the connection kind and the server's name.
    DCOMCnction->SetConnected(true);
    if (gStProtocolo != "DCOM") {
        Variant protocolo = gStProtocolo;
        Variant servidor = gStServidor;
        DCOMCnction->AppServer().Call("Set_Appserver", {&protocolo, &servidor});
    }
}

// The positions of the eight elements are the agreement with ProgramLogin, which fills respuesta
// and error through their addresses. Result 1 raises the error text; other results go back to the
// caller, and VerificarTraspasoSesion looks for 2.
int TfrmMaestroSinEmpresa::IniciarSesion(Variant& respuesta) {
    Variant solicitud = VarArrayCreate(0, 7);
    solicitud[0] = gStParamLogin;
    solicitud[1] = gStCodUsua;
    solicitud[2] = gStClaUsua;
    solicitud[3] = gStTipUsua;
    // The text must be a whole number, since StrToInt raises on anything else and the login is
    // then not sent.
    solicitud[4] = StrToInt(gStNumPerfil);
    solicitud[5] = gStNomProg;
    solicitud[6] = gStIpCliente;
    solicitud[7] = gStProtocolo;
    Variant error = std::string();
    const int resultado =
        DCOMCnction->AppServer().Call("ProgramLogin", {&solicitud, &respuesta, &error}).AsInteger();
    if (resultado == 1) throw Exception("Error al iniciar sesión: " + error.AsString());
    return resultado;
}

void TfrmMaestroSinEmpresa::VerificarTraspasoSesion(int resultadoLogin) {
    // Both handovers are read before the test, so each is emptied even when the other one holds a
    // text.
    const std::string textoLibreria = ConsumirTraspasoLibreria();
    const std::string textoRegistro = ConsumirTraspasoRegistro();
    if (textoLibreria.empty() && textoRegistro.empty() && resultadoLogin == 2)
        throw Exception(
            "No ha ejecutado el programa a través del Menú VORLIX HCM o el tiempo de sesión ha sido superado.");
}

bool TfrmMaestroSinEmpresa::VerificarUsuarioConexion(const std::string& mensaje, bool bloqueado) {
    // Returns before the program's task entry in the registry is read or removed.
    if (gStCodUsua.empty()) {
        MessageDlg("VorliX\rNo Existe Usuario de Conexión a VorliX!!", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0);
        return false;
    }
    bool continuar = true;
    if (VerificarHandleTareas(gStNomProg)) {
        SendMessage(gHandleTareas, WM_ARRANCADO_POR_TAREAS, Handle(), 0);
    } else if (bloqueado) {
        try {
            Application()->MessageBox("VorliX\r" + mensaje, TituloForma(), MB_OK | MB_ICONERROR);
        } catch (const Exception&) {
            Application()->MessageBox("VorliX\rVerifique Permisos de Usuarios y Empresas. Bloqueado Acceso!",
                                      TituloForma(), MB_OK | MB_ICONERROR);
        }
        continuar = false;
    } else if (gBoVinculo) {
        // The title is in the registry before the message goes out, and SendMessage waits until
        // the receiving window has handled it.
        GrabarVinculo(Application()->Title());
        gHandleTareas = FindWindow("TFrmAdmon");
        SendMessage(gHandleTareas, WM_ABIERTO_CON_VINCULO, Handle(), 0);
    }
    // The task entry serves a single start, so it is removed whether or not the start-up
    // continues.
    BorrarRegistroTareas(gStNomProg);
    return continuar;
}

bool TfrmMaestroSinEmpresa::VerificarHandleTareas(const std::string& programa) {
    // With the type letter at position 3, the id is taken from position 13 of the third program
    // parameter, at most 20 characters; an empty id counts as 0.
    std::string id = Copy(ParamStr(3), gSmPosTipUsua + kPosicionIdTareas, kLargoIdTareas);
    if (id.empty()) id = "0";
    TRegistry registro;
    if (!registro.OpenKey(ClaveTareas(programa), false)) return false;
    const bool arrancadoPorTareas = registro.ReadInteger("HANDLE") == StrToInt(id);
    registro.CloseKey();
    // The administrator's window is kept even when the ids differ, because MostrarAdmonTareas
    // shows it later. When the key is missing, the return above leaves gHandleTareas unchanged.
    gHandleTareas = registro.OpenKey(ClaveTareas(programa), false)
                        ? static_cast<std::uint32_t>(registro.ReadInteger("ADMON"))
                        : 0;
    registro.CloseKey();
    return arrancadoPorTareas;
}

void TfrmMaestroSinEmpresa::BorrarRegistroTareas(const std::string& programa) {
    TRegistry registro;
    // Opening only tests that the key exists; it is closed again before the deletion by path.
    if (!registro.OpenKey(ClaveTareas(programa), false)) return;
    registro.CloseKey();
    registro.DeleteKey(ClaveTareas(programa));
}

void TfrmMaestroSinEmpresa::GrabarVinculo(const std::string& titulo) {
    TRegistry registro;
    // Unlike the task entries, this key is created when it is missing.
    if (!registro.OpenKey("\\SOFTWARE\\VORLIX", true)) return;
    registro.WriteString("VINCULOS", titulo);
    registro.CloseKey();
}

void TfrmMaestroSinEmpresa::AbrirConsultaInicial() {
    DBQbe1->Inicializar(gBoTipoA);
    TDataSet* maestro = DatasetMaestro();
    auto* cliente = dynamic_cast<SClientDataSet*>(maestro);
    // Kept before a filter is appended, because ArmarConsultaFiltrada builds each saved query on
    // this text.
    if (cliente) gStSqlBase = cliente->CommandText();
    const bool conWhere = DBQbe1->Tag() != 0;
    if (gBoFiltroCampo) {
        // The filter begins with its AND; a blank keeps "1 = 1" and "AND" two words for the server.
        const std::string sufijo = conWhere ? " AND 1 = 1 " : " WHERE 1 = 1 ";
        // With conWhere set and the filter "AND COD = 5", the statement ends in " AND 1 = 1 AND
        // COD = 5".
        if (cliente) cliente->SetCommandText(cliente->CommandText() + sufijo + gStFiltro);
        // LeerParametrosSesion sets gBoFiltroCampo only when there is a master dataset, so maestro
        // is not null here.
        maestro->Open();
        gBoFiltroCampo = false;
    } else {
        AgregarColumnasAuditoria();
        // The condition is never true, so the screen starts without rows from the server.
        DBQbe1->Vquery(conWhere ? " AND 1=0" : " WHERE 1=0");
    }
}

void TfrmMaestroSinEmpresa::AsignarFormatoFecha(const std::string& formato) {
    FormatSettings().ShortDateFormat = formato;
    DBQbe1->SetFormatoFecha(formato);
    DBQbe1->SetFormatoFechaAsignado(true);
}

void TfrmMaestroSinEmpresa::ConfigurarLogDataset() {
    TDataSet* dataSet = dtsFrm->DataSet();
    if (!dataSet) return;
    VDtstLgFrm->SetDataSet(dataSet);
    VDtstLgFrm->SetActivo(true);
    VDtstLgFrm->SetUsuario(gStCodUsua);
}

void TfrmMaestroSinEmpresa::MostrarGlifoNotas() {
    NotasVorlix->Glyph().LoadFromResourceName(NotasVorlix->ExistenNotas() ? "NOTASB" : "NOTAS");
}

void TfrmMaestroSinEmpresa::CrearMenuAdmonTareas() {
    // The form owns the item, so the item does not outlive the form that its click handler
    // captures.
    auto* item = new TMenuItem(this);
    item->SetCaption("Administrador de Tareas");
    item->SetShortCut(TextToShortCut("Alt+Q"));
    item->SetOnClick([this](TObject* sender) { MostrarAdmonTareas(sender); });
    Correo1->Add(item);
}

void TfrmMaestroSinEmpresa::MostrarAdmonTareas(TObject* /*Sender*/) {
    // Uses the window found during the user check; SW_RESTORE also brings it back from a minimised
    // state.
    ShowWindow(gHandleTareas, SW_RESTORE);
    ::SetFocus(gHandleTareas);
}
