// The user's rights, decided once at start-up from the login's profile
// text: whether the user may use the program, and what the navigators,
// buttons and menus of the screen let the user do.
#include <algorithm>
#include <optional>
#include <typeinfo>

#include "framework/CursorPorDefecto.h"
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ScrollBox.h"

namespace {

using Banderas = std::array<std::string, 9>;

// Places of the flags after the type letter, from 0.
enum Bandera : std::size_t {
    kModificar, kInsertar, kBorrar, kConsultar, kImprimir,
    kActualizarPorRegistro, kActualizarGeneral, kBorrarPorRegistro, kBorrarGeneral
};

constexpr const char* kSinPermiso = "El usuario no tiene permiso para acceder al programa";

// Flags 1 to 5 grant their right unless they say "N"; flags 6 to 9 only when they say "S".
bool Negada(const std::string& bandera) { return bandera == "N"; }
bool Concedida(const std::string& bandera) { return bandera == "S"; }

// The type letter at the load-time place and the nine characters after it;
// a place past the end of the text reads as empty.
struct PerfilLeido {
    std::string letra;
    Banderas banderas;

    bool Completo() const {
        return std::none_of(banderas.begin(), banderas.end(), [](const std::string& b) { return b.empty(); });
    }
};

PerfilLeido LeerPerfil(const std::string& perfil, int posicion) {
    PerfilLeido leido{Copy(perfil, posicion, 1), {}};
    for (std::size_t k = 0; k < leido.banderas.size(); ++k)
        leido.banderas[k] = Copy(perfil, posicion + 1 + static_cast<int>(k), 1);
    return leido;
}

// The flags that the user's type gives; none when the user has no access.
std::optional<Banderas> BanderasDelTipo(const PerfilLeido& leido) {
    if (leido.letra.empty()) return std::nullopt;
    if (leido.letra == "C") return leido.Completo() ? std::optional(leido.banderas) : std::nullopt;
    if (leido.letra == "A") return Banderas{"N", "N", "N", "S", "S", "N", "N", "N", "N"};
    Banderas banderas;
    banderas.fill("N");
    if (leido.letra == "D") {
        banderas = leido.banderas;
        std::fill(banderas.begin(), banderas.begin() + kImprimir + 1, "S");
    }
    return banderas;
}

// The data source that a restriction needs; a control without one raises.
TDataSource& FuenteDe(TDataSource* fuente, const TComponent& control) {
    if (!fuente) throw Exception("The control " + control.Name() + " has no data source");
    return *fuente;
}

TDataSet& DatasetDe(const TDataSource& fuente) {
    if (!fuente.DataSet()) throw Exception("The data source " + fuente.Name() + " has no dataset");
    return *fuente.DataSet();
}

// Hides the buttons that the modify, insert, delete and query flags deny;
// without the right to modify, typing starts no edit, and without any right
// to write the dataset becomes read-only.
void RestringirNavegador(TVNavegador& navegador, TDataSource* fuente, const Variant& permisos) {
    const std::string modificar = permisos[0].AsString();
    const std::string insertar = permisos[1].AsString();
    const std::string borrar = permisos[2].AsString();
    using enum TNavigateBtn;
    if (Negada(permisos[3].AsString())) navegador.HideButtons({nbFirst, nbPrior, nbNext, nbLast});
    if (Negada(modificar)) {
        FuenteDe(fuente, navegador).SetAutoEdit(false);
        navegador.HideButtons({nbEdit});
    }
    if (Negada(insertar)) navegador.HideButtons({nbInsert});
    if (Negada(borrar)) navegador.HideButtons({nbDelete});
    if (Negada(modificar) && Negada(insertar) && Negada(borrar)) {
        navegador.HideButtons({nbPost, nbCancel});
        DatasetDe(FuenteDe(fuente, navegador)).SetReadOnly(true);
    }
}

// The printing, report, chart and spreadsheet-export controls.
void DeshabilitarImpresion(const TComponent& forma) {
    for (const char* boton :
         {"spbReporte", "spbPreview", "SpdBttnGraph", "SpdBttnReportes", "SpExportaExcel", "spAccessExport"})
        FindComponentAs<TControl>(forma, boton)->SetEnabled(false);
    for (const char* item : {"Imprimir3", "Imprimir1"}) FindComponentAs<TMenuItem>(forma, item)->SetEnabled(false);
}

// A group operation's menu and its two items, row by row and by one statement.
struct OperacionEnGrupo {
    const char* menu;
    const char* porRegistro;
    Bandera banderaPorRegistro;
    const char* general;
    Bandera banderaGeneral;
};

constexpr OperacionEnGrupo kOperacionesEnGrupo[] = {
    {"ActualizacionenGrupo1", "LogRegistro2", kActualizarPorRegistro, "LogGeneral2", kActualizarGeneral},
    {"BorradoenGrupo1", "LogRegistro1", kBorrarPorRegistro, "LogGeneral1", kBorrarGeneral},
};

// Each item shows exactly when its flag grants it; a menu shows when one of its items does.
void MostrarOperacionesEnGrupo(const TComponent& forma, const Banderas& banderas) {
    for (const OperacionEnGrupo& operacion : kOperacionesEnGrupo) {
        const bool porRegistro = Concedida(banderas[operacion.banderaPorRegistro]);
        const bool general = Concedida(banderas[operacion.banderaGeneral]);
        FindComponentAs<TMenuItem>(forma, operacion.porRegistro)->SetVisible(porRegistro);
        FindComponentAs<TMenuItem>(forma, operacion.general)->SetVisible(general);
        FindComponentAs<TMenuItem>(forma, operacion.menu)->SetVisible(porRegistro || general);
    }
}

}  // namespace

