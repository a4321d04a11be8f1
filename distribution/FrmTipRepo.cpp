#include "distribution/FrmTipRepo.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Interaction.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/PublishedComponents.h"

// The report click points this at a dialog of its own and puts the previous pointer back when it
// ends.
TFrmTipRepo* FrmTipRepo = nullptr;

namespace {

// The screen's title, the caption of the dialog's warning.
constexpr const char* kTituloPantalla = "Histórico Informe Distribución por Empleado en Multicompañía";
// The radio item of the spreadsheet, the only type with a period.
constexpr int kExportarExcel = 1;

// The date of the edit's text; a text that is none gives the focus back to
// the edit and is refused.
double FechaDe(TEdit& edit) {
    double fecha = 0;
    if (TryStrToDate(edit.Text(), fecha)) return fecha;
    edit.SetFocus();
    throw Exception("Formato de Fecha no válido...");
}

// The date of the text, or today when it holds none.
double FechaOHoy(const std::string& texto) {
    double fecha = 0;
    return TryStrToDate(texto, fecha) ? fecha : Date();
}

// An empty or unreadable edit opens the picker on today instead of raising an error.
void OfrecerFecha(TVxFecha& selector, const TEdit& edit) {
    selector.SetFecha(DateToStr(FechaOHoy(edit.Text())));
}

// Writes a valid date in either case: a picker text that is no date becomes today.
void TomarFecha(const TVxFecha& selector, TEdit& edit) {
    edit.SetText(DateToStr(FechaOHoy(selector.Fecha())));
}

}  // namespace

TFrmTipRepo::TFrmTipRepo(TComponent* owner) : TForm(owner) {
    ReadResources({"UTipRepo.dfm"});
}

void TFrmTipRepo::PublishMethods(MethodTable& table) {
    TForm::PublishMethods(table);
    table.Add("BitBtnAceptarClick", this, &TFrmTipRepo::BitBtnAceptarClick);
    table.Add("EdtFecInicExit", this, &TFrmTipRepo::EdtFecInicExit);
    table.Add("VxFecInicMouseDown", this, &TFrmTipRepo::VxFecInicMouseDown);
    table.Add("VxFecInicClick", this, &TFrmTipRepo::VxFecInicClick);
    table.Add("VxFecFinaMouseDown", this, &TFrmTipRepo::VxFecFinaMouseDown);
    table.Add("VxFecFinaClick", this, &TFrmTipRepo::VxFecFinaClick);
    table.Add("RdgTipRepoClick", this, &TFrmTipRepo::RdgTipRepoClick);
}

void TFrmTipRepo::Loaded() {
    TForm::Loaded();
    FIND_PUBLISHED(RdgTipRepo);
    FIND_PUBLISHED(BitBtnAceptar);
    FIND_PUBLISHED(GrbFecPeri);
    FIND_PUBLISHED(Label1);
    FIND_PUBLISHED(Label2);
    FIND_PUBLISHED(VxFecInic);
    FIND_PUBLISHED(EdtFecInic);
    FIND_PUBLISHED(VxFecFina);
    FIND_PUBLISHED(EdtFecFina);
}

void TFrmTipRepo::BitBtnAceptarClick(TObject*) {
    const int tipo = RdgTipRepo->ItemIndex();
    // ItemIndex is -1 while no radio item is chosen. The dialog then closes as cancelled, so the
    // caller produces nothing further.
    if (tipo < 0) {
        Application()->MessageBox("Debe seleccionar un tipo de reporte válido...", kTituloPantalla,
                                  MB_OK | MB_ICONWARNING);
        gSmTipRepo = -1;
        SetModalResult(mrCancel);
        return;
    }
    // Read before the modal result is set: a refused date throws, and the dialog stays open for
    // correction.
    if (tipo == kExportarExcel) LeerPeriodo();
    gSmTipRepo = static_cast<std::int16_t>(tipo);
    SetModalResult(mrOk);
}

void TFrmTipRepo::LeerPeriodo() {
    gDtFecInic = FechaDe(*EdtFecInic);
    gDtFecFina = FechaDe(*EdtFecFina);
    // Equal dates pass, which gives a period of one day.
    if (gDtFecInic > gDtFecFina) {
        EdtFecInic->SetFocus();
        throw Exception("Inconsistencias en las fechas: la fecha inicial no puede ser mayor a la fecha final...");
    }
}

// Called for its refusal alone; the date is dropped and read again on accepting. An empty text is
// no date either, so it is refused too. Sender must be a TEdit, or the cast throws.
void TFrmTipRepo::EdtFecInicExit(TObject* Sender) {
    FechaDe(dynamic_cast<TEdit&>(*Sender));
}

// Pressing the mouse comes before the click, so the picker already holds the edit's date when the
// click is handled.
void TFrmTipRepo::VxFecInicMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    OfrecerFecha(*VxFecInic, *EdtFecInic);
}

void TFrmTipRepo::VxFecInicClick(TObject*) {
    TomarFecha(*VxFecInic, *EdtFecInic);
}

void TFrmTipRepo::VxFecFinaMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    OfrecerFecha(*VxFecFina, *EdtFecFina);
}

void TFrmTipRepo::VxFecFinaClick(TObject*) {
    TomarFecha(*VxFecFina, *EdtFecFina);
}

void TFrmTipRepo::RdgTipRepoClick(TObject*) {
    GrbFecPeri->SetVisible(RdgTipRepo->ItemIndex() == kExportarExcel);
}
