// Query by example from the menu and the saved queries of the form: the
// tool button lists them, a chosen one rebuilds the grid's statement from
// the start-up statement and reopens the grid.
#include <algorithm>
#include <vector>

#include "framework/ConsultaGuardada.h"
#include "framework/MaestroSinEmpresa.h"
#include "framework/PartesSentencia.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"

namespace {

constexpr const char* kExtension = ".vqb";
constexpr const char* kPatron = "*.vqb";
constexpr std::size_t kLargoExtension = 4;

// A query's name as a menu caption: a '&' doubled shows as itself instead
// of marking the next letter.
std::string CaptionConsulta(const std::string& nombre) {
    return StringReplace(nombre, "&", "&&", ReplaceFlags::All);
}

// The query's name back from its caption: a lone '&' (a hotkey marker) goes,
// a doubled one is the name's own.
std::string NombreConsulta(const std::string& caption) {
    std::string nombre;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size()) break;
        nombre += caption[i];
    }
    return nombre;
}

// The text without the connective it ends in.
std::string SinConectorFinal(const std::string& texto) {
    const std::string recortado = TrimRight(texto);
    for (const std::string conector : {" AND", " OR"}) {
        const std::size_t largo = recortado.size() - conector.size();
        if (recortado.size() >= conector.size() && SameText(recortado.substr(largo), conector))
            return TrimRight(recortado.substr(0, largo));
    }
    return recortado;
}

// A statement cut at its clauses: what comes before its WHERE (or before its
// GROUP BY or ORDER BY when it has no WHERE), its conditions, its grouping
// (with HAVING) and its order.
struct PartesBase {
    std::string cabeza;
    std::string condiciones;
    std::string agrupacion;
    std::string orden;
};

PartesBase PartirBase(const std::string& base) {
    const std::size_t donde = BuscarPalabra(base, "WHERE");
    const std::size_t desde = donde == std::string::npos ? 0 : donde;
    const std::size_t grupo = BuscarPalabra(base, "GROUP BY", desde);
    const std::size_t orden = BuscarPalabra(base, "ORDER BY", desde);
    const std::size_t cola = std::min(grupo, orden);
    PartesBase partes;
    partes.cabeza = base.substr(0, std::min(donde, cola));
    if (donde != std::string::npos) partes.condiciones = Trim(base.substr(donde + 5, cola - (donde + 5)));
    if (grupo != std::string::npos) partes.agrupacion = Trim(base.substr(grupo, orden < grupo ? 0 : orden - grupo));
    if (orden != std::string::npos) partes.orden = Trim(base.substr(orden));
    return partes;
}

// The condition text without the WHERE that opens it.
std::string SinWhereInicial(const std::string& condicion) {
    const std::string recortada = Trim(condicion);
    return BuscarPalabra(recortada, "WHERE") == 0 ? Trim(recortada.substr(5)) : recortada;
}

std::vector<std::string> PartirEnComas(const std::string& texto) {
    std::vector<std::string> piezas(1);
    for (char c : texto) {
        if (c == ',') piezas.emplace_back();
        else piezas.back() += c;
    }
    return piezas;
}

}  // namespace

void TfrmMaestroSinEmpresa::QBE1Click(TObject* /*Sender*/) {
    DBQbe1->Click();
}

void TfrmMaestroSinEmpresa::TBtnFiltroClick(TObject* /*Sender*/) {
    gStName = DBQbe1->CarpetaConsultas();
    PpFiltro->Items()->Clear();
    for (const std::string& archivo : ListFiles(gStName, kPatron)) {
        auto* item = new TMenuItem(this);
        item->SetCaption(CaptionConsulta(archivo.substr(0, archivo.size() - kLargoExtension)));
        PpFiltro->Items()->Add(item);
    }
}

void TfrmMaestroSinEmpresa::PpFiltroPopup(TObject* /*Sender*/) {
    TMenuItem* items = PpFiltro->Items();
    for (int i = 0; i < items->Count(); ++i)
        items->Items(i)->SetOnClick([this](TObject* sender) { MyPopupHandler(sender); });
}

void TfrmMaestroSinEmpresa::MyPopupHandler(TObject* Sender) {
    auto& item = dynamic_cast<TMenuItem&>(*Sender);
    TDataSet& grilla = *dtsFrm->DataSet();
    grilla.Close();
    const TIniFile archivo(gStName + "\\" + NombreConsulta(item.Caption()) + kExtension);
    const std::string sentencia = ArmarConsultaFiltrada(CondicionesGuardadas(archivo, grilla), OrdenGuardado(archivo));
    if (auto* suite = dynamic_cast<SClientDataSet*>(&grilla)) AsignarSentenciaGrilla(*suite, sentencia);
    AbrirGrilla(grilla);
    DBGFrm->SetFocus();
}

std::string TfrmMaestroSinEmpresa::AliasTablaPrincipal() const {
    const auto* grilla = dynamic_cast<const SClientDataSet*>(dtsFrm->DataSet());
    if (!grilla) return "";
    const std::string sentencia = grilla->CommandText();
    const int desde = Pos("FROM", UpperCase(sentencia));
    if (desde == 0) return "";
    std::string tablas = UpperCase(Trim(Copy(sentencia, desde + 4, static_cast<int>(sentencia.size()))));
    if (const int donde = Pos("WHERE", tablas)) tablas = Trim(Copy(tablas, 1, donde - 1));
    for (const std::string& texto : PartirEnComas(tablas)) {
        // Trimmed, so that a table listed after a comma gives its alias, not its name.
        const std::string pieza = Trim(texto);
        const int blanco = Pos(" ", pieza);
        if (Pos(grilla->SMainTable(), pieza) > 0 && blanco > 0)
            return Trim(Copy(pieza, blanco, static_cast<int>(pieza.size())));
    }
    return "";
}

std::string TfrmMaestroSinEmpresa::ArmarConsultaFiltrada(const std::string& condicion,
                                                         const std::string& orden) const {
    const PartesBase base = PartirBase(gStSqlBase);
    // The base's conditions before its company condition are kept; it and
    // all that follows it give way to the new condition.
    const std::string alias = AliasTablaPrincipal();
    std::string conservadas = base.condiciones;
    const std::size_t empresa = BuscarIgualdad(conservadas, (alias.empty() ? "" : alias + ".") + "COD_EMPR",
                                               IntToStr(Application()->Tag()));
    if (empresa != std::string::npos) conservadas = SinConectorFinal(conservadas.substr(0, empresa));

    const std::string nueva = SinWhereInicial(condicion);
    std::string seleccion;
    if (conservadas.empty()) seleccion = base.cabeza + " " + condicion;
    else if (nueva.empty()) seleccion = base.cabeza + "WHERE " + conservadas;
    else seleccion = base.cabeza + "WHERE (" + conservadas + ") AND " + nueva;
    if (!base.agrupacion.empty()) seleccion += " " + base.agrupacion;
    return seleccion + " " + (Trim(orden).empty() ? base.orden : orden);
}

void TfrmMaestroSinEmpresa::AsignarSentenciaGrilla(SClientDataSet& grilla, const std::string& sentencia) {
    // Emptied first, so that the parameters are listed afresh from the new statement.
    grilla.SetCommandText("");
    grilla.SetCommandText(sentencia);
}

void TfrmMaestroSinEmpresa::AbrirGrilla(TDataSet& grilla) {
    grilla.Open();
    Fire(grilla.AfterScroll(), &grilla);
}
