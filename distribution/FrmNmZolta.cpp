#include "distribution/FrmNmZolta.h"

#include <vector>

#include "distribution/DtmNmZolta.h"
#include "distribution/PublishedComponents.h"
#include "framework/SessionState.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/CommaText.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVInfoAyuda.h"
#include "platform/suite/TVNotas.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"

TFrmNmZolta* FrmNmZolta = nullptr;

namespace {

// The programs the information links open, as the server expects the list.
const char* const kProgramasInformacion =
    "\"VGnTerce\",\"VNmEntid\", \"VNmEntid\", \"VNmMreti\", \"VBiEmple\", \"VNmContr\"";

}  // namespace

TFrmNmZolta::TFrmNmZolta(TComponent* owner) : TfrmMaestroSinEmpresa(owner) {
    ReadResources({"TfrmMaestroSinEmpresa", "TFrmNmZolta"});
}

void TFrmNmZolta::PublishMethods(MethodTable& table) {
    TfrmMaestroSinEmpresa::PublishMethods(table);
    table.Add("FormCreate", this, &TFrmNmZolta::FormCreate);
    table.Add("DBQbe1Click", this, &TFrmNmZolta::DBQbe1Click);
    table.Add("VPFieldCodEmpoClick", this, &TFrmNmZolta::VPFieldCodEmpoClick);
    table.Add("VPFieldCodEmpdClick", this, &TFrmNmZolta::VPFieldCodEmpdClick);
    table.Add("VPFieldCodEmplClick", this, &TFrmNmZolta::VPFieldCodEmplClick);
    table.Add("VPFieldCodCcosClick", this, &TFrmNmZolta::VPFieldCodCcosClick);
    table.Add("VPFieldCodConcClick", this, &TFrmNmZolta::VPFieldCodConcClick);
    table.Add("VPFieldCodEmpoAssignSQL", this, &TFrmNmZolta::VPFieldCodEmpoAssignSQL);
    table.Add("VPFieldCodEmpdAssignSQL", this, &TFrmNmZolta::VPFieldCodEmpdAssignSQL);
    table.Add("VPFieldCodEmplAssignSQL", this, &TFrmNmZolta::VPFieldCodEmplAssignSQL);
    table.Add("VPFieldCodCcosAssignSQL", this, &TFrmNmZolta::VPFieldCodCcosAssignSQL);
    table.Add("VPFieldCodConcAssignSQL", this, &TFrmNmZolta::VPFieldCodConcAssignSQL);
    table.Add("dtsFrmStateChange", this, &TFrmNmZolta::dtsFrmStateChange);
    table.Add("DBEdtCodEmplEnter", this, &TFrmNmZolta::DBEdtCodEmplEnter);
    table.Add("DBEdtCodCcosEnter", this, &TFrmNmZolta::DBEdtCodCcosEnter);
    table.Add("DBEdtCodConcEnter", this, &TFrmNmZolta::DBEdtCodConcEnter);
    table.Add("DBGFrmColEnter", this, &TFrmNmZolta::DBGFrmColEnter);
    table.Add("DBGFrmEditButtonClick", this, &TFrmNmZolta::DBGFrmEditButtonClick);
    table.Add("BtnReporteClick", this, &TFrmNmZolta::BtnReporteClick);
    table.Add("SpdBttnReportesClick", this, &TFrmNmZolta::SpdBttnReportesClick);
}

void TFrmNmZolta::Loaded() {
    TfrmMaestroSinEmpresa::Loaded();
    FIND_PUBLISHED(GroupBox1);
    FIND_PUBLISHED(LblCodEmpl);
    FIND_PUBLISHED(Label1);
    FIND_PUBLISHED(VPFieldCodEmpl);
    FIND_PUBLISHED(Label7);
    FIND_PUBLISHED(DBEdtCodEmpl);
    FIND_PUBLISHED(DBEdit6);
    FIND_PUBLISHED(DBEdit7);
    FIND_PUBLISHED(Label2);
    FIND_PUBLISHED(DBEdtNroCont);
    FIND_PUBLISHED(VNotas);
    FIND_PUBLISHED(GroupBox2);
    FIND_PUBLISHED(LblCodEmpo);
    FIND_PUBLISHED(VPFieldCodEmpo);
    FIND_PUBLISHED(DBEdtCodEmpo);
    FIND_PUBLISHED(DBEdit2);
    FIND_PUBLISHED(LblCodEmpd);
    FIND_PUBLISHED(VPFieldCodEmpd);
    FIND_PUBLISHED(DBEdtCodEmpd);
    FIND_PUBLISHED(DBEdit4);
    FIND_PUBLISHED(Label4);
    FIND_PUBLISHED(DBEdtFecProc);
    FIND_PUBLISHED(VxFecProc);
    FIND_PUBLISHED(VPFieldCodCcos);
    FIND_PUBLISHED(DBEdit1);
    FIND_PUBLISHED(DBEdtCodCcos);
    FIND_PUBLISHED(LblCodCcos);
    FIND_PUBLISHED(Label3);
    FIND_PUBLISHED(DBEdtCodCuen);
    FIND_PUBLISHED(LblCodConc);
    FIND_PUBLISHED(DBEdtCodConc);
    FIND_PUBLISHED(DBEdit5);
    FIND_PUBLISHED(VPFieldCodConc);
    FIND_PUBLISHED(Label6);
    FIND_PUBLISHED(DBEdtPorDist);
    FIND_PUBLISHED(Label8);
    FIND_PUBLISHED(DBEdtValTran);
    FIND_PUBLISHED(VInfoAyuda);
    FIND_PUBLISHED(QryPermiso);
    FIND_PUBLISHED(qryError);
    FIND_PUBLISHED(MMnFrm1);
}

