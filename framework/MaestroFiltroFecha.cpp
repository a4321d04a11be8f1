// The audit-date filter: a panel of two date edits and a run button that
// narrows the grid to the rows whose audit time lies in the period.
#include "framework/MaestroSinEmpresa.h"
#include "platform/db/DataSource.h"
#include "platform/db/Param.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/ToolBar.h"

namespace {

// The controls are created without a parent and found again by these names, so
// CrearControlesFiltroFecha has to run before the filter is shown. SpFiltroFechaClick places them
// in PnlFecFilt and moves that panel to Panel2. A run checks both dates, reopens the grid under
// the period condition and returns the hidden panel to PnlMenu. Dates are checked on leaving an
// edit and again at the run.
constexpr const char* kInicio = "EdtFecIfil";
constexpr const char* kFin = "EdtFecFfil";
constexpr const char* kEjecutar = "SpFecFiltr";
constexpr int kLargoFecha = 10;
// The end bound is exclusive, and SpFecFiltrClick fills both parameters by these names; a name
// changed here must change there too.
constexpr const char* kCondicionPeriodo = "WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA";
constexpr const char* kOrdenPeriodo = "ORDER BY ACT_HORA";
constexpr const char* kFechaInvalidaAlEjecutar = "Formato de Fecha no válido";

// The date of an edit's text in the short date format in force; when it is
// none, `foco` takes the focus and the run stops.
double FechaDe(const TEdit& edicion, TWinControl& foco) {
    double fecha = 0;
    if (TryStrToDate(edicion.Text(), fecha)) return fecha;
    foco.SetFocus();
    throw Exception(kFechaInvalidaAlEjecutar);
}

// The separator is read at each key press, so it follows the date format in force. Only single
// characters are judged; whether the text is a date is left to TryStrToDate.
bool TeclaDeFecha(char32_t tecla) {
    return tecla == 7 || tecla == 8 || tecla == 9 || tecla == 13 || (tecla >= U'0' && tecla <= U'9') ||
           tecla == static_cast<char32_t>(FormatSettings().DateSeparator);
}

}  // namespace

void TfrmMaestroSinEmpresa::CrearControlesFiltroFecha() {
    auto* imagenes = new TImageList(this);
    imagenes->SetName("ImageList1");
    imagenes->SetHeight(16);
    TBitmap filtro;
    filtro.LoadFromResourceName("EJECFILTRO");
    imagenes->Add(filtro);
    auto* barra = FindComponentAs<TToolBar>(*this, "ToolBar1");
    barra->SetFlat(true);
    barra->SetShowHint(false);
    barra->SetImages(imagenes);

    auto* ejecutar = new TBitBtn(this);
    ejecutar->SetName(kEjecutar);
    ejecutar->SetBounds(182, 2, 23, 22);
    ejecutar->SetCaption("");
    ejecutar->SetOnMouseEnter([this](TObject* sender) { ObjectMouseEnter(sender); });
    ejecutar->SetOnMouseLeave([this](TObject* sender) { ObjectMouseLeave(sender); });
    // Each control starts 3 pixels after the one before: 2 + 87 + 3 = 92 for the second edit, and
    // 92 + 87 + 3 = 182 for the button.
    for (auto [nombre, izquierda] : {std::pair{kInicio, 2}, std::pair{kFin, 92}}) {
        auto* edicion = new TEdit(this);
        edicion->SetName(nombre);
        edicion->SetBounds(izquierda, 2, 87, 22);
        edicion->SetMaxLength(kLargoFecha);
        edicion->SetOnKeyPress([this](TObject* sender, char32_t& key) { EdtFecFiltKeyPress(sender, key); });
        edicion->SetOnExit([this](TObject* sender) { EdtFecFiltExit(sender); });
    }
}

void TfrmMaestroSinEmpresa::SpFiltroFechaClick(TObject* /*Sender*/) {
    auto* ejecutar = FindComponentAs<TBitBtn>(*this, kEjecutar);
    // Read once, so both edits start with the same day. Dates typed in an earlier use are
    // overwritten.
    const std::string hoy = DateToStr(Date());
    for (const char* nombre : {kInicio, kFin}) {
        auto* edicion = FindComponentAs<TEdit>(*this, nombre);
        edicion->SetParent(PnlFecFilt);
        edicion->SetEnabled(true);
        edicion->SetText(hoy);
    }
    ejecutar->SetParent(PnlFecFilt);
    ejecutar->Glyph().LoadFromResourceName("FECHA1");
    // The button gets its click handler here, not where it is created.
    ejecutar->SetOnClick([this](TObject* sender) { SpFecFiltrClick(sender); });
    PnlFecFilt->SetParent(FindComponentAs<TPanel>(*this, "Panel2"));
    PnlFecFilt->SetBounds(456, 0, PnlFecFilt->Width(), PnlFecFilt->Height());
    PnlFecFilt->Show();
    ejecutar->SetEnabled(true);
}

void TfrmMaestroSinEmpresa::SpFecFiltrClick(TObject* /*Sender*/) {
    auto& inicioEdit = *FindComponentAs<TEdit>(*this, kInicio);
    const double inicio = FechaDe(inicioEdit, inicioEdit);
    // For a bad end date the focus goes to the panel, not to the edit as with the start date.
    const double fin = FechaDe(*FindComponentAs<TEdit>(*this, kFin), *PnlFecFilt);
    // Equal dates pass and select one whole day. All checks come before the grid is closed, so a
    // refused period leaves it as it was.
    if (inicio > fin)
        throw Exception("Fechas de Auditoria inconsistentes: La fecha inicial no puede ser mayor a la final");
    const std::string sentencia = ArmarConsultaFiltrada(kCondicionPeriodo, kOrdenPeriodo);
    if (auto* grilla = dynamic_cast<SClientDataSet*>(dtsFrm->DataSet())) {
        grilla->Close();
        AsignarSentenciaGrilla(*grilla, sentencia);
        grilla->Params().ParamByName("P_FEC_INIC").SetAsDateTime(inicio);
        // The day after the end date, because the condition uses "<". For an end of 15 March the
        // bound is 16 March at 0:00, so a row of the 15th at 23:59 is included.
        grilla->Params().ParamByName("P_FEC_FINA").SetAsDateTime(IncDay(fin, 1));
        AbrirGrilla(*grilla);
    }
    // Not reached when a check or the query throws, so the panel then stays open for another try.
    PnlFecFilt->Hide();
    PnlFecFilt->SetParent(FindComponentAs<TPanel>(*this, "PnlMenu"));
}

void TfrmMaestroSinEmpresa::EdtFecFiltKeyPress(TObject* /*Sender*/, char32_t& Key) {
    // A key set to 0 is discarded, so the edit never receives the character.
    if (!TeclaDeFecha(Key)) Key = 0;
}

void TfrmMaestroSinEmpresa::EdtFecFiltExit(TObject* Sender) {
    auto& edicion = dynamic_cast<TEdit&>(*Sender);
    double fecha = 0;
    // Only the verdict matters here; the date itself is read again when the filter runs.
    if (TryStrToDate(edicion.Text(), fecha)) return;
    edicion.SetFocus();
    throw Exception("Formato de Fecha no Válido");
}
