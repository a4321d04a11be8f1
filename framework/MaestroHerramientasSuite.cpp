// The tools menu built at start-up and the tools beside the editing of
// rows: mail and the report manager through sibling libraries, the about
// box, the calculator, the module's help file and the sum of a column.
#include "framework/CursorPorDefecto.h"
#include "framework/FormaDeUnaLlamada.h"
#include "framework/LibreriaHermana.h"
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/gnforms/TFrmGnAcerc.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/WideStrings.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Menus.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Machine.h"
#include "platform/win/Paths.h"
#include "siblings/ToolLibrariesAbi.h"

namespace {

using T = TfrmMaestroSinEmpresa;
using Manejador = void (T::*)(TObject*);

constexpr LibreriaHermana kLibCorreo{"VOpCorreo.dll",
                                     "No se ha sido posible cargar la librería de Correos: VOpCorreo.dll."};
constexpr LibreriaHermana kLibReportes{"VOpManRepo.dll",
                                       "No se ha sido posible cargar la librería de Reportes: VOpManRepo.dll."};

constexpr const char* kArchivoAyudas = "c:\\Vorlix\\Version\\help.ini";
constexpr int kHelpContext = 1;  // the help command that shows a topic by its context number
constexpr int kMostrarNormal = 1;
constexpr unsigned kUltimoErrorWinExec = 31;  // WinExec's results up to 31 say why nothing started

// One item that the start-up adds to a menu.
struct ItemHerramienta {
    TMenuItem* menu;
    const char* caption;
    const char* bitmap;  // null: none
    Manejador manejador;  // null: none
    TShortCut atajo;
    // A copy of the state taken while the table is built. An item does not follow its button
    // afterwards, so rights that disable buttons must be applied before the menu is created.
    bool habilitado;
};

// The form is passed as owner, which in the VCL frees the item, so nothing here deletes it. Add
// appends at the end, so the order of the table is the order of the menu.
void AgregarItem(T& forma, const ItemHerramienta& fila) {
    auto* item = new TMenuItem(&forma);
    item->SetCaption(fila.caption);
    if (fila.bitmap) item->Bitmap().LoadFromResourceName(fila.bitmap);
    if (fila.manejador) {
        // Copied out of the row because the handler outlives the table, which is local to
        // CrearMenuHerramientas. The form is captured by reference, which holds as long as the
        // form owns the item.
        const Manejador manejador = fila.manejador;
        item->SetOnClick([&forma, manejador](TObject* sender) { (forma.*manejador)(sender); });
    }
    item->SetShortCut(fila.atajo);
    item->SetEnabled(fila.habilitado);
    fila.menu->Add(item);
}

bool Habilitado(const T& forma, const char* boton) {
    return FindComponentAs<TSpeedButton>(forma, boton)->Enabled();
}

// Empty text when the source has no dataset or its dataset is not a client dataset, since the cast
// gives null in both cases.
std::string SentenciaGrilla(const TDataSource& fuente) {
    const auto* cliente = dynamic_cast<const TClientDataSet*>(fuente.DataSet());
    return cliente ? cliente->CommandText() : std::string();
}

// The field a control shows: a data-aware edit's field, a grid's selected
// field; null for any other control.
TField* CampoDelControl(TWinControl* control) {
    if (auto* edit = dynamic_cast<TDBEdit*>(control)) return edit->Field();
    if (auto* grilla = dynamic_cast<TDBGrid*>(control)) return grilla->SelectedField();
    return nullptr;
}

// Any other type, including other numeric ones, makes SumatoriaColumnaClick raise its message
// instead of summing.
bool EsNumeroSumable(TFieldType tipo) {
    return tipo == TFieldType::ftSmallint || tipo == TFieldType::ftInteger || tipo == TFieldType::ftFloat;
}

// The statement from its first "from" (lower case), else its first "FROM", else whole.
std::string ColaDesdeFrom(const std::string& sentencia) {
    // Pos counts from 1 and gives 0 when nothing is found, hence the step back by one for substr:
    // in "select a from t" it gives 10, and substr(9) yields "from t".
    int desde = Pos("from", sentencia);
    if (desde == 0) desde = Pos("FROM", sentencia);
    return desde == 0 ? sentencia : sentencia.substr(static_cast<std::size_t>(desde - 1));
}

// The message box is modal, so the cursor is reset only after the user has closed it.
void MensajeAyuda(const std::string& texto, const std::string& titulo) {
    Application()->MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
    Screen()->SetCursor(crDefault);
}

}  // namespace

