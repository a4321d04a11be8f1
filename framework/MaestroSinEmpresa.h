#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Form.h"
#include "platform/win/Libraries.h"

class SClientDataSet;
class SDCOMConnection;
class TDCOMConnection;
class TClientDataSet;
class TColorDialog;
class TDataSource;
class TField;
class TImage;
class TMainMenu;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TScrollBox;
class TSpeedButton;
class TVDatasetLog;
class TVNavegador;
class TVNotas;
class TVorlixDBgrid;
class TVXDBQbe;

// The suite's generic maintenance form: a tool bar over a grid that shares
// its area with a detail area, an audit panel, a status line and a main
// menu whose last item shows the connection. Its start-up connects to the
// application server, logs in and prepares the screen; its application-wide
// handlers show every unhandled exception through the suite's error library.
//
// A screen derives from it and, as the last step of its constructor, reads
// this form's resource and then its own:
//
//   ReadResources({"TfrmMaestroSinEmpresa", "TFrmNmZolta"});
//
// The resource binds the show event to FormCreate by name, so a screen's own
// FormCreate (which then calls this one) runs the start-up.
class TfrmMaestroSinEmpresa : public TForm {
public:
    explicit TfrmMaestroSinEmpresa(TComponent* owner);
    ~TfrmMaestroSinEmpresa() override;

    void PublishMethods(MethodTable& table) override;
    // Finds the published components once the resource has made them.
    void Loaded() override;

    // Start-up; the screen sets gStNomProg and the master dataset first.
    void FormCreate(TObject* Sender);
    // The application's exception handler; a null error is "no exception object".
    void AppException(TObject* Sender, Exception* E);
    // Brings the host's task administrator to the front.
    void MostrarAdmonTareas(TObject* Sender);

    // Shell.
    void MostrarInfoConexion(const std::string& motor, const std::string& base, const std::string& servidor);
    void PrepararPantalla();
    void MostrarAyuda(TObject* Sender);
    void ObjectMouseEnter(TObject* Sender);
    void ObjectMouseLeave(TObject* Sender);
    void AfterOpenMaestro(TDataSet* DataSet);
    void SpeedButton1Click(TObject* Sender);
    void DBGFrmDblClick(TObject* Sender);
    void spCopiarClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char32_t& Key);
    void FormDestroy(TObject* Sender);
    void CambiarAltura(int Alto);
    void CambiarTamano(int Alto, int Ancho);
    void dtsFrmDataChange(TObject* Sender, TField* Field);
    void ColorControl(TObject* Sender);

    // Tools of the form that its resource binds; the screen shadows the
    // first two and calls them.
    void DBQbe1Click(TObject* Sender);
    void SpdBttnReportesClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void SpdBttnCorreoClick(TObject* Sender);
    void SpdBttnGraphClick(TObject* Sender);
    void SpBAyudaClick(TObject* Sender);
    void SpBExcelClick(TObject* Sender);
    void spAccessExportClick(TObject* Sender);
    void SpFiltroFechaClick(TObject* Sender);
    void TBtnFiltroClick(TObject* Sender);
    void ImgVorliXClick(TObject* Sender);
    void GenerarReportes1Click(TObject* Sender);
    void QBE1Click(TObject* Sender);
    void LogRegistro1Click(TObject* Sender);
    void LogGeneral1Click(TObject* Sender);
    void LogRegistro2Click(TObject* Sender);
    void LogGeneral2Click(TObject* Sender);
    void Texto1Click(TObject* Sender);
    void MnuIExportXMLClick(TObject* Sender);
    void Ayuda1Click(TObject* Sender);
    void zzz1Click(TObject* Sender);
    void AcercadeVorliX1Click(TObject* Sender);
    void ColorFoco1Click(TObject* Sender);
    void DesactivarColores1Click(TObject* Sender);
    void ColoresDefault1Click(TObject* Sender);
    void ColorFilaA1Click(TObject* Sender);
    void ColorFilaB1Click(TObject* Sender);
    // The colour dialog for the colour item that sent it.
    void CustomColor(TObject* Sender);
    void PpFiltroPopup(TObject* Sender);

    // Saved queries and the audit-date filter, bound by code.
    void MyPopupHandler(TObject* Sender);
    void SpFecFiltrClick(TObject* Sender);
    void EdtFecFiltKeyPress(TObject* Sender, char32_t& Key);
    void EdtFecFiltExit(TObject* Sender);
    // The alias of the main table in the grid's statement; empty when it has none.
    std::string AliasTablaPrincipal() const;
    // The grid's start-up statement (gStSqlBase) with a condition text and an order text.
    std::string ArmarConsultaFiltrada(const std::string& condicion, const std::string& orden) const;

    // The saved dynamic reports, charts and word-processor merges of the
    // program: the three submenus of the tools menu, and the handlers that
    // create, delete, edit and open them through the sibling libraries.
    void CargarReportesDinamicos();
    void CargarGraficasDinamicas();
    void CargarCombinacionesWord();
    // The definition number of a submenu item: its text up to the first
    // blank, without the "&"; EConvertError when that is no integer.
    int NumeroOpcionMenu(const std::string& caption) const;
    void EliminarReportesDinamicos1Click(TObject* Sender);
    void EditarReporteDinamicos1Click(TObject* Sender);
    void ClickReporteDinamico(TObject* Sender);
    void Eliminar2Click(TObject* Sender);
    void EditarGraficaDinamicaClick(TObject* Sender);
    void ClickGraficaDinamica(TObject* Sender);
    void EliminarCombinacionWord1Click(TObject* Sender);
    void EditarCombinacionWord1Click(TObject* Sender);
    void ClickCombinacionWord(TObject* Sender);

    // Grid exports: 1 writes the grid's rows as tab-separated text, 2 the
    // grid dataset's XML data packet; the fields the text takes; the level
    // names of the spreadsheet export's own dataset.
    void ExportarCDS(std::int16_t pSmOpcion, const std::string& pStArchivo);
    bool pGFiltrarCopia(TField* pFdCampo);
    void ExpExcelOnCalcFields(TDataSet* DataSet);

    // Run-time items of the tools menu.
    void Correo2Click(TObject* Sender);
    void SumatoriaColumnaClick(TObject* Sender);

    // Group delete and update: the two lines of the delete statement of the
    // grid's rows, and whether the grid's statement names one table. The
    // server writes the log row of a one-statement operation with it.
    void GenerarSqlBorrado(TStringList& pStSql);
    bool EsConsultaDeUnaTabla();
    // Writes the grid's three colours to the texts file.
    void GuardarColoresGrilla();

    // Published components.
    SDCOMConnection* DCOMCnction = nullptr;
    TDataSource* dtsFrm = nullptr;
    TVXDBQbe* DBQbe1 = nullptr;
    TVNotas* NotasVorlix = nullptr;
    TVorlixDBgrid* DBGFrm = nullptr;
    TScrollBox* ScBFrm = nullptr;
    TVNavegador* VNvgdrFrm = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* spbReporte = nullptr;
    TSpeedButton* spbPreview = nullptr;
    TSpeedButton* SpFiltroFecha = nullptr;
    TPanel* PnlFecFilt = nullptr;
    TImage* ImgVorlix = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* PD = nullptr;
    TPanel* pnlEmpresa = nullptr;
    TPanel* pnlUsuario = nullptr;
    TPanel* pnlPrograma = nullptr;
    TPanel* pnlMotor = nullptr;
    TMainMenu* MMnFrm = nullptr;
    TMenuItem* Exportar1 = nullptr;
    TMenuItem* Correo1 = nullptr;
    TMenuItem* InfoBde = nullptr;
    TClientDataSet* CdsTemporal = nullptr;
    SClientDataSet* CdsTmpExpExcel = nullptr;
    TVDatasetLog* VDtstLgFrm = nullptr;
    TPopupMenu* PpMGrilla = nullptr;
    TPopupMenu* PpFiltro = nullptr;
    TColorDialog* ColorGrilla = nullptr;
    TSaveDialog* Exportar = nullptr;

    // Fields.
    std::uint32_t gHandleTareas = 0;      // the host's task administrator window
    std::unique_ptr<TStringList> Lista;   // field structure of the master dataset for the group update
    bool Bandera = false;                 // the dynamic submenus are still to be built
    std::string gStSqlExcel;              // head of the spreadsheet export's statement

