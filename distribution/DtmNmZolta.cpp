#include "distribution/DtmNmZolta.h"

#include <array>
#include <span>

#include "distribution/FrmNmZolta.h"
#include "framework/SessionState.h"
#include "platform/db/FieldKinds.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/report/ReportXlsExport.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/PublishedComponents.h"

// The constructor does not set this pointer; it stays null until other code assigns it.
TDtmNmZolta* DtmNmZolta = nullptr;

namespace {

const char* const kEmpresaNoExiste = "La empresa ingresada no se encuentra en el sistema";
const char* const kEmpleadoNoExiste = "El empleado ingresado no existe en la empresa de origen seleccionada...";
const char* const kSinContratoActivo = "El empleado ingresado no tiene un contrato activo...";
const char* const kCentroNoExiste = "El Centro de Costos seleccionado no existe en la empresa destino...";
const char* const kConceptoNoExiste = "El Concepto seleccionado no existe en la empresa origen...";
const char* const kValorMaximo = "Valor supera el máximo permitido";

constexpr double kMaximoPorcentaje = 100;
// Fifteen nines, which a double still holds exactly, so the comparison at the limit is precise.
constexpr double kMaximoValor = 999999999999999;

// A 16-bit parameter takes the field's integer value (0 when the field is
// empty), a float parameter its number and a text parameter its text.
void SetParam(TParam& param, const TField& source) {
    // The parameter's declared type decides the conversion, not the field's, so the same field can
    // feed parameters of different types.
    switch (param.DataType()) {
        case TFieldType::ftSmallint: param.SetAsSmallInt(static_cast<std::int16_t>(source.AsInteger())); break;
        case TFieldType::ftFloat: param.SetAsFloat(source.AsFloat()); break;
        default: param.SetAsString(source.AsString()); break;
    }
}

// An empty field passes, and so does the maximum itself: with a limit of 100, 100 is accepted and
// 100.01 is refused.
void RefuseAboveMaximum(const TField& field, double maximum) {
    if (!field.IsNull() && field.AsFloat() > maximum) throw Exception(kValorMaximo);
}

}  // namespace

TDtmNmZolta::TDtmNmZolta(TComponent* owner) : TDataModule(owner) {
    ReadResources({"DNmZolta.dfm"});
}

// The resource refers to its handlers by these texts, so renaming a method means keeping its text
// here in step with DNmZolta.dfm.
void TDtmNmZolta::PublishMethods(MethodTable& table) {
    TDataModule::PublishMethods(table);
    table.Add("QryNmZoltaCalcFields", this, &TDtmNmZolta::QryNmZoltaCalcFields);
    table.Add("QryNmZoltaCOD_EMPOValidate", this, &TDtmNmZolta::QryNmZoltaCOD_EMPOValidate);
    table.Add("QryNmZoltaCOD_EMPLValidate", this, &TDtmNmZolta::QryNmZoltaCOD_EMPLValidate);
    table.Add("QryNmZoltaCOD_EMPDValidate", this, &TDtmNmZolta::QryNmZoltaCOD_EMPDValidate);
    table.Add("QryNmZoltaCOD_CCOSValidate", this, &TDtmNmZolta::QryNmZoltaCOD_CCOSValidate);
    table.Add("QryNmZoltaCOD_CONCValidate", this, &TDtmNmZolta::QryNmZoltaCOD_CONCValidate);
    table.Add("QryNmZoltaBeforePost", this, &TDtmNmZolta::QryNmZoltaBeforePost);
    table.Add("QryNmZoltaPOR_DISTValidate", this, &TDtmNmZolta::QryNmZoltaPOR_DISTValidate);
    table.Add("QryNmZoltaVAL_TRANValidate", this, &TDtmNmZolta::QryNmZoltaVAL_TRANValidate);
    table.Add("QryNmZoltaAgrCalcFields", this, &TDtmNmZolta::QryNmZoltaAgrCalcFields);
    table.Add("frxRptExcelGetValue", this, &TDtmNmZolta::frxRptExcelGetValue);
}