void TfrmMaestroSinEmpresa::CrearMenuHerramientas() {
    // The calculator item of the form's design. Its shortcut passes to the new entry built below,
    // which runs the same handler, and the old item is then hidden.
    TMenuItem* calculadora = FindComponentAs<TMenuItem>(*this, "zzz1");
    // The chart button's state governs both the reports entry and the charts entry.
    const bool graficas = Habilitado(*this, "SpdBttnGraph");
    const ItemHerramienta items[] = {
        {Exportar1, "&Exportar a Excel", "excel", &T::SpBExcelClick, scNone, Habilitado(*this, "SpExportaExcel")},
        {Exportar1, "Exportar a MS Acces&s", "TVAccessExport", &T::spAccessExportClick, scNone,
         Habilitado(*this, "spAccessExport")},
        {Correo1, "&Correo", "correo", &T::Correo2Click, scNone, true},
        {Correo1, "-", nullptr, nullptr, scNone, true},
        // The next three hold the submenus of the saved reports, charts and merges.
        {Correo1, "&Reportes", "reportes", nullptr, scNone, graficas},
        {Correo1, "&Gráficas", "graficas", nullptr, scNone, graficas},
        {Correo1, "Combinación con &Word", "word", nullptr, scNone, true},
        {Correo1, "-", nullptr, nullptr, scNone, true},
        {Correo1, "&Sumatoria Columna", "sumatoria", &T::SumatoriaColumnaClick, scNone, true},
        {Correo1, "Calculadora", "calculadora", &T::zzz1Click, calculadora->ShortCut(), true},
    };
    // Order matters in Correo1: CargarSubmenu finds its entries by index 2, 3 and 4, counted from
    // the mail item at 0 and the separator at 1. An item inserted before them must be matched in
    // the positions of TipoDefinicion.
    for (const ItemHerramienta& fila : items) AgregarItem(*this, fila);
    calculadora->SetVisible(false);
    FindComponentAs<TMenuItem>(*this, "N4")->SetVisible(false);
}

void TfrmMaestroSinEmpresa::SpdBttnCorreoClick(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto generarCorreo = EntradaLibreria<FGenerarCorreoFn>(gHVOpCorreo, kLibCorreo, "FGenerarCorreo");
    if (!generarCorreo) return;
    // The wide texts are named locals so that the buffers behind get() stay alive until the
    // library call returns.
    const WideString programa(gStNomProg), usuario(gStCodUsua), clave(gStClaUsua),
        sentencia(SentenciaGrilla(*dtsFrm));
    // The link is null when the grid's dataset is not an SClientDataSet.
    generarCorreo(Application()->Handle(), EnlaceDatasetGrilla(), programa.get(), usuario.get(), clave.get(),
                  sentencia.get());
}

void TfrmMaestroSinEmpresa::Correo2Click(TObject* /*Sender*/) {
    // Goes through the button, so the menu item runs whatever handler the button carries.
    FindComponentAs<TSpeedButton>(*this, "SpdBttnCorreo")->Click();
}

void TfrmMaestroSinEmpresa::GenerarReportes1Click(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    auto mostrarPantalla = EntradaLibreria<MostrarPantallaFn>(gHVOpManRepo, kLibReportes, "MostrarPantalla");
    if (mostrarPantalla) mostrarPantalla();
}

void TfrmMaestroSinEmpresa::ImgVorliXClick(TObject* /*Sender*/) {
    CursorPorDefecto cursor;
    FormaDeUnaLlamada<TFrmGnAcerc> forma(FrmGnAcerc, this);
    const WideString titulo(TituloForma()), programa(gStNomProg), acerca2(gStAcerca2), acerca1(gStAcerca1),
        fecha(gStSvrDate), version(gStSvrVersion);
    // The texts are set before ShowModal, which returns only when the box is closed.
    forma->PGn_Acercade(titulo.get(), programa.get(), acerca2.get(), acerca1.get(), fecha.get(), version.get());
    forma->ShowModal();
}

