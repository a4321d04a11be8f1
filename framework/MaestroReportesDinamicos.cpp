// The program's saved dynamic reports, charts and word-processor merges:
// the tools menu's three submenus that list them, and the handlers that
// hand them to the sibling libraries keeping them.
#include <memory>

#include "framework/CursorPorDefecto.h"
#include "framework/LibreriaHermana.h"
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/WideStrings.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVNotas.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"
#include "siblings/DynamicOutputsAbi.h"

namespace {

using T = TfrmMaestroSinEmpresa;
using Manejador = void (T::*)(TObject*);

// One kind of saved definition: where its submenu hangs, how its rows are
// read and which handlers its items run.
struct TipoDefinicion {
    // Index from 0 of the entry within Correo1. It must agree with the order in which
    // CrearMenuHerramientas adds the items: mail 0, separator 1, reports 2, charts 3, merges 4.
    int posicion;
    const char* sentencia;
    // Receives the program's name, so a submenu lists only the definitions saved for this program.
    const char* parametro;
    // This number opens the item's caption and is read back from there when the item is clicked;
    // it is kept nowhere else in the menu.
    const char* columnaNumero;
    const char* columnaNombre;
    // Upper-case letter that, with Alt, runs the insert item.
    char letraAtajo;
    Manejador insertar;
    Manejador eliminar;
    Manejador editar;
    // Shared by all the saved definitions of the kind; the sender's caption tells which one was
    // chosen.
    Manejador abrir;
};

const TipoDefinicion kReportes{2, " SELECT * FROM GN_DREPO  WHERE FOR_DREP = :P_FOR_DREP ", "P_FOR_DREP", "RMT_DREP",
                               "NOM_DREP", 'R', &T::SpdBttnReportesClick, &T::EliminarReportesDinamicos1Click,
                               &T::EditarReporteDinamicos1Click, &T::ClickReporteDinamico};
// The charts' delete handler is Eliminar2Click, whose name does not mention charts.
const TipoDefinicion kGraficas{3, " SELECT * FROM GN_DGRAF  WHERE FOR_DGRA = :P_FOR_DGRA ", "P_FOR_DGRA", "RMT_DGRA",
                               "NOM_DGRA", 'G', &T::SpdBttnGraphClick, &T::Eliminar2Click,
                               &T::EditarGraficaDinamicaClick, &T::ClickGraficaDinamica};
// The insert handler of the merges is SpBAyudaClick, which calls CrearCombinacionWord and has
// nothing to do with help.
const TipoDefinicion kCombinaciones{4, " SELECT * FROM GN_CWORD  WHERE FOR_CWOR = :P_FOR_CWOR ", "P_FOR_CWOR",
                                    "RMT_CWOR", "NOM_CWOR", 'W', &T::SpBAyudaClick,
                                    &T::EliminarCombinacionWord1Click, &T::EditarCombinacionWord1Click,
                                    &T::ClickCombinacionWord};

// Not the library of the same constant name beside the tools menu: each constant is local to its
// own source file and names a different DLL.
constexpr LibreriaHermana kLibReportes{
    "VOpDReport.dll", "No se ha sido posible cargar la librería de reportes dinámicos: VOpDReport.dll."};
constexpr LibreriaHermana kLibGraficas{"VOprGrafica.dll",
                                "No se ha sido posible cargar la librería Gráficos: VOprGrafica.dll."};
constexpr LibreriaHermana kLibCombinaciones{
    "VOpGnFunci.dll", "No se ha sido posible cargar la librería Combinación con Word: VOpGnFunci.dll."};

// Appends one item owned by the form. A null handler leaves the item without an action, as the
// separator needs.
TMenuItem* AgregarItem(T& forma, TMenuItem& entrada, const std::string& caption, Manejador manejador,
                       TShortCut atajo = scNone) {
    auto* item = new TMenuItem(&forma);
    item->SetCaption(caption);
    item->SetShortCut(atajo);
    if (manejador) item->SetOnClick([&forma, manejador](TObject* sender) { (forma.*manejador)(sender); });
    entrada.Add(item);
    return item;
}

// Rebuilds one submenu from nothing: three fixed items, then a separator and one item per saved
// definition. It can run again after each change, but needs the Correo1 entries to exist already.
void CargarSubmenu(T& forma, const TipoDefinicion& tipo) {
    TMenuItem& entrada = *forma.Correo1->Items(tipo.posicion);
    // Without this a second load would repeat every item.
    entrada.Clear();
    // The virtual-key code of a letter equals its upper-case character code, so 'R' can be passed
    // as it is: 82 with ssAlt gives Alt+R.
    AgregarItem(forma, entrada, "&Insertar", tipo.insertar, ShortCut(static_cast<std::uint16_t>(tipo.letraAtajo), ssAlt));
    AgregarItem(forma, entrada, "&Eliminar", tipo.eliminar);
    AgregarItem(forma, entrada, "E&ditar", tipo.editar);

    TClientDataSet& temporal = *forma.CdsTemporal;
    // The dataset is shared with the column sum, so whatever was open in it is closed before the
    // statement changes.
    temporal.Close();
    temporal.SetCommandText("");
    temporal.SetCommandText(tipo.sentencia);
    temporal.Params().ParamByName(tipo.parametro).SetAsString(gStNomProg);
    temporal.Open();
    // With no saved definitions the submenu ends at the edit item, with no separator hanging below
    // it.
    if (temporal.RecordCount() > 0) {
        AgregarItem(forma, entrada, "-", nullptr);
        for (temporal.First(); !temporal.Eof(); temporal.Next()) {
            // Number 12 named Ventas gives "&12 Ventas". NumeroOpcionMenu relies on this form: the
            // number first, then a space. Changing the caption means changing that parser too.
            AgregarItem(forma, entrada,
                        "&" + temporal.FieldByName(tipo.columnaNumero)->AsString() + " " +
                            temporal.FieldByName(tipo.columnaNombre)->AsString(),
                        tipo.abrir);
        }
    }
    Screen()->SetCursor(crDefault);
}

// A null dataset also gives the empty text, since casting a null pointer yields null.
std::string Sentencia(const TDataSet* dataSet) {
    const auto* cliente = dynamic_cast<const TClientDataSet*>(dataSet);
    return cliente ? cliente->CommandText() : std::string();
}

// The low 16 bits of the application's tag, passed to the report and merge libraries: a tag of
// 0x10003 gives 3.
std::uint16_t Compania() {
    return static_cast<std::uint16_t>(Application()->Tag() & 0xFFFF);
}

// The module's current session texts, converted for one call.
struct TextosSesion {
    WideString programa{gStNomProg};
    WideString usuario{gStCodUsua};
    WideString clave{gStClaUsua};
};

// The form's name and title as the notes button holds them.
struct TextosForma {
    // Converted copies, which must likewise live until the library call returns.
    explicit TextosForma(const TVNotas& notas) : nombre(notas.Forma()), titulo(notas.TituloForma()) {}
    WideString nombre;
    WideString titulo;
};

// A sender that is not a menu item gives an empty caption, on which StrToInt raises. The number
// must fit in 16 signed bits, the width the libraries are given.
std::int16_t NumeroDelItem(const T& forma, TObject* Sender) {
    const auto* item = dynamic_cast<const TMenuItem*>(Sender);
    return static_cast<std::int16_t>(forma.NumeroOpcionMenu(item ? item->Caption() : std::string()));
}

}  // namespace

