#include "distribution/FrmNmZolta.h"

#include <utility>

#include "distribution/DtmNmZolta.h"
#include "distribution/RutasInformacion.h"
#include "framework/SessionState.h"
#include "lookup/Captura.h"
#include "platform/db/BatchMove.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/gnforms/TDtmGnLibre.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVInfoAyuda.h"
#include "platform/suite/TVNotas.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVorlixDBgrid.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/PublishedComponents.h"

TFrmNmZolta* FrmNmZolta = nullptr;

namespace {

// The programs the information links open, as the server expects the list.
const char* const kProgramasInformacion =
    "\"VGnTerce\",\"VNmEntid\", \"VNmEntid\", \"VNmMreti\", \"VBiEmple\", \"VNmContr\"";

// Locked edits and grid columns: read-only, in grey.
constexpr TColor kColorBloqueado = 0xE9E9E9;

// Shared by the origin and destination lookups, which list the same companies without a condition.
// The outer blanks keep the clauses apart when the lines are joined.
const char* const kSelectEmpresas = " SELECT COD_EMPR, NOM_EMPR, NIT_EMPR ";
const char* const kFromEmpresas = " FROM GN_EMPRE ";

}  // namespace

TFrmNmZolta::TFrmNmZolta(TComponent* owner) : TfrmMaestroSinEmpresa(owner) {
    ReadResources({"TfrmMaestroSinEmpresa", "TFrmNmZolta"});
}

// Handlers are entered under text names, after the master form's own entries. Renaming a method
// does not change its string, so the two have to be kept in step by hand.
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

// The component pointers start as nullptr and the handlers rely on them being set, so a component
// added to the class needs its line here too.
void TFrmNmZolta::Loaded() {
    TfrmMaestroSinEmpresa::Loaded();
    FIND_PUBLISHED(BtmExportar);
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
    FIND_PUBLISHED(TblExportar);
    FIND_PUBLISHED(MMnFrm1);
}

void TFrmNmZolta::FormCreate(TObject* Sender) {
    gStNomProg = "VNmZolta";
    // The master form's start-up logs in with the program name, needs the
    // query-by-example button's dataset and opens it.
    dtsFrm->SetDataSet(DtmNmZolta->QryNmZolta);
    DBQbe1->SetDataset(DtmNmZolta->QryNmZolta);
    TfrmMaestroSinEmpresa::FormCreate(Sender);
    // The notes components and the links use the session's user, so they come after the start-up
    // that logs in.
    NotasVorlix->SetUsuario(gStCodUsua);
    VNotas->SetUsuario(gStCodUsua);
    CrearVinculosInformacion();
}