void TDtmNmZolta::Loaded() {
    TDataModule::Loaded();
    FIND_PUBLISHED(QryNmZolta);
    FIND_PUBLISHED(QryNmZoltaACT_USUA);
    FIND_PUBLISHED(QryNmZoltaACT_HORA);
    FIND_PUBLISHED(QryNmZoltaACT_ESTA);
    FIND_PUBLISHED(QryNmZoltaCOD_EMPO);
    FIND_PUBLISHED(QryNmZoltaCOD_EMPL);
    FIND_PUBLISHED(QryNmZoltaNRO_CONT);
    FIND_PUBLISHED(QryNmZoltaCOD_EMPD);
    FIND_PUBLISHED(QryNmZoltaCOD_CCOS);
    FIND_PUBLISHED(QryNmZoltaFEC_PROC);
    FIND_PUBLISHED(QryNmZoltaCOD_CUEN);
    FIND_PUBLISHED(QryNmZoltaCOD_CONC);
    FIND_PUBLISHED(QryNmZoltaPOR_DIST);
    FIND_PUBLISHED(QryNmZoltaVAL_TRAN);
    FIND_PUBLISHED(QryNmZoltaDtfNmbEmpr);
    FIND_PUBLISHED(QryNmZoltaDtfNmbEmpl);
    FIND_PUBLISHED(QryNmZoltaDtfApeEmpl);
    FIND_PUBLISHED(QryNmZoltaDtfNmbEmpd);
    FIND_PUBLISHED(QryNmZoltaDtfNmbCcos);
    FIND_PUBLISHED(QryNmZoltaDtfNmbConc);
    FIND_PUBLISHED(QryNmZoltaDtfNmbCuen);
    FIND_PUBLISHED(QryGnEmpre);
    FIND_PUBLISHED(QryGnEmpreCOD_EMPR);
    FIND_PUBLISHED(QryGnEmpreNOM_EMPR);
    FIND_PUBLISHED(QryGnEmpreNIT_EMPR);
    FIND_PUBLISHED(QryGnEmprePAI_EMPR);
    FIND_PUBLISHED(QryGnEmpreBMP_REPO);
    FIND_PUBLISHED(QryBiEmple);
    FIND_PUBLISHED(QryBiEmpleCOD_EMPL);
    FIND_PUBLISHED(QryBiEmpleNOM_EMPL);
    FIND_PUBLISHED(QryBiEmpleAPE_EMPL);
    FIND_PUBLISHED(QryBiEmpleCOD_INTE);
    FIND_PUBLISHED(QryNmContr);
    FIND_PUBLISHED(QryNmContrCOD_EMPL);
    FIND_PUBLISHED(QryNmContrNRO_CONT);
    FIND_PUBLISHED(QryGnCcost);
    FIND_PUBLISHED(QryGnCcostCOD_CCOS);
    FIND_PUBLISHED(QryGnCcostNOM_CCOS);
    FIND_PUBLISHED(QryNmConce);
    FIND_PUBLISHED(QryNmConceCOD_CONC);
    FIND_PUBLISHED(QryNmConceNOM_CONC);
    FIND_PUBLISHED(QryNmNcmco);
    FIND_PUBLISHED(QryNmNcmcoCOD_CUEN);
    FIND_PUBLISHED(QryNmNcmcoNOM_CUEN);
    FIND_PUBLISHED(QryNmZoltaAgr);
    FIND_PUBLISHED(QryNmZoltaAgrCOD_CUEN);
    FIND_PUBLISHED(QryNmZoltaAgrCOD_EMPO);
    FIND_PUBLISHED(QryNmZoltaAgrCOD_EMPL);
    FIND_PUBLISHED(QryNmZoltaAgrCOD_EMPD);
    FIND_PUBLISHED(QryNmZoltaAgrCOD_CCOS);
    FIND_PUBLISHED(QryNmZoltaAgrVAL_TRAN);
    FIND_PUBLISHED(QryNmZoltaAgrDtfNmbEmpr);
    FIND_PUBLISHED(QryNmZoltaAgrDtfNmbEmpd);
    FIND_PUBLISHED(QryNmZoltaAgrDtfNmbCcos);
    FIND_PUBLISHED(QryNmZoltaAgrDtfNmbEmpl);
    FIND_PUBLISHED(PrinterSetupDialog);
    FIND_PUBLISHED(frxRptNmZolta);
    FIND_PUBLISHED(frxRptExcel);
    FIND_PUBLISHED(frxDBDtsNmZolta);
    FIND_PUBLISHED(frxDBDtsNmZoltaAgr);
    FIND_PUBLISHED(frxDBDtsGnEmpre);
    FIND_PUBLISHED(frxXLSExport);
    FIND_PUBLISHED(frxPDFExport);
    QryNmZolta->SetLookUpMemory(names_);
    QryNmZoltaAgr->SetLookUpMemory(names_);
}