// Null when the grid has no dataset or one that is not an SClientDataSet. The chart, merge and
// mail calls pass the result on unchecked.
TDCOMConnection* TfrmMaestroSinEmpresa::EnlaceDatasetGrilla() const {
    const auto* grilla = dynamic_cast<const SClientDataSet*>(dtsFrm->DataSet());
    return grilla ? grilla->RemoteServer() : nullptr;
}

// Loads the three submenus on the first click only, so the queries are not run until then. The
// flag falls after the last load: if one of them raises, the next click loads them all again.
void TfrmMaestroSinEmpresa::DBQbe1Click(TObject* /*Sender*/) {
    if (!Bandera) return;
    CargarReportesDinamicos();
    CargarGraficasDinamicas();
    CargarCombinacionesWord();
    Bandera = false;
}

// Besides the first load, the handlers below call these again after a library may have changed the
// saved definitions.
void TfrmMaestroSinEmpresa::CargarReportesDinamicos() { CargarSubmenu(*this, kReportes); }
void TfrmMaestroSinEmpresa::CargarGraficasDinamicas() { CargarSubmenu(*this, kGraficas); }
void TfrmMaestroSinEmpresa::CargarCombinacionesWord() { CargarSubmenu(*this, kCombinaciones); }

// Reverses the caption made by CargarSubmenu. For "&12 Ventas" the space is at 4, the head trims
// to "&12", the ampersand at 1 is cut out and 12 results.
int TfrmMaestroSinEmpresa::NumeroOpcionMenu(const std::string& caption) const {
    const int blanco = Pos(" ", caption);
    // Without a space Pos gives 0, the head is empty and StrToInt raises.
    std::string cabeza = Trim(Copy(caption, 1, blanco));
    // The ampersand is removed wherever it stands, joining the text on both sides: "1&2" also
    // gives 12.
    if (const int ampersand = Pos("&", cabeza); ampersand > 0) {
        cabeza = Trim(Copy(cabeza, 1, ampersand - 1)) +
                 Trim(Copy(cabeza, ampersand + 1, static_cast<int>(cabeza.size())));
    }
    return StrToInt(cabeza);
}