void TFrmNmZolta::CrearVinculosInformacion() {
    // Bounds 0 to 0 give an array of one element: the whole program list travels as a single
    // string, not as one element per program.
    Variant programas = Variant::Array(0, 0);
    programas[0] = kProgramasInformacion;
    // Blanks separate the parts of the key except the last two: the values U1, C1, 2 and A give
    // "U1 C1 2A".
    Variant llave = gStCodUsua + " " + gStClaUsua + " " + gStNumPerfil + gStTipUsua;
    Variant tipUsua = gStTipUsua, codUsua = gStCodUsua, respuesta;
    DCOMCnction->AppServer().Call("BuscarPathProgramaArreglo", {&programas, &llave, &tipUsua, &codUsua, &respuesta});
    // These arguments go to the server by address, so the session takes over the values they hold
    // after the call.
    gStTipUsua = VarToStr(tipUsua);
    gStCodUsua = VarToStr(codUsua);

    VInfoAyuda->AsignarEventosMouseDown({LblCodEmpo, LblCodEmpd}, RutasInformacion(respuesta));
    // Both labels use the key name cod_empr, but each pairs it with its own company field of the
    // row.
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

// Outside an insert the click does nothing, as the company belongs to the fields that are locked
// then. The statement is set again on each click, just before the lookup opens.
void TFrmNmZolta::VPFieldCodEmpoClick(TObject* Sender) {
    if (!Insertando()) return;
    VPFieldCodEmpoAssignSQL(Sender);
    AbrirCaptura(VPFieldCodEmpo);
}

void TFrmNmZolta::VPFieldCodEmpdClick(TObject* Sender) {
    if (!Insertando()) return;
    VPFieldCodEmpdAssignSQL(Sender);
    AbrirCaptura(VPFieldCodEmpd);
}

// The company check has to come before the statement, which is built from COD_EMPO: a null there
// would leave the condition without a value. The check throws, so neither the statement nor the
// lookup is reached.
void TFrmNmZolta::VPFieldCodEmplClick(TObject* Sender) {
    if (!Insertando()) return;
    ExigirEmpresaOrigen("Debe seleccionar una empresa origen");
    VPFieldCodEmplAssignSQL(Sender);
    AbrirCaptura(VPFieldCodEmpl);
}

// Cost centres hang on the destination company, so this is the one lookup that checks COD_EMPD
// instead of COD_EMPO.
void TFrmNmZolta::VPFieldCodCcosClick(TObject* Sender) {
    if (!Insertando()) return;
    ExigirEmpresaDestino("Debe seleccionar una Empresa Destino");
    VPFieldCodCcosAssignSQL(Sender);
    AbrirCaptura(VPFieldCodCcos);
}

void TFrmNmZolta::VPFieldCodConcClick(TObject* Sender) {
    if (!Insertando()) return;
    ExigirEmpresaOrigen("Debe seleccionar una Empresa Origen");
    VPFieldCodConcAssignSQL(Sender);
    AbrirCaptura(VPFieldCodConc);
}

void TFrmNmZolta::VPFieldCodEmpoAssignSQL(TObject*) {
    AsignarSQL(*VPFieldCodEmpo, {kSelectEmpresas, kFromEmpresas});
}

void TFrmNmZolta::VPFieldCodEmpdAssignSQL(TObject*) {
    AsignarSQL(*VPFieldCodEmpd, {kSelectEmpresas, kFromEmpresas});
}

// Joins employees to their contracts, so an employee with two contracts is listed twice, told
// apart by NRO_CONT. The company code goes in unquoted: COD_EMPO 5 gives "(E.COD_EMPR = 5)".
void TFrmNmZolta::VPFieldCodEmplAssignSQL(TObject*) {
    AsignarSQL(*VPFieldCodEmpl, {" SELECT C.COD_EMPL, E.NOM_EMPL, E.APE_EMPL, C.NRO_CONT, C.IND_ACTI ",
                                 " FROM BI_EMPLE E, NM_CONTR C ",
                                 " WHERE (E.COD_EMPR = C.COD_EMPR) AND ",
                                 "       (E.COD_EMPL = C.COD_EMPL) AND   ",
                                 "       (E.COD_EMPR = " + Campo("COD_EMPO").AsString() + ") "});
}

void TFrmNmZolta::VPFieldCodCcosAssignSQL(TObject*) {
    AsignarSQL(*VPFieldCodCcos, {" SELECT COD_CCOS, NOM_CCOS ",
                                 " FROM GN_CCOST ",
                                 " WHERE (COD_EMPR = " + Campo("COD_EMPD").AsString() + ") "});
}

void TFrmNmZolta::VPFieldCodConcAssignSQL(TObject*) {
    AsignarSQL(*VPFieldCodConc, {" SELECT COD_CONC, NOM_CONC ",
                                 " FROM NM_CONCE ",
                                 " WHERE (COD_EMPR = " + Campo("COD_EMPO").AsString() + ") "});
}

// Two levels of locking follow the dataset's state. POR_DIST and VAL_TRAN open in any edit state,
// while the codes and the date open in dsInsert alone, so changing an existing row leaves what
// identifies it untouched. In dsEdit, for example, DBEdtValTran turns white and DBEdtCodEmpl stays
// grey.
void TFrmNmZolta::dtsFrmStateChange(TObject*) {
    const TDataSetState estado = DtmNmZolta->QryNmZolta->State();
    const bool valoresEditables = IsEditState(estado);
    const bool clavesEditables = estado == TDataSetState::dsInsert;
    for (TDBEdit* edit : {DBEdtPorDist, DBEdtValTran}) PermitirEdicion(*edit, valoresEditables);
    for (const char* campo : {"POR_DIST", "VAL_TRAN"}) PermitirEdicion(campo, valoresEditables);
    // Each edit is paired with the button that fills it, so both lock together. DBEdtCodCuen has
    // no button, hence the nullptr and the test in the loop.
    const std::pair<TDBEdit*, TSpeedButton*> claves[] = {
        {DBEdtCodEmpo, VPFieldCodEmpo}, {DBEdtCodEmpl, VPFieldCodEmpl}, {DBEdtCodEmpd, VPFieldCodEmpd},
        {DBEdtCodCcos, VPFieldCodCcos}, {DBEdtFecProc, VxFecProc},      {DBEdtCodCuen, nullptr},
        {DBEdtCodConc, VPFieldCodConc}};
    for (const auto& [edit, boton] : claves) {
        PermitirEdicion(*edit, clavesEditables);
        if (boton) boton->SetEnabled(clavesEditables);
    }
    // The grid shows the same fields as the edits above, so a field added to one list belongs in
    // the other too; otherwise it could still be changed through the grid.
    for (const char* campo : {"COD_EMPO", "COD_EMPL", "COD_EMPD", "COD_CCOS", "FEC_PROC", "COD_CUEN", "COD_CONC"})
        PermitirEdicion(campo, clavesEditables);
}

// Runs when the focus arrives, before anything is typed. Unlike the lookup buttons, it does not
// depend on the dataset being in insert.
void TFrmNmZolta::DBEdtCodEmplEnter(TObject*) {
    ExigirEmpresaOrigen("Debe seleccionar una empresa origen");
}

void TFrmNmZolta::DBEdtCodCcosEnter(TObject*) {
    ExigirEmpresaDestino("Debe seleccionar una empresa destino");
}

void TFrmNmZolta::DBEdtCodConcEnter(TObject*) {
    ExigirEmpresaOrigen("Debe seleccionar una Empresa Origen");
}

// At most one of the three checks can act, since each looks for a different selected column; their
// order does not matter.
void TFrmNmZolta::DBGFrmColEnter(TObject*) {
    if (!IsEditState(DtmNmZolta->QryNmZolta->State())) return;
    RechazarColumnaSinEmpresa("COD_EMPL", "COD_EMPO", "Debe ingresar una empresa origen válida...");
    RechazarColumnaSinEmpresa("COD_CCOS", "COD_EMPD", "Debe ingresar una empresa destino válida...");
    RechazarColumnaSinEmpresa("COD_CONC", "COD_EMPO", "Debe ingresar una empresa origen válida...");
}

// Passes the grid's cell button on to the matching button of the detail area, so the insert and
// company checks of the lookups hold here as well. A column not in the list, such as COD_CUEN,
// does nothing.
void TFrmNmZolta::DBGFrmEditButtonClick(TObject*) {
    const std::pair<const char*, TSpeedButton*> botones[] = {
        {"COD_EMPO", VPFieldCodEmpo}, {"COD_EMPL", VPFieldCodEmpl}, {"COD_EMPD", VPFieldCodEmpd},
        {"FEC_PROC", VxFecProc},      {"COD_CCOS", VPFieldCodCcos}, {"COD_CONC", VPFieldCodConc}};
    for (const auto& [campo, boton] : botones)
        if (CampoSeleccionado() == campo) boton->Click();
}

bool TFrmNmZolta::Insertando() const {
    return DtmNmZolta->QryNmZolta->State() == TDataSetState::dsInsert;
}

// Gives a reference into the current row, so the name must be a field of QryNmZolta.
TField& TFrmNmZolta::Campo(const std::string& nombre) const {
    return *DtmNmZolta->QryNmZolta->FieldByName(nombre);
}

// Only a null counts as missing; a company code of 0 passes. The exception also ends the calling
// handler, which is why callers need no result to test.
void TFrmNmZolta::ExigirEmpresa(const std::string& empresa, TDBEdit& edit, const std::string& mensaje) {
    if (!Campo(empresa).IsNull()) return;
    edit.SetFocus();
    throw Exception(mensaje);
}

void TFrmNmZolta::ExigirEmpresaOrigen(const std::string& mensaje) {
    ExigirEmpresa("COD_EMPO", *DBEdtCodEmpo, mensaje);
}

void TFrmNmZolta::ExigirEmpresaDestino(const std::string& mensaje) {
    ExigirEmpresa("COD_EMPD", *DBEdtCodEmpd, mensaje);
}

// Clearing first matters because the handlers run again on each click: without it the new lines
// would follow the old statement.
void TFrmNmZolta::AsignarSQL(TVPField& boton, std::initializer_list<std::string> lineas) {
    boton.SQL().Clear();
    for (const std::string& linea : lineas) boton.SQL().Add(linea);
}

void TFrmNmZolta::PermitirEdicion(TDBEdit& edit, bool editable) {
    edit.SetReadOnly(!editable);
    edit.SetColor(editable ? clWindow : kColorBloqueado);
}

// The grid's counterpart of the edit version, with clInfoBk as its editing colour. The column
// number is used as an index straight away, so the field must have a column in the grid.
void TFrmNmZolta::PermitirEdicion(const std::string& campo, bool editable) {
    TColumn& columna = *DBGFrm->Columns().Items(TDtmGnLibre::NumeroColumna(*DBGFrm, campo));
    columna.SetReadOnly(!editable);
    columna.SetColor(editable ? clInfoBk : kColorBloqueado);
}

std::string TFrmNmZolta::CampoSeleccionado() const {
    const TField* campo = DBGFrm->SelectedField();
    return campo ? campo->FieldName() : std::string();
}

// Works on the selected column: with COD_EMPL selected and COD_EMPO null, the selection moves to
// COD_EMPO, COD_EMPL is emptied and the message is thrown. The caller has already made sure of an
// edit state, which clearing a field requires.
void TFrmNmZolta::RechazarColumnaSinEmpresa(const std::string& dependiente, const std::string& empresa,
                                            const std::string& mensaje) {
    if (CampoSeleccionado() != dependiente || !Campo(empresa).IsNull()) return;
    DBGFrm->SetFocus();
    // COD_EMPO and COD_EMPD are not dependent columns themselves, so entering them does not set
    // off another refusal.
    DBGFrm->SetSelectedField(&Campo(empresa));
    Campo(dependiente).Clear();
    throw Exception(mensaje);
}
