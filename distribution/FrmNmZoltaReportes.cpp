// The screen's reports: the grouped detail report (previewed or printed)
// and the summed cross-tab for a spreadsheet, both from the rows the grid
// holds; and the dynamic-reports button, which writes the audit-date
// filter's dates into the grid's statement first.
#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "framework/PartesSentencia.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/report/Report.h"
#include "platform/report/ReportXlsExport.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Buttons.h"

namespace {

const char* const kSinRegistros = "No ha seleccionado ningún registro para previsualizar...";
const char* const kOrdenDetalle =
    "ORDER BY H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.FEC_PROC, H.COD_EMPD, H.COD_CCOS, H.COD_CUEN, H.COD_CONC ";
// The audit-date filter's condition as the grid's upper-case statement has it.
const char* const kCondicionFechas = "ACT_HORA >= :P_FEC_INIC AND ACT_HORA < :P_FEC_FINA AND";
// The distribution table's alias in the aggregate statement.
const char* const kAliasAgregada = "H";
const char* const kMarcaInicio = ":P_FEC_INIC";
const char* const kMarcaFin = ":P_FEC_FINA";

constexpr int kHastaElFinal = 0x7FFFFFFF;
constexpr std::int16_t kDetalle = 0;
constexpr std::int16_t kHojaDeCalculo = 1;

// The grid's statement split before its order: the order's fields and the conditions.
struct PartesConsulta {
    std::string orden;
    std::string donde;
};

// Cuts the order off the grid's statement, which then stays in upper case.
PartesConsulta PartirConsulta(SClientDataSet& grilla) {
    std::string sentencia = UpperCase(grilla.CommandText());
    PartesConsulta partes;
    if (const int orden = Pos("ORDER BY", sentencia); orden > 0) {
        partes.orden = StringReplace(Copy(sentencia, orden - 1, kHastaElFinal), "ORDER BY", "", ReplaceFlags::All);
        sentencia = Copy(sentencia, 1, orden - 2);
        grilla.SetCommandText(sentencia);
    }
    if (const int donde = Pos("WHERE", sentencia); donde > 0) partes.donde = Copy(sentencia, donde, kHastaElFinal);
    return partes;
}

// The grid's conditions as the aggregate statement reads them: the grid's
// bare column names would be ambiguous among its joined tables, so they are
// written as columns of its distribution table.
std::string Calificadas(const std::string& condiciones) {
    const TDataSet& grilla = *DtmNmZolta->QryNmZolta;
    return CalificarColumnas(condiciones, kAliasAgregada, [&](std::string_view nombre) {
        const TField* campo = grilla.FindField(std::string(nombre));
        return campo && campo->FieldKind() == TFieldKind::fkData;
    });
}

// What joins the grid's conditions to the aggregate's own.
std::string Union(const std::string& donde) {
    const std::string condiciones = Trim(Calificadas(donde));
    return condiciones.empty() ? "WHERE" : condiciones + " AND";
}

// The sums of the transferred values per account, origin company,
// employee, destination company and cost centre of the grid's rows.
std::string ConsultaAgregada(const std::string& union_) {
    return std::string(" SELECT CONCAT (CONCAT (RTRIM (H.COD_CUEN), ' ') , C.NOM_CUEN) AS COD_CUEN, H.COD_EMPO, "
                       "H.COD_EMPL, ") +
           " H.COD_EMPD, H.COD_CCOS, " + " SUM (H.VAL_TRAN) AS VAL_TRAN " +
           " FROM NM_ZOLTA H, NM_NCMCO C, BI_EMPLE E " + union_ + " (H.COD_EMPO = E.COD_EMPR) AND " +
           " (H.COD_EMPL = E.COD_EMPL) AND " + " (H.COD_EMPO = C.COD_EMPR) AND " + " (H.COD_CUEN = C.COD_CUEN) " +
           " GROUP BY H.COD_CUEN, C.NOM_CUEN, H.COD_EMPO, H.COD_EMPL, E.NOM_EMPL, E.APE_EMPL, H.COD_EMPD, H.COD_CCOS " +
           " ORDER BY H.COD_CUEN, H.COD_EMPO, E.NOM_EMPL, E.APE_EMPL, H.COD_EMPD, H.COD_CCOS ";
}

void ImprimirDetalle(TDtmNmZolta& datos) {
    datos.frxRptNmZolta->PrepareReport();
    datos.frxRptNmZolta->PrintOptions().SetShowDialog(false);
    datos.frxRptNmZolta->Print();
}

// The period only labels the sheet. A grid filtered by the audit dates
// alone loses that condition, so the sheet sums every row of the table.
void ExportarHoja(TDtmNmZolta& datos, const TFrmTipRepo& tipo, const std::string& union_) {
    datos.SetFecInic(tipo.FecInic());
    datos.SetFecFina(tipo.FecFina());
    SClientDataSet& agregada = *datos.QryNmZoltaAgr;
    const std::string fechas = Calificadas(kCondicionFechas);
    if (union_ == "WHERE " + fechas)
        agregada.SetCommandText(StringReplace(Trim(agregada.CommandText()), fechas, "", ReplaceFlags::All));
    agregada.Open();
    datos.frxRptExcel->PrepareReport();
    datos.frxRptExcel->Export(*datos.frxXLSExport);
}

void ProducirReporte(TFrmNmZolta& pantalla, TObject* sender, std::string& guardada) {
    TDtmNmZolta& datos = *DtmNmZolta;
    SClientDataSet& grilla = *datos.QryNmZolta;
    const PartesConsulta partes = PartirConsulta(grilla);
    datos.QryNmZoltaAgr->Close();
    const std::string union_ = Union(partes.donde);
    datos.QryNmZoltaAgr->SetCommandText(ConsultaAgregada(union_));
    guardada = grilla.CommandText();
    grilla.Close();
    grilla.SQL().Add(kOrdenDetalle);

    const bool vista = sender == pantalla.spbPreview;
    if (!vista && sender != pantalla.spbReporte) return;
    if (!vista) ImprimirDetalle(datos);
    if (FrmTipRepo->ShowModal() != mrOk) return;
    if (FrmTipRepo->TipRepo() == kHojaDeCalculo) {
        ExportarHoja(datos, *FrmTipRepo, union_);
        return;
    }
    if (FrmTipRepo->TipRepo() != kDetalle) return;
    // Rows equal in the detail order follow the audit time, as the grid showed them.
    if (vista && Trim(partes.orden) == "ACT_HORA") grilla.SetCommandText(grilla.CommandText() + "," + partes.orden);
    grilla.Open();
    if (vista) datos.frxRptNmZolta->ShowReport();
    else ImprimirDetalle(datos);
}

// Puts the grid back on its statement and frees the click's dialog; the
// load's own dialog is referred to again.
void TerminarReporte(const std::string& guardada, TFrmTipRepo* anterior) {
    DtmNmZolta->QryNmZoltaAgr->Close();
    SClientDataSet& grilla = *DtmNmZolta->QryNmZolta;
    grilla.Close();
    grilla.SetCommandText(guardada);
    try {
        grilla.Open();
    } catch (...) {
        FrmTipRepo->Free();
        FrmTipRepo = anterior;
        throw;
    }
    FrmTipRepo->Free();
    FrmTipRepo = anterior;
}

// A period parameter written into the statement: a quoted date, with its
// time when it has one.
std::string FechaEscrita(const TParam& parametro) {
    return QuotedStr(DateTimeToStr(parametro.AsDateTime()));
}

}  // namespace

