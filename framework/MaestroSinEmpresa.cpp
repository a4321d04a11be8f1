// The master form's construction: its published handlers, its components
// found by name once the resource has made them, and the host's own
// application-wide handlers given back when it goes away.
#include "framework/MaestroSinEmpresa.h"

#include <utility>

#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/PublishedComponents.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBox.h"

namespace {

// The form whose handlers the application and the screen hold, and the
// handlers the host had before it; only that form gives them back.
struct ManejadoresDelAnfitrion {
    const TfrmMaestroSinEmpresa* forma = nullptr;
    TExceptionEvent onException;
    TNotifyEvent onHint;
    TNotifyEvent onActiveControlChange;
};

ManejadoresDelAnfitrion gAnfitrion;

}  // namespace

// Leaves every component pointer null, as the header initialises them. They become usable only
// once Loaded has run, so code called from here must not touch them.
TfrmMaestroSinEmpresa::TfrmMaestroSinEmpresa(TComponent* owner) : TForm(owner) {}

// A plain delete, or a screen's constructor that fails, skips Free's
// BeforeDestruction; it runs here, so the host gets its handlers back.
TfrmMaestroSinEmpresa::~TfrmMaestroSinEmpresa() {
    if (!Destroying()) BeforeDestruction();
}

// Builds the table that turns a handler name into a call on this object. The texts are matched at
// run time, so renaming a method without keeping its text breaks the binding without a compile
// error. AppException and AfterOpenMaestro are absent because AsignarEventosAplicacion attaches
// them directly.
void TfrmMaestroSinEmpresa::PublishMethods(MethodTable& table) {
    TForm::PublishMethods(table);
    using T = TfrmMaestroSinEmpresa;
    // FormCreate is not virtual, so this entry runs this class's version even on a derived screen.
    // A screen that shadows it has to publish its own under the same name; the same holds for
    // DBQbe1Click and SpdBttnReportesClick.
    table.Add("FormCreate", this, &T::FormCreate);
    table.Add("FormClose", this, &T::FormClose);
    table.Add("FormDestroy", this, &T::FormDestroy);
    table.Add("FormKeyPress", this, &T::FormKeyPress);
    table.Add("MostrarAdmonTareas", this, &T::MostrarAdmonTareas);
    table.Add("MostrarAyuda", this, &T::MostrarAyuda);
    table.Add("ObjectMouseEnter", this, &T::ObjectMouseEnter);
    table.Add("ObjectMouseLeave", this, &T::ObjectMouseLeave);
    table.Add("SpeedButton1Click", this, &T::SpeedButton1Click);
    table.Add("DBGFrmDblClick", this, &T::DBGFrmDblClick);
    table.Add("spCopiarClick", this, &T::spCopiarClick);
    table.Add("SpeedButton2Click", this, &T::SpeedButton2Click);
    table.Add("SpeedButton4Click", this, &T::SpeedButton4Click);
    table.Add("dtsFrmDataChange", this, &T::dtsFrmDataChange);
    table.Add("ColorControl", this, &T::ColorControl);
    table.Add("DBQbe1Click", this, &T::DBQbe1Click);
    table.Add("SpdBttnReportesClick", this, &T::SpdBttnReportesClick);
    table.Add("SpdBttnCorreoClick", this, &T::SpdBttnCorreoClick);
    table.Add("SpdBttnGraphClick", this, &T::SpdBttnGraphClick);
    table.Add("SpBAyudaClick", this, &T::SpBAyudaClick);
    table.Add("SpBExcelClick", this, &T::SpBExcelClick);
    table.Add("spAccessExportClick", this, &T::spAccessExportClick);
    table.Add("SpFiltroFechaClick", this, &T::SpFiltroFechaClick);
    table.Add("TBtnFiltroClick", this, &T::TBtnFiltroClick);
    table.Add("ImgVorliXClick", this, &T::ImgVorliXClick);
    table.Add("GenerarReportes1Click", this, &T::GenerarReportes1Click);
    table.Add("QBE1Click", this, &T::QBE1Click);
    table.Add("LogRegistro1Click", this, &T::LogRegistro1Click);
    table.Add("LogGeneral1Click", this, &T::LogGeneral1Click);
    table.Add("LogRegistro2Click", this, &T::LogRegistro2Click);
    table.Add("LogGeneral2Click", this, &T::LogGeneral2Click);
    table.Add("Texto1Click", this, &T::Texto1Click);
    table.Add("MnuIExportXMLClick", this, &T::MnuIExportXMLClick);
    table.Add("Ayuda1Click", this, &T::Ayuda1Click);
    table.Add("zzz1Click", this, &T::zzz1Click);
    table.Add("AcercadeVorliX1Click", this, &T::AcercadeVorliX1Click);
    table.Add("ColorFoco1Click", this, &T::ColorFoco1Click);
    table.Add("DesactivarColores1Click", this, &T::DesactivarColores1Click);
    table.Add("ColoresDefault1Click", this, &T::ColoresDefault1Click);
    table.Add("ColorFilaA1Click", this, &T::ColorFilaA1Click);
    table.Add("ColorFilaB1Click", this, &T::ColorFilaB1Click);
    table.Add("CustomColor", this, &T::CustomColor);
    table.Add("PpFiltroPopup", this, &T::PpFiltroPopup);
    table.Add("EliminarReportesDinamicos1Click", this, &T::EliminarReportesDinamicos1Click);
    table.Add("EditarReporteDinamicos1Click", this, &T::EditarReporteDinamicos1Click);
    table.Add("ClickReporteDinamico", this, &T::ClickReporteDinamico);
    table.Add("Eliminar2Click", this, &T::Eliminar2Click);
    table.Add("EditarGraficaDinamicaClick", this, &T::EditarGraficaDinamicaClick);
    table.Add("ClickGraficaDinamica", this, &T::ClickGraficaDinamica);
    table.Add("EliminarCombinacionWord1Click", this, &T::EliminarCombinacionWord1Click);
    table.Add("EditarCombinacionWord1Click", this, &T::EditarCombinacionWord1Click);
    table.Add("ClickCombinacionWord", this, &T::ClickCombinacionWord);
}