void TDtmNmZolta::LookUp(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params) {
    // Closed first so that the Open below asks the server with the new parameters instead of
    // keeping the previous result.
    dataSet.Close();
    for (const auto& [name, source] : params) SetParam(dataSet.Params().ParamByName(name), *source);
    dataSet.Open();
}

// The dataset stays open on the row it found, so a caller can go on to read other fields from it,
// as the contract check does, without a second query.
bool TDtmNmZolta::Exists(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params) {
    LookUp(dataSet, params);
    return !dataSet.IsEmpty();
}

const SLookUpMemory::Answer& TDtmNmZolta::Remembered(SClientDataSet& dataSet,
                                                     std::initializer_list<LookUpParam> params) {
    // A look-up takes two parameters at most.
    std::array<Variant, 2> key;
    std::size_t count = 0;
    for (const auto& [name, source] : params) key.at(count++) = source->Value();
    return names_->Ask(dataSet, std::span<const Variant>(key.data(), count), [&] { LookUp(dataSet, params); });
}

const std::string& TDtmNmZolta::NameOf(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params,
                                const TField& name) {
    return Remembered(dataSet, params).Text(name);
}

void TDtmNmZolta::QryNmZoltaCOD_EMPOValidate(TField*) {
    // Emptying the field is accepted without a query and leaves the employee and concept alone.
    if (QryNmZoltaCOD_EMPO->IsNull()) return;
    // The employee and the concept belong to the origin company; they go
    // even when the new company is then refused.
    QryNmZoltaCOD_EMPL->Clear();
    QryNmZoltaCOD_CONC->Clear();
    // Raised inside the validation, the exception is what keeps the new code out of the row.
    if (!Exists(*QryGnEmpre, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPO}})) throw Exception(kEmpresaNoExiste);
}

void TDtmNmZolta::QryNmZoltaCOD_EMPLValidate(TField*) {
    // An empty code passes without a query, so the company check can clear this field without
    // being refused.
    if (QryNmZoltaCOD_EMPL->IsNull()) return;
    // One list serves both look-ups, since the employee and contract datasets name their
    // parameters alike. It holds pointers to the fields, whose values are read when each look-up
    // runs.
    const std::initializer_list<LookUpParam> employee = {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPO},
                                                         {"PFL_COD_EMPL", QryNmZoltaCOD_EMPL}};
    if (!Exists(*QryBiEmple, employee)) {
        // The focus moves before the throw, as nothing after the throw would run.
        FocusEmployeeEdit();
        throw Exception(kEmpleadoNoExiste);
    }
    // A contract already in the row (the lookup list writes it first) stays.
    if (!QryNmZoltaNRO_CONT->IsNull()) return;
    if (!Exists(*QryNmContr, employee)) {
        FocusEmployeeEdit();
        throw Exception(kSinContratoActivo);
    }
    // QryNmContr is still open on the result of the check just above, so this takes the contract
    // of its first row.
    QryNmZoltaNRO_CONT->SetAsString(QryNmContrNRO_CONT->AsString());
}

void TDtmNmZolta::QryNmZoltaCOD_EMPDValidate(TField*) {
    if (QryNmZoltaCOD_EMPD->IsNull()) return;
    // A cost centre belongs to its destination company, so it is cleared before the check and goes
    // even when the new company is refused.
    QryNmZoltaCOD_CCOS->Clear();
    if (!Exists(*QryGnEmpre, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPD}})) throw Exception(kEmpresaNoExiste);
}