void TfrmMaestroSinEmpresa::AcercadeVorliX1Click(TObject* /*Sender*/) {
    // Runs the image's current handler with the image as sender, and does nothing when none is
    // bound.
    if (const TNotifyEvent& click = ImgVorlix->OnClick()) click(ImgVorlix);
}

void TfrmMaestroSinEmpresa::zzz1Click(TObject* /*Sender*/) {
    if (WinExec("Calc.exe", kMostrarNormal) <= kUltimoErrorWinExec)
        MensajeAyuda("No se encontró una calculadora instalada en este equipo.", TituloForma());
}

void TfrmMaestroSinEmpresa::Ayuda1Click(TObject* /*Sender*/) {
    // Two characters from the second one, in upper case: a program named "XabDemo" gives "AB".
    // This is the key looked up in the AYUDAS section.
    const std::string modulo = UpperCase(Copy(gStNomProg, 2, 2));
    // Checked first because reading a missing ini file just yields the default, and the user would
    // get the message about a missing entry instead.
    if (!FileExists(kArchivoAyudas)) {
        MensajeAyuda(std::string("Archivo ") + kArchivoAyudas + "\rNo Existe en el Disco Duro!!", TituloForma());
        return;
    }
    // A missing section, a missing key and an empty value all give the empty default, so one
    // message covers the three.
    const std::string archivo = TIniFile(kArchivoAyudas).ReadString("AYUDAS", modulo, "");
    if (archivo.empty()) {
        MensajeAyuda(std::string("No Existe Seccion en Archivo ") + kArchivoAyudas + "\rPara Modulo " + modulo, TituloForma());
        return;
    }
    // The help file has to be set before the command, which opens its topic from that file.
    Application()->SetHelpFile(archivo);
    const TForm* principal = Application()->MainForm();
    Application()->HelpCommand(kHelpContext, principal ? principal->HelpContext() : 0);
}

void TfrmMaestroSinEmpresa::SumatoriaColumnaClick(TObject* /*Sender*/) {
    TDataSet* grilla = dtsFrm->DataSet();
    // The order of the tests matters: a missing or closed dataset must be ruled out before IsEmpty
    // is asked.
    if (!grilla || !grilla->Active() || grilla->IsEmpty()) return;
    // The column is chosen by focus, either a data-aware edit or the grid's selected cell. With
    // focus elsewhere the tool ends silently.
    TField* campo = CampoDelControl(ActiveControl());
    if (!campo) return;
    if (!EsNumeroSumable(campo->DataType())) throw Exception("Funcionalidad No Aplica Para Este Tipo de Dato!!!");
    // Calculated and lookup fields have no column of their own in the statement, so the server
    // could not sum them.
    if (campo->FieldKind() != TFieldKind::fkData) return;
    // CdsTemporal is shared with the loading of the submenus, so it may still be open with another
    // statement and is closed before the text changes.
    CdsTemporal->Close();
    CdsTemporal->SetCommandText("");
    // Replaces the select list and keeps the rest: "select a, b from t where c = 1" with field B
    // becomes " SELECT sum(B)from t where c = 1". The where clause stays, so the sum covers the
    // rows the statement selects, not only those on screen.
    CdsTemporal->SetCommandText(" SELECT sum(" + campo->FieldName() + ")" + ColaDesdeFrom(SentenciaGrilla(*dtsFrm)));
    CdsTemporal->Open();
    const Variant& suma = CdsTemporal->Fields(0)->Value();
    // SQL's sum is null when no row has a value, and then nothing is shown. A sum of 1234567.5
    // appears as 1,234,567.5 with comma and point as separators.
    if (!suma.IsNull()) ShowMessage(campo->DisplayLabel() + " : " + FormatFloat("#,###.##", suma.AsDouble()));
}
