/*
 * Exercises the report buttons of the distribution screen over a demo database, without a visible
 * desktop. A typical test puts a statement into the grid with filtrar, queues the dialog answers,
 * clicks a button and reads the prepared report, the spreadsheet, the spool folder or the dialogs
 * shown. Answers are queued before the click because the dialogs run inside it. Expected totals
 * come from separate SQL on the same database, and the grid must be open again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "DemoServer.h"
#include "ModuleSession.h"
#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "framework/SessionState.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportPrinter.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Paths.h"
#include "tests/support/ZipArchive.h"

namespace {

const char* const kBase =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H";
const char* const kFiltroFechas = " WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA ORDER BY ACT_HORA";
// Inner join behind the expected spreadsheet totals: a distribution row without a matching account
// or employee does not count, so a plain sum over NM_ZOLTA could differ.
const char* const kJoin =
    " FROM NM_ZOLTA H, NM_NCMCO C, BI_EMPLE E WHERE (H.COD_EMPO = E.COD_EMPR) AND (H.COD_EMPL = E.COD_EMPL) AND "
    "(H.COD_EMPO = C.COD_EMPR) AND (H.COD_CUEN = C.COD_CUEN)";

// The module's objects as the load creates them, logged in as ADMIN over a
// demo database of 30 distribution rows of the test's own.
class ReportesTest : public ::testing::Test {
protected:
    // The session is pointed at the new database file before the data module exists. Dialogs
    // recorded while the forms are built are discarded last, so a test sees only its own.
    void SetUp() override {
        Headless().Reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        server_ = std::make_unique<DemoServer>(std::string("Reportes.") + test->name(), 30);
        SetAdminSession(server_->File().string());
        DtmNmZolta = new TDtmNmZolta(Application());
        FrmTipRepo = new TFrmTipRepo(Application());
        loadDialog_ = FrmTipRepo;
        FrmNmZolta = new TFrmNmZolta(Application());
        Headless().TakeShown();
    }

    // The FrmTipRepo pointer is compared before FreeModuleForms sets it to null. Dialogs recorded
    // as unexpected during the test become failures here.
    void TearDown() override {
        EXPECT_EQ(FrmTipRepo, loadDialog_) << "the load's dialog is referred to again";
        FreeModuleForms();
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    SClientDataSet& grilla() const { return *DtmNmZolta->QryNmZolta; }

    // Closes the grid before changing its statement and binds the period only when the text holds
    // the upper-case :P_FEC_INIC, since Pos is case sensitive. A statement with :p_fec_inic is
    // opened without values, whatever dates the caller passes.
    void filtrar(const std::string& sentencia, double inicio = 0, double fin = 0) {
        grilla().Close();
        grilla().SetCommandText(sentencia);
        if (Pos(":P_FEC_INIC", sentencia) > 0) {
            grilla().Params().ParamByName("P_FEC_INIC").SetAsDateTime(inicio);
            grilla().Params().ParamByName("P_FEC_FINA").SetAsDateTime(fin);
        }
        grilla().Open();
    }

    // The report-type dialog answered with a type and, for the spreadsheet, a period.
    static void elegir(std::int16_t tipo, double inicio = 0, double fin = 0) {
        // The lambda runs later, when the click opens the dialog, so it copies the type and dates
        // instead of referring to parameters that are gone by then. The dynamic_cast throws if
        // another form takes the answer.
        Headless().AnswerModal([=](TForm& form) {
            auto& dialogo = dynamic_cast<TFrmTipRepo&>(form);
            dialogo.SetTipRepo(tipo);
            dialogo.SetFecInic(inicio);
            dialogo.SetFecFina(fin);
            dialogo.SetModalResult(mrOk);
        });
    }

    double scalar(const std::string& sql) const { return server_->Scalar(sql).AsDouble(); }

    static std::string money(double value) { return Format("%2.2m", {Variant(value)}); }

    std::unique_ptr<DemoServer> server_;
    TFrmTipRepo* loadDialog_ = nullptr;
};

// Company -1 is meant to match no row, which gives an open but empty grid; the end of the test
// closes it to cover the other way of having nothing to report.
TEST_F(ReportesTest, AGridWithoutRowsRefusesBothButtonsBeforeAnyDialog) {
    filtrar(std::string(kBase) + " WHERE H.COD_EMPO = -1");
    for (TSpeedButton* boton : {FrmNmZolta->spbPreview, FrmNmZolta->spbReporte}) {
        try {
            FrmNmZolta->BtnReporteClick(boton);
            ADD_FAILURE() << "no refusal for " << boton->Name();
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, "No ha seleccionado ningún registro para previsualizar...");
        }
    }
    grilla().Close();
    EXPECT_THROW(FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview), Exception) << "a closed grid";
    EXPECT_TRUE(Headless().TakeShown().empty());
}

TEST_F(ReportesTest, ThePreviewShowsTheDetailReportGroupedInTheDetailOrderThenTheAuditTime) {
    filtrar(std::string(kBase) + kFiltroFechas, EncodeDate(2000, 1, 1), EncodeDate(2100, 1, 1));
    const int filas = grilla().RecordCount();
    std::string sentenciaDelReporte;
    // Two answers for two dialogs, in the order they open: first the report type, then the
    // preview.
    elegir(0);
    Headless().AnswerModal([&](TForm& form) {
        // Read while the preview is still open, because the grid's statement is restored by the
        // time the click returns.
        sentenciaDelReporte = grilla().CommandText();
        EXPECT_EQ(dynamic_cast<TReportPreviewForm&>(form).Caption(), "Preview");
        form.Close();
    });
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);

    // The statement is compared in upper case, and its former ORDER BY column, ACT_HORA, is
    // expected at the end of the new order, after the eight detail columns.
    const std::string sinOrden = UpperCase(std::string(kBase) + " WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA");
    EXPECT_EQ(sentenciaDelReporte,
              sinOrden +
                  "\r\nORDER BY H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.FEC_PROC, H.COD_EMPD, H.COD_CCOS, H.COD_CUEN, "
                  "H.COD_CONC \r\n,  ACT_HORA");
    const PreparedReport& reporte = DtmNmZolta->frxRptNmZolta->Prepared();
    const std::vector<std::string> empresas = reporte.TextsOf("RptNmZoltaCodEmpo");
    ASSERT_FALSE(empresas.empty());
    EXPECT_TRUE(std::is_sorted(empresas.begin(), empresas.end())) << "grouped by origin company";
    EXPECT_EQ(static_cast<double>(empresas.size()), scalar("SELECT COUNT(DISTINCT COD_EMPO) FROM NM_ZOLTA"));
    EXPECT_EQ(static_cast<int>(reporte.TextsOf("RptNmZoltaValTran").size()), filas);
    // Rows sort by company and then employee, so the first employee total printed belongs to the
    // lowest employee of the lowest company.
    const double primerEmpleado = scalar(
        "SELECT SUM(VAL_TRAN) FROM NM_ZOLTA WHERE COD_EMPO = (SELECT MIN(COD_EMPO) FROM NM_ZOLTA) AND COD_EMPL = "
        "(SELECT MIN(COD_EMPL) FROM NM_ZOLTA WHERE COD_EMPO = (SELECT MIN(COD_EMPO) FROM NM_ZOLTA))");
    EXPECT_EQ(reporte.TextsOf("RptNmZoltaTotalEmpleado").front(), money(primerEmpleado));
    EXPECT_EQ(reporte.TextsOf("RptNmZoltaUsuario").front(), "Usuario: ADMIN");
    EXPECT_EQ(reporte.TextsOf("RptNmZoltaPrograma").front(), "VorliX: VNmZolta");
    EXPECT_EQ(reporte.TextsOf("RptNmZoltaFormatoFecha").front(), FormatSettings().ShortDateFormat);

    // The grid is back on its statement, without its order, with the same rows.
    EXPECT_EQ(grilla().CommandText(), sinOrden);
    EXPECT_TRUE(grilla().Active());
    EXPECT_EQ(grilla().RecordCount(), filas);
}

TEST_F(ReportesTest, TheSpreadsheetSumsTheGridRowsAndNamesThePeriodInItsTitle) {
    // The month names are shared settings: the test sets Spanish ones so that the title does not
    // depend on the machine, and puts the old ones back after the click.
    const std::array<std::string, 12> meses = FormatSettings().LongMonthNames;
    FormatSettings().LongMonthNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                       "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    filtrar(std::string(kBase) + " WHERE H.COD_EMPO = 1 ORDER BY H.COD_EMPL");
    const std::filesystem::path archivo = VorlixRoot() / "hoja.xlsx";
    // The title names only months and years: 5 January to 20 March 2024 becomes ENERO DE 2024 A
    // MARZO DE 2024.
    elegir(1, EncodeDate(2024, 1, 5), EncodeDate(2024, 3, 20));
    Headless().AnswerFile(archivo.string());
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);
    FormatSettings().LongMonthNames = meses;

    EXPECT_EQ(DtmNmZolta->FecInic(), EncodeDate(2024, 1, 5));
    EXPECT_EQ(DtmNmZolta->FecFina(), EncodeDate(2024, 3, 20));
    // The grid's condition stands ahead of the join conditions, and its ORDER BY is gone from
    // between them.
    EXPECT_NE(DtmNmZolta->QryNmZoltaAgr->CommandText().find(
                  " FROM NM_ZOLTA H, NM_NCMCO C, BI_EMPLE E WHERE H.COD_EMPO = 1 AND (H.COD_EMPO = E.COD_EMPR) AND "),
              std::string::npos)
        << "the grid's condition carries over";
    EXPECT_FALSE(DtmNmZolta->QryNmZoltaAgr->Active());
    const auto entradas = ReadZipEntries(archivo);
    const std::string& hoja = entradas.at("xl/worksheets/sheet1.xml");
    const double total = scalar(std::string("SELECT SUM(H.VAL_TRAN)") + kJoin + " AND H.COD_EMPO = 1");
    EXPECT_NE(hoja.find("<v>" + FloatToStr(total) + "</v>"), std::string::npos) << "the grand total " << total;
    const std::string& textos = entradas.at("xl/sharedStrings.xml");
    for (const char* texto : {"DISTRIBUCIÓN CONTABLE GRUPO DISTRIBUCIÓN\nENERO DE 2024 A MARZO DE 2024",
                              "TOTAL CUENTAS", "DATOS DE LA DISTRIBUCIÓN", "CUENTA", "EMPLEADO", "EMPRESA", "VAL_TRAN"})
        EXPECT_NE(textos.find(texto), std::string::npos) << texto;
    EXPECT_EQ(grilla().CommandText(), UpperCase(std::string(kBase) + " WHERE H.COD_EMPO = 1"));
    EXPECT_TRUE(grilla().Active());
}

TEST_F(ReportesTest, AGridFilteredOnlyByTheAuditDatesGivesASpreadsheetOfEveryRow) {
    const double primera = scalar("SELECT MIN(ACT_HORA) FROM NM_ZOLTA");
    // Date values count in days, so 1e-6 is about 0.09 seconds: a window that starts at the
    // earliest row and is meant to hold just that one. The assertion below stops the test if
    // another row falls inside it.
    filtrar(std::string(kBase) + kFiltroFechas, primera, primera + 1e-6);
    ASSERT_EQ(grilla().RecordCount(), 1);
    const std::filesystem::path archivo = VorlixRoot() / "todo.xlsx";
    elegir(1, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    Headless().AnswerFile(archivo.string());
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);

    const std::string agregada = DtmNmZolta->QryNmZoltaAgr->CommandText();
    EXPECT_EQ(agregada.find("ACT_HORA"), std::string::npos) << agregada;
    // Nothing is left of the grid's condition once the audit dates are removed, hence the two
    // spaces after WHERE.
    EXPECT_NE(agregada.find("BI_EMPLE E WHERE  (H.COD_EMPO = E.COD_EMPR)"), std::string::npos) << agregada;
    const double total = scalar(std::string("SELECT SUM(H.VAL_TRAN)") + kJoin);
    EXPECT_NE(ReadZipEntries(archivo).at("xl/worksheets/sheet1.xml").find("<v>" + FloatToStr(total) + "</v>"),
              std::string::npos)
        << "every row of the table: " << total;
    EXPECT_EQ(grilla().RecordCount(), 1) << "the grid keeps its filter";
    EXPECT_EQ(Pos("ORDER BY ACT_HORA", grilla().CommandText()), 0);
}

TEST_F(ReportesTest, ThePrintButtonPrintsTheDetailBeforeTheDialogAndAgainForTheDetailReport) {
    // Expected new print files per click: the detail is printed once before the type dialog, so
    // cancelling leaves 1, and accepting type 0 prints it again, giving 2.
    struct Caso {
        const char* nombre;
        bool acepta;
        int impresiones;
    } casos[] = {{"Cancel", false, 1}, {"Presentación Preliminar", true, 2}};
    filtrar(kBase);
    const std::filesystem::path cola = SpoolFolder("Default");
    int anteriores = 0;
    for (const Caso& caso : casos) {
        if (caso.acepta) elegir(0);
        else Headless().AnswerCancel();
        FrmNmZolta->BtnReporteClick(FrmNmZolta->spbReporte);
        // The folder accumulates, so each case is measured against the previous count: 1 file
        // after the first click, 3 after the second, a difference of 2.
        const auto impresas = static_cast<int>(std::distance(std::filesystem::directory_iterator(cola), {}));
        EXPECT_EQ(impresas - anteriores, caso.impresiones) << caso.nombre;
        anteriores = impresas;
        EXPECT_TRUE(grilla().Active()) << caso.nombre;
    }
    std::ifstream primera(cola / "frxRptNmZolta-1.txt");
    const std::string texto{std::istreambuf_iterator<char>(primera), std::istreambuf_iterator<char>()};
    EXPECT_NE(texto.find("EMPRESA ORIGEN"), std::string::npos);
    EXPECT_NE(texto.find("TOTAL POR EMPRESA:"), std::string::npos);
    for (const ShownDialog& dialogo : Headless().TakeShown())
        EXPECT_NE(dialogo.kind, DialogKind::PrinterSetup) << "the print dialog is switched off";
}

TEST_F(ReportesTest, AFailureDuringTheReportStillPutsTheGridBack) {
    filtrar(std::string(kBase) + " WHERE H.COD_EMPO = 1 ORDER BY H.COD_EMPL");
    const int filas = grilla().RecordCount();
    // The exception is raised from inside the type dialog and must reach the caller, with the grid
    // restored on the way out.
    Headless().AnswerModal([](TForm&) { throw Exception("falla del diálogo"); });
    EXPECT_THROW(FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview), Exception);
    // Emptied here because TearDown turns whatever is left in this list into a failure.
    Headless().TakeUnexpected();
    EXPECT_EQ(grilla().CommandText(), UpperCase(std::string(kBase) + " WHERE H.COD_EMPO = 1"));
    EXPECT_TRUE(grilla().Active());
    EXPECT_EQ(grilla().RecordCount(), filas);
}

TEST_F(ReportesTest, TheDynamicReportsButtonWritesTheAuditDatesIntoTheStatementFirst) {
    // The cases are upper-case parameters, which are replaced by dates; lower-case parameters,
    // which stay as they are; and no parameters at all. In the first, the start of 5 March is
    // written unchanged, while the bound end of 21 March is written as 20 March, one day less.
    struct Caso {
        std::string sentencia;
        std::string escrita;
    } casos[] = {
        {std::string(kBase) + kFiltroFechas,
         std::string(kBase) + " WHERE ACT_HORA >= " + DateToStr(EncodeDate(2024, 3, 5)) + " and ACT_HORA < " +
             DateToStr(EncodeDate(2024, 3, 20)) + " ORDER BY ACT_HORA"},
        {std::string(kBase) + " WHERE ACT_HORA >= :p_fec_inic and ACT_HORA < :p_fec_fina",
         std::string(kBase) + " WHERE ACT_HORA >= :p_fec_inic and ACT_HORA < :p_fec_fina"},
        {std::string(kBase) + " WHERE H.COD_EMPO = 1", std::string(kBase) + " WHERE H.COD_EMPO = 1"},
    };
    for (const Caso& caso : casos) {
        filtrar(caso.sentencia, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 21));
        Headless().AnswerCancel();
        FrmNmZolta->SpdBttnReportesClick(FindComponentAs<TSpeedButton>(*FrmNmZolta, "SpdBttnReportes"));
        EXPECT_EQ(grilla().CommandText(), caso.escrita);
        EXPECT_TRUE(grilla().Active()) << caso.sentencia;
        const std::vector<ShownDialog> vistos = Headless().TakeShown();
        ASSERT_EQ(vistos.size(), 1u) << caso.sentencia;
        // Searching backwards from position 0 makes this a prefix test, so the rest of the caption
        // may vary.
        EXPECT_EQ(vistos[0].caption.rfind("Nuevo reporte dinámico", 0), 0u) << "the master form's tool ran";
    }
}

}  // namespace