// Dynamic reports: the library gets the form's connection and the whole user context.

void TfrmMaestroSinEmpresa::SpdBttnReportesClick(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    // The four report handlers share the handle gHVOpDReport. A null entry ends the handler before
    // anything is converted or called.
    auto crear = EntradaLibreria<CrearReporteDinamicoFn>(gHVOpDReport, kLibReportes, "CrearReporteDinamico");
    if (!crear) return;
    const WideString sentencia(Sentencia(DatasetMaestro()));
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    // The library reports through this flag whether the saved reports changed. Starting at false,
    // it avoids a needless query when the library leaves it alone.
    bool cambio = false;
    // The report library works with the form's own connection, while the chart and merge libraries
    // get the link of the grid's dataset.
    crear(DCOMCnction, Compania(), sesion.programa.get(), sesion.usuario.get(), sesion.clave.get(),
          formulario.nombre.get(), formulario.titulo.get(), gBoTipoA, DatasetMaestro(), sentencia.get(), &cambio);
    if (cambio) CargarReportesDinamicos();
}

void TfrmMaestroSinEmpresa::EliminarReportesDinamicos1Click(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto eliminar =
        EntradaLibreria<EliminarReporteDinamicoFn>(gHVOpDReport, kLibReportes, "EliminarReporteDinamico");
    if (!eliminar) return;
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    bool cambio = false;
    eliminar(DCOMCnction, Compania(), sesion.programa.get(), sesion.usuario.get(), sesion.clave.get(),
             formulario.nombre.get(), formulario.titulo.get(), &cambio);
    if (cambio) CargarReportesDinamicos();
}

void TfrmMaestroSinEmpresa::EditarReporteDinamicos1Click(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto editar = EntradaLibreria<EditarReporteDinamicoFn>(gHVOpDReport, kLibReportes, "EditarReporteDinamico");
    if (!editar) return;
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    editar(DCOMCnction, Compania(), sesion.programa.get(), sesion.usuario.get(), sesion.clave.get(),
           formulario.nombre.get(), formulario.titulo.get());
    // The edit entry has no change flag, so the submenu is reloaded after every return.
    CargarReportesDinamicos();
}

void TfrmMaestroSinEmpresa::ClickReporteDinamico(TObject* Sender) {
    CursorPorDefecto cursor;
    auto abrir = EntradaLibreria<AbrirReporteDinamicoFn>(gHVOpDReport, kLibReportes, "AbrirReporteDinamico");
    if (!abrir) return;
    // Read before the call, so a caption without a number raises here and the library is not
    // entered.
    const std::int16_t numero = NumeroDelItem(*this, Sender);
    // The report opens on the grid's dataset and its statement, whereas creating one uses the
    // master dataset.
    TDataSet* grilla = dtsFrm->DataSet();
    const WideString sentencia(Sentencia(grilla));
    const TextosSesion sesion;
    // Here the title comes from the form itself, not from the notes button as in the other report
    // calls.
    const WideString titulo(TituloForma());
    abrir(DCOMCnction, Compania(), sesion.programa.get(), sesion.usuario.get(), sesion.clave.get(), titulo.get(),
          numero, grilla, sentencia.get());
}

// Charts: the library gets the window, the grid's link and the program.

void TfrmMaestroSinEmpresa::SpdBttnGraphClick(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto generar = EntradaLibreria<FGenerarGraficaFn>(gHVOprGrafica, kLibGraficas, "FGenerarGrafica");
    if (!generar) return;
    const TextosSesion sesion;
    // The chart library receives the program and the user, but neither the password nor the
    // company.
    generar(Application()->Handle(), EnlaceDatasetGrilla(), dtsFrm->DataSet(), sesion.programa.get(),
            sesion.usuario.get());
    // None of the chart entries returns a change flag, so creating, deleting and editing each
    // reload the submenu.
    CargarGraficasDinamicas();
}

void TfrmMaestroSinEmpresa::Eliminar2Click(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto eliminar =
        EntradaLibreria<FEliminarGraficaDinamicaFn>(gHVOprGrafica, kLibGraficas, "FEliminarGraficaDinamica");
    if (!eliminar) return;
    const WideString programa(gStNomProg);
    eliminar(Application()->Handle(), EnlaceDatasetGrilla(), programa.get());
    CargarGraficasDinamicas();
}