void TfrmMaestroSinEmpresa::PgnVerificarPermisos() {
    gBoTipoA = false;
    const PerfilLeido leido = LeerPerfil(gStPerfil, gSmPosTipUsua);
    const std::optional<Banderas> banderas = gStCodUsua.empty() ? std::nullopt : BanderasDelTipo(leido);
    if (!banderas) {
        // The start-up runs on to its end; the host's message loop ends afterwards.
        ShowMessage(kSinPermiso);
        Application()->Terminate();
        return;
    }
    gBoTipoA = leido.letra == "A";
    AplicarPermisos(*banderas);
}

void TfrmMaestroSinEmpresa::AplicarPermisos(Banderas banderas) {
    std::string& modificar = banderas[kModificar];
    std::string& imprimir = banderas[kImprimir];
    if (Negada(banderas[kConsultar])) {
        modificar = imprimir = "N";
        DBQbe1->SetEnabled(false);
    }
    const Variant permisos =
        Variant::ArrayOf({modificar, banderas[kInsertar], banderas[kBorrar], banderas[kConsultar]});
    RestringirNavegador(*VNvgdrFrm, dtsFrm, permisos);
    if (Negada(imprimir)) DeshabilitarImpresion(*this);
    AplicarPermisosNavegadores(ScBFrm, permisos);
    MostrarOperacionesEnGrupo(*this, banderas);
    gStPermBorrar = banderas[kBorrar];
    gStPermModificar = modificar;
}

void TfrmMaestroSinEmpresa::AplicarPermisosNavegadores(TWinControl* contenedor, const Variant& permisos) {
    for (int i = 0; i < contenedor->ControlCount(); ++i) {
        TControl* control = contenedor->Controls(i);
        try {
            // A navigator of a derived class keeps its own buttons.
            if (typeid(*control) == typeid(TVNavegador)) {
                auto& navegador = static_cast<TVNavegador&>(*control);
                RestringirNavegador(navegador, navegador.DataSource(), permisos);
            } else if (auto* ventana = dynamic_cast<TWinControl*>(control)) {
                AplicarPermisosNavegadores(ventana, permisos);
            }
        } catch (const Exception&) {
            // A control that cannot be restricted does not stop the others.
        }
    }
}

void TfrmMaestroSinEmpresa::AgregarColumnasAuditoria() {
    CursorPorDefecto cursor;
    if (!gBoTipoA) return;
    TDataSet& datos = DatasetDe(*dtsFrm);
    for (const char* campo : {"act_usua", "act_hora", "act_esta"}) {
        // Found first, so a missing field leaves no blank column behind.
        const std::string nombre = datos.FieldByName(campo)->FieldName();
        DBGFrm->Columns().Add()->SetFieldName(nombre);
    }
}