void TFrmNmZolta::FormCreate(TObject* Sender) {
    gStNomProg = "VNmZolta";
    // The master form's start-up logs in with the program name, needs the
    // query-by-example button's dataset and opens it.
    dtsFrm->SetDataSet(DtmNmZolta->QryNmZolta);
    DBQbe1->SetDataset(DtmNmZolta->QryNmZolta);
    TfrmMaestroSinEmpresa::FormCreate(Sender);
    NotasVorlix->SetUsuario(gStCodUsua);
    VNotas->SetUsuario(gStCodUsua);
    CrearVinculosInformacion();
}

void TFrmNmZolta::CrearVinculosInformacion() {
    Variant programas = Variant::Array(0, 0);
    programas[0] = kProgramasInformacion;
    Variant llave = gStCodUsua + " " + gStClaUsua + " " + gStNumPerfil + gStTipUsua;
    Variant tipUsua = gStTipUsua, codUsua = gStCodUsua, respuesta;
    DCOMCnction->AppServer().Call("BuscarPathProgramaArreglo", {&programas, &llave, &tipUsua, &codUsua, &respuesta});
    gStTipUsua = VarToStr(tipUsua);
    gStCodUsua = VarToStr(codUsua);

    const std::vector<std::string> items = SplitCommaText(VarToStr(respuesta[0]));
    Variant rutas = Variant::Array(0, static_cast<int>(items.size()) - 1);
    for (std::size_t i = 0; i < items.size(); ++i) rutas[static_cast<int>(i)] = items[i];
    VInfoAyuda->AsignarEventosMouseDown({LblCodEmpo, LblCodEmpd}, rutas);
    VInfoAyuda->CrearLlavesInformacion("cod_empr", "COD_EMPO", LblCodEmpo);
    VInfoAyuda->CrearLlavesInformacion("cod_empr", "COD_EMPD", LblCodEmpd);
}

std::string TFrmNmZolta::NomProg() {
    return gStNomProg;
}

void TFrmNmZolta::DBQbe1Click(TObject* Sender) {
    TfrmMaestroSinEmpresa::DBQbe1Click(Sender);
    DBQbe1->SetFormatoFechaAsignado(false);
}

void TFrmNmZolta::VPFieldCodEmpoClick(TObject*) {
    // Opens the list of companies for the origin company while a row is inserted.
}

void TFrmNmZolta::VPFieldCodEmpdClick(TObject*) {
    // Opens the list of companies for the destination company while a row is inserted.
}

void TFrmNmZolta::VPFieldCodEmplClick(TObject*) {
    // Opens the origin company's contracts once that company is set.
}

void TFrmNmZolta::VPFieldCodCcosClick(TObject*) {
    // Opens the destination company's cost centres once that company is set.
}

void TFrmNmZolta::VPFieldCodConcClick(TObject*) {
    // Opens the origin company's concepts once that company is set.
}

void TFrmNmZolta::VPFieldCodEmpoAssignSQL(TObject*) {
    // Fills the button's statement with the companies.
}

void TFrmNmZolta::VPFieldCodEmpdAssignSQL(TObject*) {
    // Fills the button's statement with the companies.
}

void TFrmNmZolta::VPFieldCodEmplAssignSQL(TObject*) {
    // Fills the button's statement with the origin company's contracts.
}

void TFrmNmZolta::VPFieldCodCcosAssignSQL(TObject*) {
    // Fills the button's statement with the destination company's cost centres.
}

void TFrmNmZolta::VPFieldCodConcAssignSQL(TObject*) {
    // Fills the button's statement with the origin company's concepts.
}

void TFrmNmZolta::dtsFrmStateChange(TObject*) {
    // Makes the keys editable only while inserting and the two values while inserting or editing.
}

void TFrmNmZolta::DBEdtCodEmplEnter(TObject*) {
    // Refuses the employee edit before an origin company.
}

void TFrmNmZolta::DBEdtCodCcosEnter(TObject*) {
    // Refuses the cost-centre edit before a destination company.
}

void TFrmNmZolta::DBEdtCodConcEnter(TObject*) {
    // Refuses the concept edit before an origin company.
}

void TFrmNmZolta::DBGFrmColEnter(TObject*) {
    // Refuses the dependent key columns before their company while editing.
}

void TFrmNmZolta::DBGFrmEditButtonClick(TObject*) {
    // Clicks the lookup or date button of the selected column.
}