void TfrmMaestroSinEmpresa::EditarGraficaDinamicaClick(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto editar = EntradaLibreria<FEditarGraficaDinamicaFn>(gHVOprGrafica, kLibGraficas, "FEditarGraficaDinamica");
    if (!editar) return;
    const WideString programa(gStNomProg);
    editar(Application()->Handle(), EnlaceDatasetGrilla(), programa.get());
    CargarGraficasDinamicas();
}

void TfrmMaestroSinEmpresa::ClickGraficaDinamica(TObject* Sender) {
    CursorPorDefecto cursor;
    auto abrir = EntradaLibreria<FAbrirGraficaDinamicaFn>(gHVOprGrafica, kLibGraficas, "FAbrirGraficaDinamica");
    if (!abrir) return;
    // The chart's number, taken from the clicked caption.
    const std::int16_t numero = NumeroDelItem(*this, Sender);
    const WideString programa(gStNomProg);
    abrir(Application()->Handle(), EnlaceDatasetGrilla(), numero, programa.get(), dtsFrm->DataSet());
}

// Word-processor merges: the library gets the window, the grid's link, the
// whole user context and a list made for the call.

void TfrmMaestroSinEmpresa::SpBAyudaClick(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto crear = EntradaLibreria<CrearCombinacionWordFn>(gHVOpGnFunci, kLibCombinaciones, "CrearCombinacionWord");
    if (!crear) return;
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    bool cambio = false;
    {
        // The block ends the list's life before the submenu is reloaded. The library gets a plain
        // pointer, while ownership stays here.
        const auto lista = std::make_unique<TStringList>();
        crear(Application()->Handle(), EnlaceDatasetGrilla(), Compania(), sesion.programa.get(),
              sesion.usuario.get(), sesion.clave.get(), formulario.nombre.get(), formulario.titulo.get(),
              lista.get(), gBoTipoA, dtsFrm->DataSet(), &cambio);
    }
    if (cambio) CargarCombinacionesWord();
}

void TfrmMaestroSinEmpresa::EliminarCombinacionWord1Click(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto eliminar =
        EntradaLibreria<EliminarCombinacionWordFn>(gHVOpGnFunci, kLibCombinaciones, "EliminarCombinacionWord");
    if (!eliminar) return;
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    bool cambio = false;
    {
        // Same order as when creating: the list is gone before any reload.
        const auto lista = std::make_unique<TStringList>();
        eliminar(Application()->Handle(), EnlaceDatasetGrilla(), Compania(), sesion.programa.get(),
                 sesion.usuario.get(), sesion.clave.get(), formulario.nombre.get(), formulario.titulo.get(),
                 lista.get(), &cambio);
    }
    if (cambio) CargarCombinacionesWord();
}

void TfrmMaestroSinEmpresa::EditarCombinacionWord1Click(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto editar =
        EntradaLibreria<EditarCombinacionWordFn>(gHVOpGnFunci, kLibCombinaciones, "EditarCombinacionWord");
    if (!editar) return;
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    // Declared outside the try so that both the failing and the normal path can release it before
    // reloading.
    auto lista = std::make_unique<TStringList>();
    try {
        editar(Application()->Handle(), EnlaceDatasetGrilla(), Compania(), sesion.programa.get(),
               sesion.usuario.get(), sesion.clave.get(), formulario.nombre.get(), formulario.titulo.get(),
               lista.get());
    } catch (...) {
        // The submenu is rebuilt also when the library failed; its error goes on afterwards.
        lista.reset();
        // Should this reload raise as well, its exception leaves the handler in place of the
        // library's.
        CargarCombinacionesWord();
        throw;
    }
    // The normal path keeps the same order as the failing one; with no change flag, the reload is
    // unconditional.
    lista.reset();
    CargarCombinacionesWord();
}

void TfrmMaestroSinEmpresa::ClickCombinacionWord(TObject* Sender) {
    CursorPorDefecto cursor;
    auto abrir = EntradaLibreria<AbrirCombinacionWordFn>(gHVOpGnFunci, kLibCombinaciones, "AbrirCombinacionWord");
    if (!abrir) return;
    const std::int16_t numero = NumeroDelItem(*this, Sender);
    const TextosSesion sesion;
    const TextosForma formulario(*NotasVorlix);
    // Made after the number is read and freed when the handler ends, so it stays valid throughout
    // the library call.
    const auto lista = std::make_unique<TStringList>();
    abrir(Application()->Handle(), EnlaceDatasetGrilla(), Compania(), sesion.programa.get(), sesion.usuario.get(),
          sesion.clave.get(), formulario.nombre.get(), numero, lista.get(), dtsFrm->DataSet());
}