void TDtmNmZolta::QryNmZoltaCOD_CCOSValidate(TField*) {
    // A cost centre is looked up within the destination company, so without that company there is
    // no query to make.
    if (QryNmZoltaCOD_EMPD->IsNull() || QryNmZoltaCOD_CCOS->IsNull()) return;
    if (!Exists(*QryGnCcost, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPD}, {"PSM_COD_CCOS", QryNmZoltaCOD_CCOS}}))
        throw Exception(kCentroNoExiste);
}

void TDtmNmZolta::QryNmZoltaCOD_CONCValidate(TField*) {
    // Concepts are looked up within the origin company, so both codes are needed before the server
    // is asked.
    if (QryNmZoltaCOD_EMPO->IsNull() || QryNmZoltaCOD_CONC->IsNull()) return;
    if (!Exists(*QryNmConce, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPO}, {"PSM_COD_CONC", QryNmZoltaCOD_CONC}}))
        throw Exception(kConceptoNoExiste);
}

void TDtmNmZolta::QryNmZoltaPOR_DISTValidate(TField* Sender) {
    // The limit applies to the field that raised the event.
    RefuseAboveMaximum(*Sender, kMaximoPorcentaje);
}

void TDtmNmZolta::QryNmZoltaVAL_TRANValidate(TField* Sender) {
    RefuseAboveMaximum(*Sender, kMaximoValor);
}

void TDtmNmZolta::QryNmZoltaCalcFields(TDataSet*) {
    // Each name is written once: its look-up's text, or empty text when the
    // row lacks the codes it is looked up by.
    static const std::string none;
    const std::string *origin = &none, *firstName = &none, *lastName = &none, *payConcept = &none;
    const std::string *destination = &none, *costCentre = &none, *account = &none;
    if (!QryNmZoltaCOD_EMPO->IsNull()) {
        origin = &NameOf(*QryGnEmpre, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPO}}, *QryGnEmpreNOM_EMPR);
        if (!QryNmZoltaCOD_EMPL->IsNull()) {
            const SLookUpMemory::Answer& employee =
                Remembered(*QryBiEmple, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPO}, {"PFL_COD_EMPL", QryNmZoltaCOD_EMPL}});
            firstName = &employee.Text(*QryBiEmpleNOM_EMPL);
            lastName = &employee.Text(*QryBiEmpleAPE_EMPL);
        }
        if (!QryNmZoltaCOD_CONC->IsNull())
            payConcept = &NameOf(*QryNmConce, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPO}, {"PSM_COD_CONC", QryNmZoltaCOD_CONC}},
                              *QryNmConceNOM_CONC);
    }
    if (!QryNmZoltaCOD_EMPD->IsNull()) {
        destination = &NameOf(*QryGnEmpre, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPD}}, *QryGnEmpreNOM_EMPR);
        if (!QryNmZoltaCOD_CCOS->IsNull())
            costCentre = &NameOf(*QryGnCcost, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPD}, {"PSM_COD_CCOS", QryNmZoltaCOD_CCOS}},
                                 *QryGnCcostNOM_CCOS);
    }
    // The account's name comes from the destination company's chart of accounts.
    if (!QryNmZoltaCOD_CUEN->IsNull() && !Trim(QryNmZoltaCOD_CUEN->AsString()).empty())
        account = &NameOf(*QryNmNcmco, {{"PSM_COD_EMPR", QryNmZoltaCOD_EMPD}, {"PST_COD_CUEN", QryNmZoltaCOD_CUEN}},
                          *QryNmNcmcoNOM_CUEN);
    QryNmZoltaDtfNmbEmpr->SetAsString(*origin);
    QryNmZoltaDtfNmbEmpl->SetAsString(*firstName);
    QryNmZoltaDtfApeEmpl->SetAsString(*lastName);
    QryNmZoltaDtfNmbEmpd->SetAsString(*destination);
    QryNmZoltaDtfNmbCcos->SetAsString(*costCentre);
    QryNmZoltaDtfNmbConc->SetAsString(*payConcept);
    QryNmZoltaDtfNmbCuen->SetAsString(*account);
}