void TFrmNmZolta::BtnReporteClick(TObject* Sender) {
    SClientDataSet& grilla = *DtmNmZolta->QryNmZolta;
    if (!grilla.Active() || grilla.IsEmpty()) throw Exception(kSinRegistros);
    TFrmTipRepo* anterior = FrmTipRepo;
    FrmTipRepo = new TFrmTipRepo(this);
    // Until the split stores the statement to put back, the grid's own is put back.
    std::string guardada = grilla.CommandText();
    try {
        ProducirReporte(*this, Sender, guardada);
    } catch (...) {
        TerminarReporte(guardada, anterior);
        throw;
    }
    TerminarReporte(guardada, anterior);
}

void TFrmNmZolta::SpdBttnReportesClick(TObject* Sender) {
    SClientDataSet& grilla = *DtmNmZolta->QryNmZolta;
    if (Pos(kMarcaInicio, UpperCase(grilla.CommandText())) > 0) {
        grilla.Close();
        // Quoted, the dates compare as dates on the server; the end is the
        // filter's own, the day after its end date, so the whole end date counts.
        const std::string inicio = FechaEscrita(grilla.Params().ParamByName("P_FEC_INIC"));
        const std::string fin = FechaEscrita(grilla.Params().ParamByName("P_FEC_FINA"));
        grilla.SetCommandText(StringReplace(Trim(grilla.CommandText()), kMarcaInicio, inicio, ReplaceFlags::All));
        grilla.SetCommandText(StringReplace(Trim(grilla.CommandText()), kMarcaFin, fin, ReplaceFlags::All));
        grilla.Open();
    }
    TfrmMaestroSinEmpresa::SpdBttnReportesClick(Sender);
}
