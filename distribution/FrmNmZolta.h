#pragma once

#include <initializer_list>
#include <string>

#include "framework/MaestroSinEmpresa.h"

class TBatchMove;
class TDBEdit;
class TField;
class TGroupBox;
class TLabel;
class TMainMenu;
class TTable;
class TVInfoAyuda;
class TVNotas;
class TVPField;
class TVxFecha;
class SClientDataSet;

// The module's screen: the maintenance of NM_ZOLTA's distribution rows
// through the data module's QryNmZolta, on the master form's tool bar, grid
// and menus, with a detail area of two group boxes, five lookup buttons, a
// date button, a notes button and information links on the company labels.
class TFrmNmZolta : public TfrmMaestroSinEmpresa {
public:
    explicit TFrmNmZolta(TComponent* owner);

    void PublishMethods(MethodTable& table) override;
    void Loaded() override;

    // Start-up: program name and data binding, the master form's start-up,
    // then the notes user and the information links.
    void FormCreate(TObject* Sender);
    std::string NomProg();
    // The master form's query by example; afterwards its date pattern counts as not set.
    void DBQbe1Click(TObject* Sender);

    void VPFieldCodEmpoClick(TObject* Sender);
    void VPFieldCodEmpdClick(TObject* Sender);
    void VPFieldCodEmplClick(TObject* Sender);
    void VPFieldCodCcosClick(TObject* Sender);
    void VPFieldCodConcClick(TObject* Sender);
    void VPFieldCodEmpoAssignSQL(TObject* Sender);
    void VPFieldCodEmpdAssignSQL(TObject* Sender);
    void VPFieldCodEmplAssignSQL(TObject* Sender);
    void VPFieldCodCcosAssignSQL(TObject* Sender);
    void VPFieldCodConcAssignSQL(TObject* Sender);
    void dtsFrmStateChange(TObject* Sender);
    void DBEdtCodEmplEnter(TObject* Sender);
    void DBEdtCodCcosEnter(TObject* Sender);
    void DBEdtCodConcEnter(TObject* Sender);
    void DBGFrmColEnter(TObject* Sender);
    void DBGFrmEditButtonClick(TObject* Sender);
    // The reports of the grid's rows (FrmNmZoltaReportes.cpp).
    void BtnReporteClick(TObject* Sender);
    // Writes the audit-date filter's dates into the grid's statement, then the master form's dynamic reports.
    void SpdBttnReportesClick(TObject* Sender);

    // Published components the screen adds.
    TBatchMove* BtmExportar = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* LblCodEmpl = nullptr;
    TLabel* Label1 = nullptr;
    TVPField* VPFieldCodEmpl = nullptr;
    TLabel* Label7 = nullptr;
    TDBEdit* DBEdtCodEmpl = nullptr;
    TDBEdit* DBEdit6 = nullptr;
    TDBEdit* DBEdit7 = nullptr;
    TLabel* Label2 = nullptr;
    TDBEdit* DBEdtNroCont = nullptr;
    TVNotas* VNotas = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* LblCodEmpo = nullptr;
    TVPField* VPFieldCodEmpo = nullptr;
    TDBEdit* DBEdtCodEmpo = nullptr;
    TDBEdit* DBEdit2 = nullptr;
    TLabel* LblCodEmpd = nullptr;
    TVPField* VPFieldCodEmpd = nullptr;
    TDBEdit* DBEdtCodEmpd = nullptr;
    TDBEdit* DBEdit4 = nullptr;
    TLabel* Label4 = nullptr;
    TDBEdit* DBEdtFecProc = nullptr;
    TVxFecha* VxFecProc = nullptr;
    TVPField* VPFieldCodCcos = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    TDBEdit* DBEdtCodCcos = nullptr;
    TLabel* LblCodCcos = nullptr;
    TLabel* Label3 = nullptr;
    TDBEdit* DBEdtCodCuen = nullptr;
    TLabel* LblCodConc = nullptr;
    TDBEdit* DBEdtCodConc = nullptr;
    TDBEdit* DBEdit5 = nullptr;
    TVPField* VPFieldCodConc = nullptr;
    TLabel* Label6 = nullptr;
    TDBEdit* DBEdtPorDist = nullptr;
    TLabel* Label8 = nullptr;
    TDBEdit* DBEdtValTran = nullptr;
    TVInfoAyuda* VInfoAyuda = nullptr;
    SClientDataSet* QryPermiso = nullptr;
    SClientDataSet* qryError = nullptr;
    TTable* TblExportar = nullptr;
    TMainMenu* MMnFrm1 = nullptr;

private:
    // The paths of the linked programs, for the company labels' information links.
    void CrearVinculosInformacion();

    bool Insertando() const;
    TField& Campo(const std::string& nombre) const;
    // Refuses a dependent code while its company is empty: the focus goes
    // to the company's edit first.
    void ExigirEmpresa(const std::string& empresa, TDBEdit& edit, const std::string& mensaje);
    void ExigirEmpresaOrigen(const std::string& mensaje);
    void ExigirEmpresaDestino(const std::string& mensaje);
    static void AsignarSQL(TVPField& boton, std::initializer_list<std::string> lineas);
    // Editable: read-only off, in the editing colour; otherwise locked in grey.
    static void PermitirEdicion(TDBEdit& edit, bool editable);
    void PermitirEdicion(const std::string& campo, bool editable);
    // The field name of the grid's selected column; empty without one.
    std::string CampoSeleccionado() const;
    // While the dependent column is selected and its company is empty: back
    // to the company's column, the dependent code cleared, and a refusal.
    void RechazarColumnaSinEmpresa(const std::string& dependiente, const std::string& empresa,
                                   const std::string& mensaje);
};

extern TFrmNmZolta* FrmNmZolta;
