#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/suite/LookUpMemory.h"

#include "platform/vcl/DataModule.h"

class SClientDataSet;
class TBlobField;
class TDataSet;
class TDateTimeField;
class TField;
class TFloatField;
class TPrinterSetupDialog;
class TReport;
class TReportDBDataSet;
class TReportPDFExport;
class TReportXLSExport;
class TSmallintField;
class TStringField;
class Variant;

// Where the employee checks put the focus before they refuse a value: the
// screen's employee edit DBEdtCodEmpl. A test can put its own target in.
class TEmployeeEditFocus {
public:
    virtual ~TEmployeeEditFocus() = default;
    virtual void FocusEmployeeEdit() = 0;
};

// The rows of NM_ZOLTA for the screen: the main dataset QryNmZolta, the six
// look-up datasets that ask the server for one company, employee, active
// contract, cost centre, concept or account at a time, the validations of
// the key fields, the seven display names of each row and the audit stamp
// of each posted row. The names' answers are remembered per look-up and
// key while the rows stay as read (both datasets with names forget them
// when they read their rows and before they send a change); every check
// asks the server again.
class TDtmNmZolta : public TDataModule {
public:
    explicit TDtmNmZolta(TComponent* owner);

    void PublishMethods(MethodTable& table) override;
    // Finds the published components once the resource has made them.
    void Loaded() override;

    // Handlers bound by the resource.
    void QryNmZoltaCalcFields(TDataSet* DataSet);
    void QryNmZoltaCOD_EMPOValidate(TField* Sender);
    void QryNmZoltaCOD_EMPLValidate(TField* Sender);
    void QryNmZoltaCOD_EMPDValidate(TField* Sender);
    void QryNmZoltaCOD_CCOSValidate(TField* Sender);
    void QryNmZoltaCOD_CONCValidate(TField* Sender);
    void QryNmZoltaBeforePost(TDataSet* DataSet);
    void QryNmZoltaPOR_DISTValidate(TField* Sender);
    void QryNmZoltaVAL_TRANValidate(TField* Sender);
    // The names of the summed rows of the spreadsheet report.
    void QryNmZoltaAgrCalcFields(TDataSet* DataSet);
    // The reports' variables, by their exact names; any other name keeps its value.
    void frxRptExcelGetValue(const std::string& VarName, Variant& Value);

    // The period of the last spreadsheet report; it only labels the sheet.
    double FecInic() const { return gDtFecInic; }
    void SetFecInic(double value) { gDtFecInic = value; }
    double FecFina() const { return gDtFecFina; }
    void SetFecFina(double value) { gDtFecFina = value; }

    // Null (the default): the screen's employee edit, when the screen exists.
    void SetEmployeeEditFocus(TEmployeeEditFocus* target) { employeeEditFocus_ = target; }

    // Published components.
    SClientDataSet* QryNmZolta = nullptr;
    TStringField* QryNmZoltaACT_USUA = nullptr;
    TDateTimeField* QryNmZoltaACT_HORA = nullptr;
    TStringField* QryNmZoltaACT_ESTA = nullptr;
    TSmallintField* QryNmZoltaCOD_EMPO = nullptr;
    TFloatField* QryNmZoltaCOD_EMPL = nullptr;
    TStringField* QryNmZoltaNRO_CONT = nullptr;
    TSmallintField* QryNmZoltaCOD_EMPD = nullptr;
    TSmallintField* QryNmZoltaCOD_CCOS = nullptr;
    TDateTimeField* QryNmZoltaFEC_PROC = nullptr;
    TStringField* QryNmZoltaCOD_CUEN = nullptr;
    TSmallintField* QryNmZoltaCOD_CONC = nullptr;
    TFloatField* QryNmZoltaPOR_DIST = nullptr;
    TFloatField* QryNmZoltaVAL_TRAN = nullptr;
    TStringField* QryNmZoltaDtfNmbEmpr = nullptr;
    TStringField* QryNmZoltaDtfNmbEmpl = nullptr;
    TStringField* QryNmZoltaDtfApeEmpl = nullptr;
    TStringField* QryNmZoltaDtfNmbEmpd = nullptr;
    TStringField* QryNmZoltaDtfNmbCcos = nullptr;
    TStringField* QryNmZoltaDtfNmbConc = nullptr;
    TStringField* QryNmZoltaDtfNmbCuen = nullptr;