void TDtmNmZolta::QryNmZoltaAgrCalcFields(TDataSet*) {
    for (TStringField* name : {QryNmZoltaAgrDtfNmbEmpr, QryNmZoltaAgrDtfNmbEmpl, QryNmZoltaAgrDtfNmbEmpd,
                               QryNmZoltaAgrDtfNmbCcos})
        name->SetAsString("");
    if (!QryNmZoltaAgrCOD_EMPO->IsNull()) {
        QryNmZoltaAgrDtfNmbEmpr->SetAsString(
            NameOf(*QryGnEmpre, {{"PSM_COD_EMPR", QryNmZoltaAgrCOD_EMPO}}, *QryGnEmpreNOM_EMPR));
        if (!QryNmZoltaAgrCOD_EMPL->IsNull()) {
            const SLookUpMemory::Answer& employee = Remembered(
                *QryBiEmple, {{"PSM_COD_EMPR", QryNmZoltaAgrCOD_EMPO}, {"PFL_COD_EMPL", QryNmZoltaAgrCOD_EMPL}});
            if (employee.Found())
                QryNmZoltaAgrDtfNmbEmpl->SetAsString(Trim(employee.Text(*QryBiEmpleNOM_EMPL)) + " " +
                                                     Trim(employee.Text(*QryBiEmpleAPE_EMPL)));
        }
    }
    // The cost centre is named in the destination company.
    if (!QryNmZoltaAgrCOD_EMPD->IsNull()) {
        QryNmZoltaAgrDtfNmbEmpd->SetAsString(
            NameOf(*QryGnEmpre, {{"PSM_COD_EMPR", QryNmZoltaAgrCOD_EMPD}}, *QryGnEmpreNOM_EMPR));
        if (!QryNmZoltaAgrCOD_CCOS->IsNull())
            QryNmZoltaAgrDtfNmbCcos->SetAsString(NameOf(
                *QryGnCcost, {{"PSM_COD_EMPR", QryNmZoltaAgrCOD_EMPD}, {"PSM_COD_CCOS", QryNmZoltaAgrCOD_CCOS}},
                *QryGnCcostNOM_CCOS));
    }
}

void TDtmNmZolta::frxRptExcelGetValue(const std::string& VarName, Variant& Value) {
    // The comparison is case-sensitive. The two period dates are stored as plain doubles, so
    // FromDate is used to hand them to the report as dates rather than numbers.
    if (VarName == "gStNomProg") Value = gStNomProg;
    else if (VarName == "gStDateFormat") Value = FormatSettings().ShortDateFormat;
    else if (VarName == "gStCodUsua") Value = gStCodUsua;
    else if (VarName == "gDtFecInic") Value = Variant::FromDate(gDtFecInic);
    else if (VarName == "gDtFecFina") Value = Variant::FromDate(gDtFecFina);
}

void TDtmNmZolta::QryNmZoltaBeforePost(TDataSet*) {
    // The state tells a new row from a changed one and is read once for the tests below.
    const TDataSetState state = QryNmZolta->State();
    if (IsEditState(state)) {
        QryNmZoltaACT_USUA->SetAsString(gStCodUsua);
        // Costs one call to the server for each row posted in an edit state, and an exception from
        // that call leaves this handler before the row's status is set.
        QryNmZoltaACT_HORA->SetAsDateTime(ServerTime());
    }
    // A new row is marked A and a changed one M, so a row inserted and later edited goes from A to
    // M.
    if (state == TDataSetState::dsInsert) QryNmZoltaACT_ESTA->SetAsString("A");
    if (state == TDataSetState::dsEdit) QryNmZoltaACT_ESTA->SetAsString("M");
}

double TDtmNmZolta::ServerTime() {
    // The resource makes the screen's connection every dataset's remote server.
    TDCOMConnection* connection = QryNmZolta->RemoteServer();
    if (!connection) throw EDatabaseError(QryNmZolta->Name() + ": Missing remote server");
    // The stamp uses the server's answer rather than the workstation's clock, so rows posted from
    // different machines share one time source.
    return connection->GetAppServer().Call("BuscarFechaServidor", {}).AsDateTime();
}

void TDtmNmZolta::FocusEmployeeEdit() {
    // A target that has been set takes precedence over the screen. With neither a target nor a
    // screen nothing happens, and the caller still goes on to throw its message.
    if (employeeEditFocus_) employeeEditFocus_->FocusEmployeeEdit();
    else if (FrmNmZolta) FrmNmZolta->DBEdtCodEmpl->SetFocus();
}