void TfrmMaestroSinEmpresa::Loaded() {
    TForm::Loaded();
    FIND_PUBLISHED(DCOMCnction);
    FIND_PUBLISHED(dtsFrm);
    FIND_PUBLISHED(DBQbe1);
    FIND_PUBLISHED(NotasVorlix);
    FIND_PUBLISHED(DBGFrm);
    FIND_PUBLISHED(ScBFrm);
    FIND_PUBLISHED(VNvgdrFrm);
    FIND_PUBLISHED(SpeedButton1);
    FIND_PUBLISHED(spbReporte);
    FIND_PUBLISHED(spbPreview);
    FIND_PUBLISHED(SpFiltroFecha);
    FIND_PUBLISHED(PnlFecFilt);
    FIND_PUBLISHED(ImgVorlix);
    FIND_PUBLISHED(Panel4);
    FIND_PUBLISHED(PD);
    FIND_PUBLISHED(pnlEmpresa);
    FIND_PUBLISHED(pnlUsuario);
    FIND_PUBLISHED(pnlPrograma);
    FIND_PUBLISHED(pnlMotor);
    FIND_PUBLISHED(MMnFrm);
    FIND_PUBLISHED(Exportar1);
    FIND_PUBLISHED(Correo1);
    FIND_PUBLISHED(InfoBde);
    FIND_PUBLISHED(CdsTemporal);
    FIND_PUBLISHED(CdsTmpExpExcel);
    FIND_PUBLISHED(VDtstLgFrm);
    FIND_PUBLISHED(PpMGrilla);
    FIND_PUBLISHED(PpFiltro);
    FIND_PUBLISHED(ColorGrilla);
    FIND_PUBLISHED(Exportar);
    avisoPorDefecto_ = PD->Caption();
}

// Asks DBQbe1 afresh on each call, so a dataset assigned later is seen at once. The result may be
// null, which both callers here test, but DBQbe1 itself must already have been found by Loaded.
TDataSet* TfrmMaestroSinEmpresa::DatasetMaestro() const {
    return DBQbe1->Dataset();
}

std::string TfrmMaestroSinEmpresa::TituloForma() const {
    return NotasVorlix->TituloForma();
}

void TfrmMaestroSinEmpresa::AsignarEventosAplicacion() {
    // A start-up that runs again keeps what the host had the first time.
    if (gAnfitrion.forma == nullptr)
        gAnfitrion = {this, Application()->OnException(), Application()->OnHint(), Screen()->OnActiveControlChange()};
    gAnfitrion.forma = this;
    Application()->SetOnHint([this](TObject* sender) { MostrarAyuda(sender); });
    Application()->SetOnException([this](TObject* sender, Exception& error) { AppException(sender, &error); });
    TDataSet* maestro = DatasetMaestro();
    if (!maestro) throw Exception("No ha asignado la Consulta al componente QBE.");
    gEvAfterOpenPrevio = maestro->AfterOpen();
    maestro->SetAfterOpen([this](TDataSet* dataSet) { AfterOpenMaestro(dataSet); });
}

void TfrmMaestroSinEmpresa::DevolverManejadores() {
    if (gAnfitrion.forma != this) return;
    // The handlers hold this form: the host's own handlers take over again,
    // and the master dataset gets back its earlier after-open handler.
    ManejadoresDelAnfitrion anfitrion = std::exchange(gAnfitrion, {});
    Application()->SetOnHint(std::move(anfitrion.onHint));
    Application()->SetOnException(std::move(anfitrion.onException));
    Screen()->SetOnActiveControlChange(std::move(anfitrion.onActiveControlChange));
    if (TDataSet* maestro = DBQbe1 ? DatasetMaestro() : nullptr) maestro->SetAfterOpen(gEvAfterOpenPrevio);
}

void TfrmMaestroSinEmpresa::BeforeDestruction() {
    DevolverManejadores();
    TForm::BeforeDestruction();
}