    SClientDataSet* QryGnEmpre = nullptr;
    TSmallintField* QryGnEmpreCOD_EMPR = nullptr;
    TStringField* QryGnEmpreNOM_EMPR = nullptr;
    TFloatField* QryGnEmpreNIT_EMPR = nullptr;
    TSmallintField* QryGnEmprePAI_EMPR = nullptr;
    TBlobField* QryGnEmpreBMP_REPO = nullptr;

    SClientDataSet* QryBiEmple = nullptr;
    TFloatField* QryBiEmpleCOD_EMPL = nullptr;
    TStringField* QryBiEmpleNOM_EMPL = nullptr;
    TStringField* QryBiEmpleAPE_EMPL = nullptr;
    TStringField* QryBiEmpleCOD_INTE = nullptr;

    SClientDataSet* QryNmContr = nullptr;
    TFloatField* QryNmContrCOD_EMPL = nullptr;
    TStringField* QryNmContrNRO_CONT = nullptr;

    SClientDataSet* QryGnCcost = nullptr;
    TSmallintField* QryGnCcostCOD_CCOS = nullptr;
    TStringField* QryGnCcostNOM_CCOS = nullptr;

    SClientDataSet* QryNmConce = nullptr;
    TSmallintField* QryNmConceCOD_CONC = nullptr;
    TStringField* QryNmConceNOM_CONC = nullptr;

    SClientDataSet* QryNmNcmco = nullptr;
    TStringField* QryNmNcmcoCOD_CUEN = nullptr;
    TStringField* QryNmNcmcoNOM_CUEN = nullptr;

    SClientDataSet* QryNmZoltaAgr = nullptr;
    TStringField* QryNmZoltaAgrCOD_CUEN = nullptr;
    TSmallintField* QryNmZoltaAgrCOD_EMPO = nullptr;
    TFloatField* QryNmZoltaAgrCOD_EMPL = nullptr;
    TSmallintField* QryNmZoltaAgrCOD_EMPD = nullptr;
    TSmallintField* QryNmZoltaAgrCOD_CCOS = nullptr;
    TFloatField* QryNmZoltaAgrVAL_TRAN = nullptr;
    TStringField* QryNmZoltaAgrDtfNmbEmpr = nullptr;
    TStringField* QryNmZoltaAgrDtfNmbEmpd = nullptr;
    TStringField* QryNmZoltaAgrDtfNmbCcos = nullptr;
    TStringField* QryNmZoltaAgrDtfNmbEmpl = nullptr;
    TPrinterSetupDialog* PrinterSetupDialog = nullptr;

    // The grouped detail report and the summed cross-tab, with their datasets and export filters.
    TReport* frxRptNmZolta = nullptr;
    TReport* frxRptExcel = nullptr;
    TReportDBDataSet* frxDBDtsNmZolta = nullptr;
    TReportDBDataSet* frxDBDtsNmZoltaAgr = nullptr;
    TReportDBDataSet* frxDBDtsGnEmpre = nullptr;
    TReportXLSExport* frxXLSExport = nullptr;
    TReportPDFExport* frxPDFExport = nullptr;

private:
    // A parameter of a look-up and the field of the current row that gives its value.
    using LookUpParam = std::pair<const char*, const TField*>;

    // Closes the look-up dataset, sets its parameters from the fields and
    // opens it, which asks the server; it stays open on that result.
    void LookUp(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params);
    // Looks up and answers whether the server found a row.
    bool Exists(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params);
    // The remembered answer of the look-up for the fields' values, looked
    // up when not known.
    const SLookUpMemory::Answer& Remembered(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params);
    // The remembered text of `name` in the first row; empty when none.
    const std::string& NameOf(SClientDataSet& dataSet, std::initializer_list<LookUpParam> params, const TField& name);

    void FocusEmployeeEdit();
    double ServerTime();

    double gDtFecInic = 0;
    double gDtFecFina = 0;
    TEmployeeEditFocus* employeeEditFocus_ = nullptr;
    std::shared_ptr<SLookUpMemory> names_ = std::make_shared<SLookUpMemory>();
};

extern TDtmNmZolta* DtmNmZolta;