protected:
    // Start-up steps.
    std::vector<std::string> ObtenerDireccionesIP();
    void CargarGlifosComponentes();
    void LeerParametrosSesion();
    void AsignarServidorComponentes();
    void AsignarEventosAplicacion();
    void Conectar();
    // Returns the login result; the answer is left in `respuesta`.
    int IniciarSesion(Variant& respuesta);
    void VerificarTraspasoSesion(int resultadoLogin);
    bool VerificarUsuarioConexion(const std::string& mensaje, bool bloqueado);
    bool VerificarHandleTareas(const std::string& programa);
    void BorrarRegistroTareas(const std::string& programa);
    void GrabarVinculo(const std::string& titulo);
    void AbrirConsultaInicial();
    void AsignarFormatoFecha(const std::string& formato);
    void ConfigurarLogDataset();
    void MostrarGlifoNotas();
    void CargarGlifosMenu();
    void CrearMenuAdmonTareas();
    void GenerarEstructuraActualizacion();

    // Permissions, decided once from the login's profile text.
    void PgnVerificarPermisos();
    // Flags 1 to 9 of the profile: "S", "N" or whatever character stood there.
    void AplicarPermisos(std::array<std::string, 9> banderas);
    // The modify, insert, delete and query flags, a variant array of four
    // texts, applied to the navigators inside the container at any depth.
    void AplicarPermisosNavegadores(TWinControl* contenedor, const Variant& permisos);
    void AgregarColumnasAuditoria();

    // The audit-date filter's edits and run button, and the saved-query button's image.
    void CrearControlesFiltroFecha();
    // Gives the grid's suite dataset a new statement, its parameters listed afresh.
    void AsignarSentenciaGrilla(SClientDataSet& grilla, const std::string& sentencia);
    // Opens the grid's dataset and runs its after-scroll handler.
    void AbrirGrilla(TDataSet& grilla);

    // The grid's colours from textos.ini, and the tools menu.
    void CargarColoresGrilla();
    void CrearMenuHerramientas();

    // The master dataset: the dataset of DBQbe1.
    TDataSet* DatasetMaestro() const;
    // The form's title, from the notes button.
    std::string TituloForma() const;

    // What the grid's dataset hands the sibling libraries: the connection
    // through which it reaches the application server.
    TDCOMConnection* EnlaceDatasetGrilla() const;

    void BeforeDestruction() override;

private:
    // Gives the host back the application's and the screen's handlers that
    // this form's start-up replaced; nothing when it replaced none.
    void DevolverManejadores();

    std::string gStSvrVersion;
    std::string gStSvrDate;
    std::string gStName;
    std::string avisoPorDefecto_;  // the hint line's resource caption
    bool gBoCambioColor = false;
    HMODULE gHVOprGrafica = 0;
    HMODULE gHVOpDReport = 0;
    HMODULE gHVOpGnFunci = 0;
    HMODULE gHVOpCorreo = 0;
    HMODULE gHVOpError = 0;
    HMODULE gHVOpManRepo = 0;
};
