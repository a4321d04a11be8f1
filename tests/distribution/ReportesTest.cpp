/*
 * Drives the distribution screen's report buttons end to end. A test puts a statement on the grid
 * with filtrar, queues answers for the coming dialogs, clicks a button, and then reads the
 * prepared report, the written file or the SQL left in the datasets. The answers have to be queued
 * before the click, because the dialogs run and close inside it. Expected amounts come from direct
 * queries on the test's own server, so they do not pass through the module's datasets. The derived
 * fixture reruns the same steps over 3000 rows and inspects the exported files with external
 * programs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <tuple>

#include "DemoServer.h"
#include "tests/support/TestDatabases.h"
#include "ModuleSession.h"
#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "framework/SessionState.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportPdfExport.h"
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
#include "tests/support/ProgramOutput.h"
#include "tests/support/WorkbookPart.h"
#include "tests/support/ZipArchive.h"

namespace {

// Carries no WHERE, so that each test can append its own condition. The expected statements are
// built from this same text, usually through UpperCase, so an edit here moves both sides of those
// comparisons.
const char* const kBase =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H";
// ACT_HORA is written without the H alias, and the upper bound is exclusive: a row stamped exactly
// P_FEC_FINA is left out.
const char* const kFiltroFechas = " WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA ORDER BY ACT_HORA";
// Starts at FROM and ends inside the WHERE, so callers put a SELECT before it and may add " AND
// ..." after it. The joins are inner ones: a distribution row without its employee or account does
// not count in the expected totals.
const char* const kJoin =
    " FROM NM_ZOLTA H, NM_NCMCO C, BI_EMPLE E WHERE (H.COD_EMPO = E.COD_EMPR) AND (H.COD_EMPL = E.COD_EMPL) AND "
    "(H.COD_EMPO = C.COD_EMPR) AND (H.COD_CUEN = C.COD_CUEN)";

// The module's objects as the load creates them, logged in as ADMIN over a
// demo database of 30 distribution rows of the test's own.
class ReportesTest : public ::testing::Test {
protected:
    // The order matters: the session is pointed at this test's server before the data module is
    // created. The last line throws away whatever was shown while the objects were made, so a test
    // sees only the dialogs of its own clicks.
    void SetUp() override {
        Headless().Reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The virtual call reaches a derived fixture's row count because SetUp runs after
        // construction; from the constructor it would give 30 for every fixture.
        server_ = std::make_unique<DemoServer>(std::string("Reportes.") + test->name(), DistributionRows());
        SetAdminSession(server_->ServerText());
        DtmNmZolta = new TDtmNmZolta(Application());
        FrmTipRepo = new TFrmTipRepo(Application());
        loadDialog_ = FrmTipRepo;
        FrmNmZolta = new TFrmNmZolta(Application());
        Headless().TakeShown();
    }

    virtual int DistributionRows() const { return 30; }

    void TearDown() override {
        // Has to come before FreeModuleForms, which sets the global to null.
        EXPECT_EQ(FrmTipRepo, loadDialog_) << "the load's dialog is referred to again";
        FreeModuleForms();
        // A dialog that no test answered counts as a failure. A test that provokes one on purpose
        // must take it from the list itself.
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    SClientDataSet& grilla() const { return *DtmNmZolta->QryNmZolta; }

    // Reopens the grid on another statement, with the parameters filled between setting the text
    // and opening. Pos tells upper from lower case, so a statement with :p_fec_inic opens without
    // values being given to it. With kFiltroFechas, fin is the first moment outside the period.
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
        // Captured by value because the lambda runs later, when the click opens the dialog and
        // elegir has long returned. The cast to a reference throws if another form turns up in the
        // dialog's place. In these tests type 0 leads to the detail report and type 1 to the
        // spreadsheet.
        Headless().AnswerModal([=](TForm& form) {
            auto& dialogo = dynamic_cast<TFrmTipRepo&>(form);
            dialogo.SetTipRepo(tipo);
            dialogo.SetFecInic(inicio);
            dialogo.SetFecFina(fin);
            dialogo.SetModalResult(mrOk);
        });
    }

    double scalar(const std::string& sql) const { return server_->Scalar(sql).AsDouble(); }

    // Formats with the process's currency settings and two decimals, for comparison with the
    // report's printed totals.
    static std::string money(double value) { return Format("%2.2m", {Variant(value)}); }

    std::unique_ptr<DemoServer> server_;
    TFrmTipRepo* loadDialog_ = nullptr;
};

TEST_F(ReportesTest, AGridWithoutRowsRefusesBothButtonsBeforeAnyDialog) {
    filtrar(std::string(kBase) + " WHERE H.COD_EMPO = -1");
    for (TSpeedButton* boton : {FrmNmZolta->spbPreview, FrmNmZolta->spbReporte}) {
        try {
            FrmNmZolta->BtnReporteClick(boton);
            // Reached only when the click returns without throwing.
            ADD_FAILURE() << "no refusal for " << boton->Name();
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, "No ha seleccionado ningún registro para previsualizar...");
        }
    }
    // A closed dataset is a separate case from an open one without rows, and must be refused as
    // well.
    grilla().Close();
    EXPECT_THROW(FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview), Exception) << "a closed grid";
    // Covers all three clicks: had a refusal come after a dialog, that dialog would be listed
    // here.
    EXPECT_TRUE(Headless().TakeShown().empty());
}

TEST_F(ReportesTest, ThePreviewShowsTheDetailReportGroupedInTheDetailOrderThenTheAuditTime) {
    filtrar(std::string(kBase) + kFiltroFechas, EncodeDate(2000, 1, 1), EncodeDate(2100, 1, 1));
    const int filas = grilla().RecordCount();
    std::string sentenciaDelReporte;
    elegir(0);
    // Second answer in the queue, for the preview that follows the type dialog. The statement is
    // read here because the grid has its own one back by the time the click returns. The reference
    // capture holds, since the lambda runs during the click, while the locals are alive.
    Headless().AnswerModal([&](TForm& form) {
        sentenciaDelReporte = grilla().CommandText();
        EXPECT_EQ(dynamic_cast<TReportPreviewForm&>(form).Caption(), "Preview");
        form.Close();
    });
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);

    const std::string sinOrden = UpperCase(std::string(kBase) + " WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA");
    // The grid's own order is kept as the last key: ACT_HORA follows the eight detail columns
    // after a comma on its own line.
    EXPECT_EQ(sentenciaDelReporte,
              sinOrden +
                  "\r\nORDER BY H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.FEC_PROC, H.COD_EMPD, H.COD_CCOS, H.COD_CUEN, "
                  "H.COD_CONC \r\n,  ACT_HORA");
    const PreparedReport& reporte = DtmNmZolta->frxRptNmZolta->Prepared();
    const std::vector<std::string> empresas = reporte.TextsOf("RptNmZoltaCodEmpo");
    ASSERT_FALSE(empresas.empty());
    // The codes are compared as text, so "10" would sort before "2".
    EXPECT_TRUE(std::is_sorted(empresas.begin(), empresas.end())) << "grouped by origin company";
    // One header for each company. If the rows were not in company order, a company would open
    // more than one group and give more texts than the distinct count.
    EXPECT_EQ(static_cast<double>(empresas.size()), scalar("SELECT COUNT(DISTINCT COD_EMPO) FROM NM_ZOLTA"));
    EXPECT_EQ(static_cast<int>(reporte.TextsOf("RptNmZoltaValTran").size()), filas);
    // The first group printed is the lowest company's lowest employee, so the subqueries pick the
    // minimum company and then the minimum employee within it. That sum must match the first
    // employee total.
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
    // A copy, because the names are process-wide and are about to be overwritten. They are put
    // back right after the click, ahead of the checks.
    const std::array<std::string, 12> meses = FormatSettings().LongMonthNames;
    // The process's month names (the C locale's) do not reach the sheet: its month names are Spanish.
    FormatSettings().LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    filtrar(std::string(kBase) + " WHERE H.COD_EMPO = 1 ORDER BY H.COD_EMPL");
    const std::filesystem::path archivo = VorlixRoot() / "hoja.xlsx";
    elegir(1, EncodeDate(2024, 1, 5), EncodeDate(2024, 3, 20));
    Headless().AnswerFile(archivo.string());
    // The preview button serves the spreadsheet too: the type chosen in the dialog decides what is
    // produced, not the button.
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);
    FormatSettings().LongMonthNames = meses;

    EXPECT_EQ(DtmNmZolta->FecInic(), EncodeDate(2024, 1, 5));
    EXPECT_EQ(DtmNmZolta->FecFina(), EncodeDate(2024, 3, 20));
    // Matched as one piece of text: the grid's condition stands directly after WHERE, before the
    // join conditions, and its ORDER BY is not between them.
    EXPECT_NE(DtmNmZolta->QryNmZoltaAgr->CommandText().find(
                  " FROM NM_ZOLTA H, NM_NCMCO C, BI_EMPLE E WHERE H.COD_EMPO = 1 AND (H.COD_EMPO = E.COD_EMPR) AND "),
              std::string::npos)
        << "the grid's condition carries over";
    EXPECT_FALSE(DtmNmZolta->QryNmZoltaAgr->Active());
    const auto entradas = ReadZipEntries(archivo);
    const std::string& hoja = entradas.at("xl/worksheets/sheet1.xml");
    const double total = scalar(std::string("SELECT SUM(H.VAL_TRAN)") + kJoin + " AND H.COD_EMPO = 1");
    // The total is looked for as the whole content of a value element, so a longer number that
    // merely contains its digits does not match.
    EXPECT_NE(hoja.find("<v>" + FloatToStr(total) + "</v>"), std::string::npos) << "the grand total " << total;
    const std::string& textos = entradas.at("xl/sharedStrings.xml");
    // The title names months only: 5 January to 20 March 2024 becomes ENERO DE 2024 A MARZO DE
    // 2024, after a line break inside the same cell text.
    for (const char* texto : {"DISTRIBUCIÓN CONTABLE GRUPO DISTRIBUCIÓN\nENERO DE 2024 A MARZO DE 2024",
                              "TOTAL CUENTAS", "DATOS DE LA DISTRIBUCIÓN", "CUENTA", "EMPLEADO", "EMPRESA", "VAL_TRAN"})
        EXPECT_NE(textos.find(texto), std::string::npos) << texto;
    // The grid does not get its exact text back: the statement returns in upper case and without
    // the ORDER BY.
    EXPECT_EQ(grilla().CommandText(), UpperCase(std::string(kBase) + " WHERE H.COD_EMPO = 1"));
    EXPECT_TRUE(grilla().Active());
}

// A query by example writes bare column names, which the aggregate's joined
// tables would make ambiguous.
TEST_F(ReportesTest, TheGridsBareColumnNamesAreTheDistributionTablesInTheSpreadsheet) {
    // Taken from the data, so that the condition is sure to meet rows of the table.
    const std::string empleado = FloatToStr(scalar("SELECT MIN(COD_EMPL) FROM NM_ZOLTA"));
    // Three cases in one condition: bare columns that need the H prefix, a quoted 'COD_EMPL' that
    // looks like a column but must stay as it is, and H.COD_EMPO, which must not be prefixed
    // twice.
    const std::string condicion = " WHERE COD_EMPL = " + empleado + " AND COD_CUEN <> 'COD_EMPL' AND H.COD_EMPO > 0";
    filtrar(std::string(kBase) + condicion);
    ASSERT_GT(grilla().RecordCount(), 0);
    const std::filesystem::path archivo = VorlixRoot() / "calificada.xlsx";
    elegir(1, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    Headless().AnswerFile(archivo.string());
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);

    const std::string calificada = " WHERE H.COD_EMPL = " + empleado + " AND H.COD_CUEN <> 'COD_EMPL' AND H.COD_EMPO > 0";
    EXPECT_NE(DtmNmZolta->QryNmZoltaAgr->CommandText().find(calificada + " AND (H.COD_EMPO = E.COD_EMPR)"),
              std::string::npos)
        << DtmNmZolta->QryNmZoltaAgr->CommandText();
    // substr(6) cuts the six characters of " WHERE", leaving " H.COD_EMPL = ..." to follow the AND
    // of the joined query.
    const double total = scalar(std::string("SELECT SUM(H.VAL_TRAN)") + kJoin + " AND" + calificada.substr(6));
    EXPECT_NE(ReadZipEntries(archivo).at("xl/worksheets/sheet1.xml").find("<v>" + FloatToStr(total) + "</v>"),
              std::string::npos)
        << "the grand total " << total;
}

TEST_F(ReportesTest, AGridFilteredOnlyByTheAuditDatesGivesASpreadsheetOfEveryRow) {
    const double primera = scalar("SELECT MIN(ACT_HORA) FROM NM_ZOLTA");
    // The period starts at the earliest audit time and lasts a millionth of a day, about 0.09
    // seconds. The assertion below makes sure that exactly one row falls in it, which sets the
    // grid clearly apart from the whole table.
    filtrar(std::string(kBase) + kFiltroFechas, primera, primera + 1e-6);
    ASSERT_EQ(grilla().RecordCount(), 1);
    const std::filesystem::path archivo = VorlixRoot() / "todo.xlsx";
    elegir(1, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    Headless().AnswerFile(archivo.string());
    FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);

    const std::string agregada = DtmNmZolta->QryNmZoltaAgr->CommandText();
    EXPECT_EQ(agregada.find("ACT_HORA"), std::string::npos) << agregada;
    // Both spaces after WHERE belong to the match: nothing of the grid's condition is left between
    // WHERE and the first join.
    EXPECT_NE(agregada.find("BI_EMPLE E WHERE  (H.COD_EMPO = E.COD_EMPR)"), std::string::npos) << agregada;
    const double total = scalar(std::string("SELECT SUM(H.VAL_TRAN)") + kJoin);
    EXPECT_NE(ReadZipEntries(archivo).at("xl/worksheets/sheet1.xml").find("<v>" + FloatToStr(total) + "</v>"),
              std::string::npos)
        << "every row of the table: " << total;
    EXPECT_EQ(grilla().RecordCount(), 1) << "the grid keeps its filter";
    // Pos gives 0 when the text does not occur, so the order is gone although the date filter
    // stays.
    EXPECT_EQ(Pos("ORDER BY ACT_HORA", grilla().CommandText()), 0);
}

TEST_F(ReportesTest, ThePrintButtonPrintsTheDetailBeforeTheDialogAndAgainForTheDetailReport) {
    if (!SystemPrinters().empty()) GTEST_SKIP() << "this system has printers: the test would print";
    // A click prints once before the dialog, whatever is answered there. Cancelling leaves it at
    // 1, and accepting the detail report prints again, 1 + 1 = 2.
    struct Caso {
        const char* nombre;
        bool acepta;
        int impresiones;
    } casos[] = {{"Cancel", false, 1}, {"Presentación Preliminar", true, 2}};
    filtrar(kBase);
    for (const Caso& caso : casos) {
        // Without a printer every print says so.
        Headless().AnswerButton(mrOk);
        // Answers are queued in the order the dialogs appear: the first print's message, the type
        // dialog, and on acceptance the second print's message.
        if (caso.acepta) {
            elegir(0);
            Headless().AnswerButton(mrOk);
        } else {
            Headless().AnswerCancel();
        }
        FrmNmZolta->BtnReporteClick(FrmNmZolta->spbReporte);
        const std::vector<ShownDialog> vistos = Headless().TakeShown();
        // Prints are counted by their messages, which works only without printers; hence the skip
        // at the top.
        const auto impresiones = std::count_if(vistos.begin(), vistos.end(), [](const ShownDialog& dialogo) {
            return dialogo.kind == DialogKind::MessageDialog && dialogo.text.find("impresora") != std::string::npos;
        });
        EXPECT_EQ(impresiones, caso.impresiones) << caso.nombre;
        EXPECT_EQ(vistos.front().kind, DialogKind::MessageDialog) << "the detail prints before the dialog";
        for (const ShownDialog& dialogo : vistos)
            EXPECT_NE(dialogo.kind, DialogKind::PrinterSetup) << "the print dialog is switched off";
        EXPECT_TRUE(grilla().Active()) << caso.nombre;
    }
    EXPECT_GT(DtmNmZolta->frxRptNmZolta->Prepared().TextsOf("RptNmZoltaEmpresaOrigen").size(), 0u);
}

TEST_F(ReportesTest, AFailureDuringTheReportStillPutsTheGridBack) {
    filtrar(std::string(kBase) + " WHERE H.COD_EMPO = 1 ORDER BY H.COD_EMPL");
    const int filas = grilla().RecordCount();
    // Throws from inside the modal dialog, so the error leaves through the click handler in the
    // middle of the report.
    Headless().AnswerModal([](TForm&) { throw Exception("falla del diálogo"); });
    EXPECT_THROW(FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview), Exception);
    // Empties the list that TearDown would otherwise turn into failures.
    Headless().TakeUnexpected();
    // The same state as after a successful report: upper case, no ORDER BY, open, with the same
    // rows.
    EXPECT_EQ(grilla().CommandText(), UpperCase(std::string(kBase) + " WHERE H.COD_EMPO = 1"));
    EXPECT_TRUE(grilla().Active());
    EXPECT_EQ(grilla().RecordCount(), filas);
}

TEST_F(ReportesTest, TheDynamicReportsButtonWritesTheAuditDatesIntoTheStatementFirst) {
    // Only the first statement changes: its upper-case parameters become quoted dates. Lower-case
    // parameters stay as written, and so does a statement without any.
    struct Caso {
        std::string sentencia;
        std::string escrita;
    } casos[] = {
        {std::string(kBase) + kFiltroFechas,
         std::string(kBase) + " WHERE ACT_HORA >= " + QuotedStr(DateToStr(EncodeDate(2024, 3, 5))) + " and ACT_HORA < " +
             QuotedStr(DateToStr(EncodeDate(2024, 3, 21))) + " ORDER BY ACT_HORA"},
        {std::string(kBase) + " WHERE ACT_HORA >= :p_fec_inic and ACT_HORA < :p_fec_fina",
         std::string(kBase) + " WHERE ACT_HORA >= :p_fec_inic and ACT_HORA < :p_fec_fina"},
        {std::string(kBase) + " WHERE H.COD_EMPO = 1", std::string(kBase) + " WHERE H.COD_EMPO = 1"},
    };
    // Rows on the first day, during the last day and on the day after the period.
    for (const auto& [dia, hora, resto] : {std::tuple{5, 9, 0}, std::tuple{20, 15, 1}, std::tuple{21, 0, 2}})
        server_->Execute("UPDATE NM_ZOLTA SET ACT_HORA = " + server_->DateLiteral(EncodeDate(2024, 3, dia) + EncodeTime(hora, 30, 0, 0)) +
                         " WHERE CAST(COD_EMPL AS INTEGER) % 3 = " + std::to_string(resto));
    // Employee codes with remainder 0 by 3 now carry 5 March 09:30, those with remainder 1 carry
    // 20 March 15:30, and those with remainder 2 carry 21 March 00:30. The period from 5 March up
    // to but excluding 21 March takes in the first two groups and leaves out the third.
    for (const Caso& caso : casos) {
        filtrar(caso.sentencia, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 21));
        const int filas = grilla().RecordCount();
        Headless().AnswerCancel();
        // Found by its component name rather than through a member of the form.
        FrmNmZolta->SpdBttnReportesClick(FindComponentAs<TSpeedButton>(*FrmNmZolta, "SpdBttnReportes"));
        EXPECT_EQ(grilla().CommandText(), caso.escrita);
        EXPECT_TRUE(grilla().Active()) << caso.sentencia;
        // The count was taken with bound parameters and is compared after the dates became
        // literals, so a bound that shifted by a day would show.
        EXPECT_EQ(grilla().RecordCount(), filas) << "the same rows, the whole last day included: " << caso.sentencia;
        const std::vector<ShownDialog> vistos = Headless().TakeShown();
        // Stops the test here if the count differs, because the next line indexes the list.
        ASSERT_EQ(vistos.size(), 1u) << caso.sentencia;
        // rfind with position 0 tests only the start of the caption, so text after the prefix does
        // not matter.
        EXPECT_EQ(vistos[0].caption.rfind("Nuevo reporte dinámico", 0), 0u) << "the master form's tool ran";
    }
}

// The two reports of the whole demo database, written where people look at
// them (the build folder's screenshots) and read back with the system's
// PDF and zip tools.
class ReportesDemoTest : public ReportesTest {
protected:
    int DistributionRows() const override { return 3000; }

    // The run on PostgreSQL writes its own copies beside them.
    static std::filesystem::path output(const std::string& name) {
        // Joining an empty name leaves the screenshots folder itself, so a run that is not on
        // PostgreSQL writes straight into it.
        const std::filesystem::path folder =
            std::filesystem::path(VORLIX_SCREENSHOTS) / (TestDatabases::OnPostgres() ? "postgresql" : "");
        std::filesystem::create_directories(folder);
        return folder / name;
    }

    // The export is done inside the preview's answer because its button belongs to the preview
    // form, which is open only then. The file name is set and the export's own dialog switched off
    // first, so no further answer is needed.
    std::filesystem::path exportDetail() {
        const std::filesystem::path file = output("reporte-detalle.pdf");
        filtrar(kBase);
        elegir(0);
        Headless().AnswerModal([&](TForm& form) {
            DtmNmZolta->frxPDFExport->SetFileName(file.string());
            DtmNmZolta->frxPDFExport->SetShowDialog(false);
            EXPECT_TRUE(dynamic_cast<TReportPreviewForm&>(form).ExportButton(*DtmNmZolta->frxPDFExport));
            form.Close();
        });
        FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);
        return file;
    }

    std::filesystem::path exportCrossTab() {
        const std::filesystem::path file = output("reporte-cruce.xlsx");
        // Ensures that a workbook left by an earlier run cannot pass for this one; removing a file
        // that does not exist is no error.
        std::filesystem::remove(file);
        filtrar(kBase);
        elegir(1, EncodeDate(2024, 1, 5), EncodeDate(2024, 3, 20));
        Headless().AnswerFile(file.string());
        FrmNmZolta->BtnReporteClick(FrmNmZolta->spbPreview);
        return file;
    }

    // Words of the PDF's pages with their boxes, as pdftotext -bbox gives them.
    struct Word {
        // Counted from 1.
        int page;
        double left, top, right, bottom;
        std::string text;
    };
    static std::vector<Word> wordsOf(const std::filesystem::path& file) {
        const std::string html = ProgramOutput("pdftotext -bbox '" + file.string() + "' -");
        // Matches either the opening of a page or a whole word with its box. The four coordinates
        // are captured only in the second form.
        static const std::regex word(
            R"x(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x");
        std::vector<Word> words;
        int page = 0;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            // No first capture means that a page opening was matched. The counter starts at 0, so
            // the first page's words get 1.
            if (!m[1].matched) {
                ++page;
                continue;
            }
            words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        }
        return words;
    }

    // Words of one page that cover each other by more than a tenth of a point.
    static std::vector<std::string> overlaps(const std::vector<Word>& words) {
        std::vector<std::string> found;
        // The inner loop ends at the first word of another page, so the words have to come grouped
        // by page, as wordsOf returns them.
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
                const Word &a = words[i], &b = words[j];
                // The shared width and height of the two boxes; a negative value is a gap. Words
                // spanning 10 to 20 and 19.95 to 30 share 0.05 and are not reported, and a pair
                // must pass 0.1 in both directions.
                const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                if (across > 0.1 && down > 0.1) found.push_back(a.text + " / " + b.text);
            }
        return found;
    }

    // Pixels of one colour in a page drawn by pdftoppm as a binary PPM.
    static int pixelsOf(const std::filesystem::path& file, int page, unsigned char grey) {
        // Draws a single page at 40 dots per inch, which keeps the image small and makes a square
        // inch 1600 pixels.
        const std::string image = ProgramOutput("pdftoppm -r 40 -f " + std::to_string(page) + " -l " +
                                                std::to_string(page) + " '" + file.string() + "'");
        std::istringstream header(image);
        std::string magic;
        int width = 0, height = 0, depth = 0;
        header >> magic >> width >> height >> depth;
        // One whitespace byte separates the header from the pixels. With "P6", "340 440" and "255"
        // on three lines, reading stops at offset 14 and the pixels start at 15.
        const auto start = static_cast<std::size_t>(header.tellg()) + 1;
        int count = 0;
        // Three bytes make a pixel. The grey is cast to char because the string's bytes may be
        // signed, where 0xE9 would not equal a negative char.
        for (std::size_t at = start; at + 2 < image.size(); at += 3)
            if (image[at] == static_cast<char>(grey) && image[at + 1] == static_cast<char>(grey) &&
                image[at + 2] == static_cast<char>(grey))
                ++count;
        return count;
    }
};

TEST_F(ReportesDemoTest, TheDetailReportOfTheDemoDataReadsLikeAPrintedReport) {
    const std::filesystem::path file = exportDetail();
    const PreparedReport& reporte = DtmNmZolta->frxRptNmZolta->Prepared();
    const std::size_t pages = reporte.pages.size();
    const std::string info = ProgramOutput("pdfinfo '" + file.string() + "'");
    // The line break after the number keeps 12 pages from matching a longer number such as 120.
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;

    for (std::size_t page = 0; page < pages; ++page) {
        std::string last;
        // Page bands are passed over, so last ends as the final body object of the page. If that
        // is part of a group header, its rows have begun on the next page.
        for (const PreparedObject& object : reporte.pages[page].objects)
            if (!object.pageBand) last = object.source;
        EXPECT_NE(last, "RptNmZoltaCodEmpo") << "a company header alone at the foot of page " << page + 1;
        EXPECT_NE(last, "RptNmZoltaTitValor") << "an employee header alone at the foot of page " << page + 1;
    }

    const std::vector<Word> words = wordsOf(file);
    ASSERT_FALSE(words.empty());
    const std::vector<std::string> covered = overlaps(words);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(covered.empty()) << covered.size() << " words cover others, the first: " << covered.front();

    const std::string text = ProgramOutput("pdftotext -layout '" + file.string() + "' -");
    struct Check {
        const char* what;
        const char* pattern;
        std::size_t expected;
    } checks[] = {
        {"company totals stand apart from their labels", R"(TOTAL POR EMPRESA: +\$[\d,]+\.\d\d)",
         reporte.TextsOf("RptNmZoltaTotalEmpresa").size()},
        {"employee totals stand apart from their labels", R"(Total por Empleado: +\$[\d,]+\.\d\d)",
         reporte.TextsOf("RptNmZoltaTotalEmpleado").size()},
        {"a page header on every page", R"(Página: \d+)", pages},
        {"a page footer on every page", R"(Usuario: ADMIN)", pages},
    };
    // The counts must be equal, so a missing line fails as much as a repeated one. The patterns
    // ask for at least one space between a label and its amount, which -layout keeps from the
    // page.
    for (const Check& check : checks) EXPECT_EQ(CountMatches(text, check.pattern), check.expected) << check.what;

    // The company logo: a 16 x 16 picture in every page header.
    const std::string images = ProgramOutput("pdfimages -list '" + file.string() + "'");
    // Each row of the listing starts on a new line with page, image number, type, width and
    // height, which the pattern follows.
    EXPECT_EQ(CountMatches(images, R"(\n +\d+ +\d+ image +16 +16 )"), pages) << images.substr(0, 400);
    // The zebra rows' fill ($E9E9E9) and the silver band of the group headers.
    EXPECT_GT(pixelsOf(file, 1, 0xE9), 500) << "shaded detail rows";
    // At 40 dots per inch, 500 pixels are about a third of a square inch, more than stray dots of
    // the same grey would fill.
    EXPECT_GT(pixelsOf(file, 1, 0xC0), 500) << "silver group headers";
}

TEST_F(ReportesDemoTest, TheCrossTabOfTheDemoDataKeepsItsFormatsAndHeadingsInTheWorkbook) {
    const std::array<std::string, 12> meses = FormatSettings().LongMonthNames;
    FormatSettings().LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    const std::filesystem::path file = exportCrossTab();
    FormatSettings().LongMonthNames = meses;
    const std::string sheet = WorkbookPart(file, "xl/worksheets/sheet1.xml");
    const std::string styles = WorkbookPart(file, "xl/styles.xml");

    // The grand total's cell, its style and that style's number format.
    const double total = scalar(std::string("SELECT SUM(H.VAL_TRAN)") + kJoin);
    std::smatch cell, format;
    // The cell is matched without a type attribute, which makes its value a number and not an
    // index into the shared strings. The capture is the cell's style index.
    ASSERT_TRUE(std::regex_search(sheet, cell, std::regex(R"x(<c r="[A-Z]+\d+" s="(\d+)"><v>)x" + FloatToStr(total) + "</v>")))
        << "the grand total " << total << " is a number";
    // Skips the cellStyleXfs list that comes earlier in the part; its xf entries would shift the
    // positions counted below.
    const std::string xfs = styles.substr(styles.find("<cellXfs"));
    const std::vector<std::string> ids = [&] {
        std::vector<std::string> found;
        const std::regex xf(R"x(<xf numFmtId="(\d+)")x");
        for (auto it = std::sregex_iterator(xfs.begin(), xfs.end(), xf); it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1]);
        return found;
    }();
    // A cell's style is a zero-based position in cellXfs: s="3" means the fourth entry. at()
    // throws if the sheet names a style that the list does not have.
    const std::string numFmtId = ids.at(static_cast<std::size_t>(std::stoi(cell[1])));
    ASSERT_TRUE(std::regex_search(styles, format, std::regex("<numFmt numFmtId=\"" + numFmtId + "\" formatCode=\"([^\"]+)\"")))
        << "format " << numFmtId;
    // Compared as stored in the XML, where the quotes around the dollar sign are escaped.
    EXPECT_EQ(format[1].str(), "&quot;$&quot;#,##0.00") << "money with two decimals";

    // The title and the column headings print on every page of the sheet.
    const std::string workbook = WorkbookPart(file, "xl/workbook.xml");
    // The reference consists of whole rows, such as $1:$4, on the first sheet, whose index is 0.
    EXPECT_EQ(CountMatches(workbook, R"x(<definedName name="_xlnm.Print_Titles" localSheetId="0">Sheet1!\$\d+:\$\d+</definedName>)x"), 1)
        << workbook;
    // Spanish month names whatever the process's.
    EXPECT_NE(WorkbookPart(file, "xl/sharedStrings.xml").find("ENERO DE 2024 A MARZO DE 2024"), std::string::npos);
}

}  // namespace
