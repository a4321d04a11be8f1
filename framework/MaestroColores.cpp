// The grid's colours: read from the texts file at start-up, changed from
// the grid's pop-up menu, offered for saving when the screen closes; and
// the server told, at closing, that the user left the program.
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"

namespace {

constexpr const char* kArchivoTextos = "c:\\Vorlix\\Version\\textos.ini";
constexpr const char* kSeccionGrilla = "GRILLA";

// The colour of a key of the section; `actual` when the key is missing or holds no colour text.
TColor ColorLeido(const TStringList& valores, const char* clave, TColor actual) {
    try {
        return StringToColor(valores.Values(clave));
    } catch (const EConvertError&) {
        return actual;
    }
}

// The grid's colour that a colour item chooses: 'F', 'A' or 'B'; 0 for another sender.
char ColorDelItem(const TObject* Sender) {
    const auto* item = dynamic_cast<const TComponent*>(Sender);
    if (!item) return 0;
    if (item->Name() == "ColorFoco1") return 'F';
    if (item->Name() == "ColorFilaA1") return 'A';
    if (item->Name() == "ColorFilaB1") return 'B';
    return 0;
}

}  // namespace

void TfrmMaestroSinEmpresa::CargarColoresGrilla() {
    // The resource attaches the colour menu to no control; the grid offers it.
    DBGFrm->SetPopupMenu(PpMGrilla);
    if (!FileExists(kArchivoTextos)) return;
    TStringList valores;
    TIniFile(kArchivoTextos).ReadSectionValues(kSeccionGrilla, valores);
    if (valores.Count() == 0) return;
    DBGFrm->EstablecerColores(false, 'F', ColorLeido(valores, "colorFoco", DBGFrm->ColorFoco()));
    DBGFrm->EstablecerColores(false, 'A', ColorLeido(valores, "colorFilaA", DBGFrm->ColorFilaA()));
    DBGFrm->EstablecerColores(false, 'B', ColorLeido(valores, "colorFilaB", DBGFrm->ColorFilaB()));
}

void TfrmMaestroSinEmpresa::DesactivarColores1Click(TObject* /*Sender*/) {
    DBGFrm->EstablecerColores(true, 'G', Variant::Null());
    gBoCambioColor = true;
}

void TfrmMaestroSinEmpresa::ColoresDefault1Click(TObject* /*Sender*/) {
    DBGFrm->EstablecerColores(false, 'G', Variant::Null());
    gBoCambioColor = true;
}

void TfrmMaestroSinEmpresa::ColorFoco1Click(TObject* Sender) {
    CustomColor(Sender);
}

void TfrmMaestroSinEmpresa::ColorFilaA1Click(TObject* Sender) {
    CustomColor(Sender);
}

void TfrmMaestroSinEmpresa::ColorFilaB1Click(TObject* Sender) {
    CustomColor(Sender);
}

void TfrmMaestroSinEmpresa::CustomColor(TObject* Sender) {
    const char cual = ColorDelItem(Sender);
    if (cual == 0 || !ColorGrilla->Execute()) return;
    DBGFrm->EstablecerColores(false, cual, ColorGrilla->Color());
    gBoCambioColor = true;
}

void TfrmMaestroSinEmpresa::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    if (gBoCambioColor && Application()->MessageBox("Desea Guardar La Nueva Configuración de Colores de La Grilla",
                                                    TituloForma(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        GuardarColoresGrilla();
    try {
        Variant programa = gStNomProg;
        DCOMCnction->AppServer().Call("ActualizarSalidas", {&programa});
    } catch (...) {
        // Leaving goes on whatever became of the server.
    }
}

void TfrmMaestroSinEmpresa::GuardarColoresGrilla() {
    TIniFile archivo(kArchivoTextos);
    archivo.WriteString(kSeccionGrilla, "ColorFilaA", ColorToString(DBGFrm->ColorFilaA()));
    archivo.WriteString(kSeccionGrilla, "ColorFilaB", ColorToString(DBGFrm->ColorFilaB()));
    archivo.WriteString(kSeccionGrilla, "ColorFoco", ColorToString(DBGFrm->ColorFoco()));
}
