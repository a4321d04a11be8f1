// The shell of the master form: connection caption, screen set-up, hint
// line, record count, view switch, clipboard copy, record copy and paste,
// Tab navigation, destruction and resize limits.
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBox.h"

namespace {

constexpr int kCursorAyuda = 5;
constexpr int kMargenAlto = 18;
constexpr int kMargenAncho = 2;

struct ColorDeMotor {
    const char* motor;
    TColor color;
};

// A host size less its margin; what falls at or below the margin is no limit
// (zero), so no size the host passes overflows.
int MaximoSinMargen(int tamano, int margen) {
    return tamano > margen ? tamano - margen : 0;
}

constexpr ColorDeMotor kColoresDeMotor[] = {{"ORA", clRed}, {"MSSQL", clBlue}, {"PG", clGreen}};

// Audit stamps of a pasted record, by upper-case field name.
enum class Sello { Ninguno, Usuario, Hora, Estado };

Sello SelloDeCampo(const TField& campo) {
    const std::string nombre = UpperCase(campo.FieldName());
    if (nombre == "ACT_USUA") return Sello::Usuario;
    if (nombre == "ACT_HORA") return Sello::Hora;
    if (nombre == "ACT_ESTA") return Sello::Estado;
    return Sello::Ninguno;
}

// A typed Tab carries no Shift on this platform, so it goes forward; Shift+Tab
// arrives as a pressed key, which the platform moves backwards itself.
bool ShiftPulsado() {
    return false;
}

}  // namespace

void TfrmMaestroSinEmpresa::MostrarInfoConexion(const std::string& motor, const std::string& base,
                                                const std::string& servidor) {
    std::string texto = "    Motor :" + motor;
    // With Oracle the database's value stands after the server label.
    if (motor == "ORA") texto += "  Base :  Servidor : " + base;
    else texto += "  Base :" + base + "  Servidor : " + servidor;
    texto += "     Protocolo: " + gStProtocolo;
    InfoBde->SetCaption(texto);
    for (const ColorDeMotor& fila : kColoresDeMotor)
        if (motor == fila.motor) pnlMotor->SetColor(fila.color);
}

void TfrmMaestroSinEmpresa::PrepararPantalla() {
    Screen()->SetOnActiveControlChange([this](TObject* sender) { ColorControl(sender); });
    // The module carries "AYUDA" only as a bitmap, so the slot stays without a cursor.
    Screen()->SetCursors(kCursorAyuda, LoadCursor("AYUDA"));
    Screen()->SetCursor(crDefault);
    pnlPrograma->SetCaption(gStNomProg);
}

void TfrmMaestroSinEmpresa::MostrarAyuda(TObject* /*Sender*/) {
    const std::string& ayuda = Application()->Hint();
    PD->SetCaption(ayuda.empty() ? avisoPorDefecto_ : ayuda);
}

void TfrmMaestroSinEmpresa::ObjectMouseEnter(TObject* Sender) {
    auto* control = dynamic_cast<TControl*>(Sender);
    if (control && !control->Hint().empty()) PD->SetCaption(control->Hint());
}

void TfrmMaestroSinEmpresa::ObjectMouseLeave(TObject* /*Sender*/) {
    PD->SetCaption(avisoPorDefecto_);
}

void TfrmMaestroSinEmpresa::AfterOpenMaestro(TDataSet* DataSet) {
    Panel4->SetCaption(IntToStr(DatasetMaestro()->RecordCount()));
    if (gEvAfterOpenPrevio) gEvAfterOpenPrevio(DataSet);
}

void TfrmMaestroSinEmpresa::SpeedButton1Click(TObject* /*Sender*/) {
    DBGFrm->SetTabStop(!DBGFrm->TabStop());
    if (ScBFrm->Visible()) {
        ScBFrm->Hide();
        DBGFrm->SetFocus();
    } else {
        ScBFrm->Show();
        ScBFrm->SetFocus();
    }
}

void TfrmMaestroSinEmpresa::DBGFrmDblClick(TObject* /*Sender*/) {
    SpeedButton1->Click();
}

void TfrmMaestroSinEmpresa::spCopiarClick(TObject* /*Sender*/) {
    TWinControl* activo = ActiveControl();
    if (auto* edicion = dynamic_cast<TCustomEdit*>(activo)) Clipboard()->SetAsText(edicion->SelText());
    else if (auto* imagen = dynamic_cast<TDBImage*>(activo)) Clipboard()->Assign(imagen->Picture());
}

void TfrmMaestroSinEmpresa::SpeedButton2Click(TObject* /*Sender*/) {
    TDataSet* dataSet = dtsFrm->DataSet();
    const int campos = dataSet->FieldCount();
    // The copy is whole or nothing: when a field cannot be read (the grid
    // closed) the buffer is left as before any copy, so a paste is refused.
    gVrCopiaRegistro = VarArrayCreate(0, 1);
    Variant copia = VarArrayCreate(0, campos - 1);
    for (int i = 0; i < campos; ++i) copia[i] = dataSet->Fields(i)->Value();
    gVrCopiaRegistro = std::move(copia);
}

void TfrmMaestroSinEmpresa::SpeedButton4Click(TObject* /*Sender*/) {
    TDataSet* dataSet = dtsFrm->DataSet();
    const int campos = dataSet->FieldCount();
    // Before any record copy the buffer holds two empty elements, fewer than
    // the record's fields: there is nothing to paste.
    if (VarArrayHighBound(gVrCopiaRegistro, 1) < campos - 1)
        throw Exception("No hay un registro copiado para pegar.");
    for (int i = 0; i < campos; ++i) {
        TField& campo = *dataSet->Fields(i);
        switch (SelloDeCampo(campo)) {
            case Sello::Usuario:
                campo.SetAsString(gStCodUsua);
                break;
            case Sello::Hora:
                campo.SetAsDateTime(DCOMCnction->AppServer().Call("BuscarFechaServidor", {}).AsDateTime());
                break;
            case Sello::Estado:
                campo.SetAsString("A");
                break;
            case Sello::Ninguno:
                campo.SetValue(gVrCopiaRegistro[i]);
                break;
        }
    }
}

void TfrmMaestroSinEmpresa::FormKeyPress(TObject* /*Sender*/, char32_t& Key) {
    // A grid moves between its columns with Tab itself.
    if (dynamic_cast<TDBGrid*>(ActiveControl())) return;
    if (Key != U'\t') return;
    SelectNext(ActiveControl(), !ShiftPulsado(), true);
    Key = 0;
}

void TfrmMaestroSinEmpresa::FormDestroy(TObject* /*Sender*/) {
    Lista.reset();
}

void TfrmMaestroSinEmpresa::CambiarAltura(int Alto) {
    Constraints().SetMaxHeight(MaximoSinMargen(Alto, kMargenAlto));
}

void TfrmMaestroSinEmpresa::CambiarTamano(int Alto, int Ancho) {
    CambiarAltura(Alto);
    Constraints().SetMaxWidth(MaximoSinMargen(Ancho, kMargenAncho));
}

// The data-change and active-control-change handlers are hooks the screen's
// design keeps bound; they do nothing.
void TfrmMaestroSinEmpresa::dtsFrmDataChange(TObject* /*Sender*/, TField* /*Field*/) {}

void TfrmMaestroSinEmpresa::ColorControl(TObject* /*Sender*/) {}
