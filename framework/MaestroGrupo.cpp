// Group delete and group update of every row the grid holds: row by row
// through the grid's dataset, or in one statement that the application
// server runs and that one row of GN_LOGBO records. The server writes that
// row in the statement's own transaction (the screen once wrote it after the
// statement, so a failure between the two left the change unrecorded).
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/gnforms/TFrmGnUpdate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Screen.h"

namespace {

constexpr const char* kSinPermisoBorrado = "Usuario No Tiene Permiso De Borrado";
constexpr const char* kSinPermisoActualizacion = "Usuario No Tiene Permiso De Actualización en Grupo";

// The group-update form of one handler: made with the master form as its
// owner, freed when the handler ends (also on failure) with the screen's
// cursor put back to the default just before.
class FormaActualizacion {
public:
    explicit FormaActualizacion(TComponent* owner) { FrmGnUpdate = new TFrmGnUpdate(owner); }
    ~FormaActualizacion() {
        Screen()->SetCursor(crDefault);
        FreeAndNil(FrmGnUpdate);
    }
    FormaActualizacion(const FormaActualizacion&) = delete;
    FormaActualizacion& operator=(const FormaActualizacion&) = delete;
    TFrmGnUpdate* operator->() const { return FrmGnUpdate; }
};

Variant FechaServidor(SDCOMConnection& conexion) {
    return conexion.AppServer().Call("BuscarFechaServidor", {});
}

// A refusal box of the group operations.
void Rechazar(const std::string& texto, const std::string& titulo) {
    Application()->MessageBox(texto, titulo, MB_OK | MB_ICONEXCLAMATION);
}

bool ConfirmarActualizacion(const std::string& titulo) {
    return Application()->MessageBox("Realmente Desea Actualizar Toda La Selección?", titulo,
                                     MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// Has the server run a group statement and write its log row of operation
// `operacionLog` with it; `segundo` is the request's second element. An
// answer 1 raises `aviso`, CR and the server's text, which is also left in
// `errorServidor`.
void EjecutarSentenciaGrupo(SDCOMConnection& conexion, const std::string& sentencia, const Variant& segundo,
                            const std::string& operacionLog, const std::string& aviso, std::string& errorServidor) {
    Variant parametros = VarArrayOf({sentencia, segundo});
    Variant datos = operacionLog;
    Variant error = std::string();
    if (conexion.AppServer().Call("EjecutarSQL", {&parametros, &datos, &error}).AsInteger() != 1) return;
    errorServidor = VarToStr(error);
    throw Exception(aviso + "\r" + errorServidor);
}

// The entries of the changes text: every piece before a comma, and what follows the last comma.
void SepararCambios(const std::string& cambios, TStringList& entradas) {
    std::size_t inicio = 0;
    for (std::size_t coma = cambios.find(','); coma != std::string::npos; coma = cambios.find(',', inicio)) {
        entradas.Add(cambios.substr(inicio, coma - inicio));
        inicio = coma + 1;
    }
    entradas.Add(cambios.substr(inicio));
}

// Gives every row of the dataset the entries' values, in list order, each
// assigned as text to the field its name part names; each row is posted.
void ActualizarFilas(TDataSet& grilla, const TStringList& entradas) {
    grilla.First();
    while (!grilla.Eof()) {
        grilla.Edit();
        for (const std::string& entrada : entradas) {
            const std::string campo = Trim(Copy(entrada, 1, Pos("=", entrada) - 1));
            grilla.FieldByName(campo)->SetAsString(entradas.Values(campo));
        }
        grilla.Post();
        grilla.Next();
    }
}

// Removes every "alias." outside quoted literals, letter case ignored.
std::string QuitarAlias(const std::string& condicion, const std::string& alias) {
    const std::string prefijo = UpperCase(alias) + ".";
    std::string resultado;
    bool enLiteral = false;
    for (std::size_t i = 0; i < condicion.size();) {
        if (condicion[i] == '\'') enLiteral = !enLiteral;
        if (!enLiteral && UpperCase(condicion.substr(i, prefijo.size())) == prefijo) {
            i += prefijo.size();
            continue;
        }
        resultado += condicion[i++];
    }
    return resultado;
}

}  // namespace

void TfrmMaestroSinEmpresa::GenerarEstructuraActualizacion() {
    FormaActualizacion forma(this);
    forma->PLsGn_GenerarEstructura(dtsFrm->DataSet(), *Lista, DBQbe1->SQLUpperCase());
}

void TfrmMaestroSinEmpresa::LogRegistro1Click(TObject* /*Sender*/) {
    if (gStPermBorrar == "N") {
        MessageDlg(kSinPermisoBorrado, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, 0);
        return;
    }
    if (MessageDlg("Realmente Desea Borrar Toda La Selección ?", TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK}, 0) != mrOk)
        return;
    TDataSet* grilla = dtsFrm->DataSet();
    grilla->First();
    while (!grilla->Eof()) grilla->Delete();
}

void TfrmMaestroSinEmpresa::LogGeneral1Click(TObject* /*Sender*/) {
    if (gStPermBorrar == "N") {
        Rechazar(kSinPermisoBorrado, TituloForma());
        return;
    }
    TStringList sentencia;
    GenerarSqlBorrado(sentencia);
    if (Application()->MessageBox("Realmente Desea Borrar Toda La Selección?", TituloForma(),
                                  MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    std::string errorServidor;
    EjecutarSentenciaGrupo(*DCOMCnction, sentencia.Text(), VarArrayCreate(0, -1), "D",
                           "Error al borrar los Registros seleccionados: ", errorServidor);
    dtsFrm->DataSet()->Close();
}

void TfrmMaestroSinEmpresa::LogRegistro2Click(TObject* /*Sender*/) {
    auto* grilla = dynamic_cast<SClientDataSet*>(dtsFrm->DataSet());
    if (!grilla) throw EInvalidCast("Invalid class typecast");
    if (gStPermModificar == "N" || !EsConsultaDeUnaTabla()) {
        Rechazar(kSinPermisoActualizacion, TituloForma());
        return;
    }
    FormaActualizacion forma(this);
    std::string cambios;
    if (!forma->FboGn_EstructurarCambios(*Lista, cambios, AuditColumns::Hidden)) return;
    if (!ConfirmarActualizacion(TituloForma())) return;
    if (cambios.empty()) return;
    TStringList entradas;
    SepararCambios(cambios, entradas);
    Application()->ProcessMessages();
    grilla->DisableControls();
    try {
        ActualizarFilas(*grilla, entradas);
    } catch (...) {
        grilla->EnableControls();
        throw;
    }
    grilla->EnableControls();
    grilla->Close();
}

void TfrmMaestroSinEmpresa::LogGeneral2Click(TObject* /*Sender*/) {
    if (gStPermModificar == "N") {
        Rechazar(kSinPermisoActualizacion, TituloForma());
        return;
    }
    FormaActualizacion forma(this);
    std::string sentencia;
    if (!forma->FboGn_EstructurarUpdate(*Lista, nullptr, dtsFrm->DataSet(), sentencia, gStCodUsua,
                                        AuditColumns::Hidden))
        return;
    if (!ConfirmarActualizacion(TituloForma())) return;
    std::string errorServidor;
    try {
        const Variant fecha = FechaServidor(*DCOMCnction);
        EjecutarSentenciaGrupo(*DCOMCnction, Trim(sentencia), fecha, "E",
                               "Error al actualizar los Registros seleccionados: ", errorServidor);
    } catch (const Exception& error) {
        throw Exception("No fue posible actualizar la selección: \r" + errorServidor + "\r" + error.Message);
    }
    dtsFrm->DataSet()->Close();
}

void TfrmMaestroSinEmpresa::GenerarSqlBorrado(TStringList& pStSql) {
    pStSql.Add(" DELETE ");
    const auto* grilla = dynamic_cast<const SClientDataSet*>(dtsFrm->DataSet());
    if (!grilla) return;
    // The server would bind the statement's parameters to nothing and delete
    // no row while reporting success.
    if (grilla->Params().Count() > 0)
        throw Exception("El borrado en grupo no admite una consulta con parámetros.");
    const std::string& sentencia = grilla->CommandText();
    const std::string mayusculas = UpperCase(sentencia);
    const int posWhere = Pos("WHERE", mayusculas);
    const int posFrom = Pos("FROM", mayusculas);
    std::string tablas = Trim(Copy(mayusculas, posFrom + 4, posWhere - posFrom - 4));
    if (Pos(",", tablas) > 0 || Pos("JOIN", mayusculas) > 0)
        throw Exception("La consulta principal debe ser de una única tabla.");
    std::string condicion = Trim(Copy(sentencia, posWhere, static_cast<int>(sentencia.size())));
    if (const int blanco = Pos(" ", tablas)) {
        condicion = QuitarAlias(condicion, Trim(Copy(tablas, blanco, static_cast<int>(tablas.size()))));
        // The module's tables have names of eight characters.
        tablas = Copy(tablas, 1, 8);
    }
    pStSql.Add(tablas + " " + condicion);
}

bool TfrmMaestroSinEmpresa::EsConsultaDeUnaTabla() {
    auto* grilla = dynamic_cast<SClientDataSet*>(dtsFrm->DataSet());
    if (!grilla) throw EInvalidCast("Invalid class typecast");
    const std::string mayusculas = UpperCase(grilla->CommandText());
    const int posWhere = Pos("WHERE", mayusculas);
    const int posFrom = Pos("FROM", mayusculas);
    return Pos(",", Copy(mayusculas, posFrom, posWhere - posFrom)) == 0;
}
