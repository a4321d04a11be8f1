/*
 * Prepares the fixture's reports, exports, prints and previews them without a screen, and checks
 * the resulting pages, cells, files and dialogs. Most tests call PrepareReport and then read the
 * prepared pages or pass the report on to an exporter or to printing, so a changed setting shows
 * after the next preparation. Answers to dialogs are queued through Headless() before the call
 * that opens the dialog. The dialog state and the document opener outlive a single test, which is
 * why set-up and tear-down deal with them.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "platform/report/Report.h"
#include "platform/report/ReportCrossTab.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportObjects.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportXlsExport.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/win/FileText.h"
#include "platform/win/Paths.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/ProgramOutput.h"
#include "tests/support/ZipArchive.h"

namespace {

// GoogleTest builds a new object per test, so the report settings a test changes on the fixture do
// not reach the next one.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { Headless().Reset(); }
    void TearDown() override {
        // The opener set by a test may hold a reference to one of its local variables, so it must
        // not survive the test.
        SetDocumentOpener(nullptr);
        // A dialog that no test step expected fails the test even when its own checks passed.
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // The texts of the data bands in page order, without the page bands and empty boxes.
    static std::vector<std::string> bandTexts(const PreparedReport& report) {
        std::vector<std::string> texts;
        for (const PreparedObject* object : report.Texts())
            if (!object->pageBand && !object->text.empty()) texts.push_back(object->text);
        return texts;
    }

    // Pages count from zero. A page that does not exist throws from at(), while a page without
    // band texts gives an empty string.
    static std::string firstBandTextOfPage(const PreparedReport& report, std::size_t page) {
        for (const PreparedObject& object : report.pages.at(page).objects)
            if (!object.pageBand && !object.text.empty()) return object.text;
        return {};
    }

    TReportFixture fixture;
};

// Ana's rows add up to 100 + 50 = 150 and Luis has 25.50, so the first company's footer shows
// 175.50. A lone row's amount appears twice in succession, once as the detail and once as the
// employee's total. The list has 17 texts, one per band, and the page tests below count on that.
TEST_F(ReportTest, TheDetailReportGroupsTheRowsAndSumsEachGroupInItsFooter) {
    ASSERT_TRUE(fixture.Detalle().PrepareReport());
    EXPECT_EQ(bandTexts(fixture.Detalle().Prepared()),
              (std::vector<std::string>{"Empresa 1", "Empleado Ana", "$100.00", "$50.00", "$150.00", "Empleado Luis",
                                        "$25.50", "$25.50", "$175.50", "Empresa 2", "Empleado Marta", "$10.00",
                                        "$10.00", "Empleado Pedro", "$1.00", "$1.00", "$11.00"}));
}

TEST_F(ReportTest, PagesBreakWhenFullWithTheirHeaderAndFooterOnEach) {
    fixture.Detalle().PrepareReport();
    const PreparedReport& report = fixture.Detalle().Prepared();
    // Seventeen bands at eight per page fill two pages and leave one band for the third.
    ASSERT_EQ(report.pages.size(), 3u);
    EXPECT_EQ(report.TextsOf("MemPagina"), (std::vector<std::string>{"Página 1", "Página 2", "Página 3"}));
    EXPECT_EQ(report.TextsOf("MemUsuario"), std::vector<std::string>(3, "Usuario: ADMIN"));
    // Eight bands fill a page; the ninth, the first company's total, opens page 2.
    EXPECT_EQ(firstBandTextOfPage(report, 1), "$175.50");
    // The page is 100 mm wide and 60 mm high with 5 mm margins, so nothing may start left of 5 or
    // end below 55. The 1e-9 allows for rounding when positions are added up as doubles.
    EXPECT_EQ(report.pages[0].width, 100);
    for (const PreparedObject& object : report.pages[0].objects) {
        EXPECT_GE(object.left, 5) << object.source;
        EXPECT_LE(object.top + object.height, 55 + 1e-9) << object.source;
    }
}

TEST_F(ReportTest, AGroupKeptTogetherStartsANewPageWhenItFitsAnEmptyOne) {
    fixture.Detalle().PrepareReport();
    EXPECT_EQ(firstBandTextOfPage(fixture.Detalle().Prepared(), 2), "$11.00") << "without keeping together";
    // The first company takes page 1 and one band of page 2, which leaves seven places there for
    // the eight bands of the second. Kept together, it moves to page 3 and fills it exactly. The
    // page count is three both ways, so the first text of the last page is what tells the two
    // layouts apart.
    fixture.GrupoEmpresa().SetKeepTogether(true);
    fixture.Detalle().PrepareReport();
    const PreparedReport& kept = fixture.Detalle().Prepared();
    ASSERT_EQ(kept.pages.size(), 3u);
    EXPECT_EQ(firstBandTextOfPage(kept, 2), "Empresa 2") << "the second company, eight bands, moves whole";
    EXPECT_EQ(bandTexts(kept).size(), 17u) << "the first company, nine bands, cannot fit any page and is split";
}

TEST_F(ReportTest, AGroupHeaderNeverStandsAloneAtThePageFoot) {
    // Five millimetres less paper cost one band per page. Pedro's header is the fourteenth band,
    // which would be the last place on page 2.
    FindComponentAs<TReportPage>(fixture, "PagDetalle")->SetPaperHeight(55);
    fixture.Detalle().PrepareReport();
    const PreparedReport& report = fixture.Detalle().Prepared();
    // Seven bands fit a page: the second page would end with Pedro's header, his row on the third.
    ASSERT_EQ(report.pages.size(), 3u);
    EXPECT_EQ(firstBandTextOfPage(report, 2), "Empleado Pedro");
    // Moving the header must neither lose it nor print it twice, so the count stays at 17.
    EXPECT_EQ(bandTexts(report).size(), 17u);
}

TEST_F(ReportTest, TheHighlightConditionShadesTheOddLines) {
    fixture.Detalle().PrepareReport();
    std::vector<TColor> fills;
    for (const PreparedObject* object : fixture.Detalle().Prepared().Texts())
        if (object->source == "MemFondo") fills.push_back(object->fill);
    EXPECT_EQ(fills, (std::vector<TColor>{0xE9E9E9, clNone, 0xE9E9E9, clNone, 0xE9E9E9}));
}

// A name is matched to its declaration without regard to case, yet the event receives it as
// written in the text. "gstusuario" is therefore accepted, but the fixture's event, which answers
// just "gStUsuario", leaves it blank.
TEST_F(ReportTest, DeclaredVariablesAreAskedByTheirNameAsTheTextWritesIt) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {{"Usuario: [gStUsuario]", "Usuario: ADMIN"},
                 {"Usuario: [gstusuario]", "Usuario: "},
                 {"Sin respuesta: [gSinRespuesta]", "Sin respuesta: "}};
    auto* footer = FindComponentAs<TReportMemo>(fixture, "MemUsuario");
    for (const Case& c : cases) {
        // The fixture keeps adding to this list, so it is emptied before each preparation to count
        // the requests of that one alone.
        fixture.askedVariables.clear();
        footer->SetText(c.text);
        fixture.Detalle().PrepareReport();
        EXPECT_EQ(fixture.Detalle().Prepared().TextsOf("MemUsuario").front(), c.shown) << c.text;
        EXPECT_EQ(fixture.askedVariables.size(), 3u) << "once per page footer: " << c.text;
    }
    // A declared name without an answer prints as nothing, but an undeclared one stops the
    // preparation.
    footer->SetText("[gNoDeclarada]");
    EXPECT_THROW(fixture.Detalle().PrepareReport(), EReportError);
}

// Answers fields and names from fixed values.
class FixedContext : public ExpressionContext {
public:
    Variant FieldValue(const ReportExpressionNode& field) override {
        return field.dataSet + "." + field.name == "T.VALOR" ? Variant(12.5) : Variant::Null();
    }
    // The date's name is compared exactly, while LINE# goes through SameText, so the "<line#>" of
    // the expressions finds it.
    Variant NameValue(const std::string& name) override {
        if (name == "gDtFecInic") return Variant::FromDate(EncodeDate(2024, 1, 5));
        return SameText(name, "LINE#") ? Variant(3) : Variant();
    }
    // A fixed 99 for any aggregate shows who answered: SUM(...) + 1 can give 100 only if the
    // evaluator asked the context for the sum.
    Variant AggregateValue(const ReportExpressionNode&) override { return 99; }
};

TEST_F(ReportTest, ExpressionsEvaluateOperatorsFunctionsAndReferences) {
    // Month names are Spanish whatever the process's are.
    FormatSettings().LongMonthNames[0] = "January";
    // The cases pin precedence (1 + 2 * 3 is 7), whole division beside real division (7 div 2 is
    // 3, 10 / 4 is 2.5), the doubled quote inside a text, and Copy counting from 1, so that
    // position 2 of 'abcdef' starts at b. A field may stand with or without angle brackets; both
    // forms reach FieldValue.
    struct Case {
        const char* expression;
        Variant value;
    } cases[] = {
        {"1 + 2 * 3", Variant(std::int64_t{7})},
        {"(1 + 2) * 3", Variant(std::int64_t{9})},
        {"<line#> mod 2", Variant(std::int64_t{1})},
        {"7 div 2", Variant(std::int64_t{3})},
        {"10 / 4", Variant(2.5)},
        {"'a' + 'b'", Variant("ab")},
        {"'it''s'", Variant("it's")},
        {"<T.\"VALOR\"> * 2", Variant(25.0)},
        {"T.\"VALOR\" > 12", Variant(true)},
        {"(1 < 2) and not (2 <= 1)", Variant(true)},
        {"Uppercase(FormatDateTime('MMMM \"DE\" YYYY', <gDtFecInic>))", Variant("ENERO DE 2024")},
        {"Copy('abcdef', 2, 3)", Variant("bcd")},
        {"SUM(<T.\"VALOR\">) + 1", Variant(std::int64_t{100})},
    };
    FixedContext context;
    for (const Case& c : cases)
        EXPECT_EQ(ReportExpression::Parse(c.expression).Evaluate(context), c.value) << c.expression;
    // Parsing and evaluation sit in the same check because the error may come from either. "1 mod
    // 0" is well formed, and its zero divisor has to end in the same exception type as a syntax
    // error.
    for (const char* faulty : {"1 +", "'open", "Nada(1)", "(1", "1 mod 0"})
        EXPECT_THROW(ReportExpression::Parse(faulty).Evaluate(context), EReportError) << faulty;
}

TEST_F(ReportTest, TheCrossTabSumsByRowAndColumnWithSubtotalsAndGrandTotals) {
    auto* crossTab = FindComponentAs<TReportCrossTab>(fixture, "CruCruce");
    // The grid is built straight from the component, with no report prepared first.
    const CrossTabLayout layout = crossTab->Build();
    std::vector<std::vector<std::string>> texts;
    for (const auto& row : layout.rows) {
        texts.emplace_back();
        for (const CrossTabCell& cell : row) texts.back().push_back(cell.text);
    }
    using Row = std::vector<std::string>;
    // The expected grid has three heading rows, the employees with a subtotal after each company,
    // and the grand total. Company 1 has 100 + 25.50 = 125.50 under A and 50 under B, together
    // 175.50; adding the 11 of company 2 gives 186.50. A combination without rows stays empty
    // instead of showing a zero amount, as do the repeated company numbers.
    EXPECT_EQ(texts, (std::vector<Row>{
                         {"VALOR", "DATOS"},
                         {"EMPRESA", "EMPLEADO", "A", "B", "TOTAL"},
                         {"", "", "X", "Y", "Total", "Y", "Total", ""},
                         {"1", "Ana", "$100.00", "", "$100.00", "$50.00", "$50.00", "$150.00"},
                         {"", "Luis", "$25.50", "", "$25.50", "", "", "$25.50"},
                         {"", "Total", "$125.50", "", "$125.50", "$50.00", "$50.00", "$175.50"},
                         {"2", "Marta", "", "$10.00", "$10.00", "", "", "$10.00"},
                         {"", "Pedro", "", "", "", "$1.00", "$1.00", "$1.00"},
                         {"", "Total", "", "$10.00", "$10.00", "$1.00", "$1.00", "$11.00"},
                         {"TOTAL GENERAL", "$125.50", "$10.00", "$135.50", "$51.00", "$51.00", "$186.50"},
                     }));
    // The subtotal row: its label spans the employee column, its cells are bold on the subtotal fill.
    const CrossTabCell& label = layout.rows[5][1];
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.fill, 0xF0F0F0);
    // The grand total's label covers both heading columns with a single cell, so this row has
    // seven cells where the rows above have eight, and its last index is 6.
    const CrossTabCell& grand = layout.rows[9][6];
    EXPECT_EQ(grand.fill, 0xD8D8D8);
    // The cell keeps the plain number beside its formatted text, which is what lets an export
    // write a number instead of "$186.50".
    EXPECT_EQ(grand.number, 186.5);
    EXPECT_EQ(grand.align, THAlign::haRight);
    // The first company's heading spans three rows: the text on the first piece, no frame inside.
    EXPECT_EQ(layout.rows[3][0].frame, (TFrameLines{TFrameLine::ftLeft, TFrameLine::ftRight, TFrameLine::ftTop}));
    EXPECT_EQ(layout.rows[5][0].frame, (TFrameLines{TFrameLine::ftLeft, TFrameLine::ftRight, TFrameLine::ftBottom}));
    // Destination A spans its two centres and its subtotal column.
    EXPECT_DOUBLE_EQ(layout.rows[1][2].width,
                     layout.rows[2][2].width + layout.rows[2][3].width + layout.rows[2][4].width);
}

TEST_F(ReportTest, TheSpreadsheetExportWritesTheCrossTabCellsAsNumbersInTheChosenFile) {
    std::filesystem::path opened;
    // Takes the place of opening the finished file in a real program and records which path was
    // passed.
    SetDocumentOpener([&opened](const std::filesystem::path& file) { opened = file; });
    const std::filesystem::path chosen = VorlixRoot() / "exports" / "cruce";
    // The answer has no extension; the export is expected to add ".xlsx" to it.
    Headless().AnswerFile(chosen.string());
    fixture.Cruce().PrepareReport();
    ASSERT_TRUE(fixture.Cruce().Export(fixture.Xls()));
    const std::filesystem::path written = chosen.string() + ".xlsx";
    EXPECT_EQ(opened, written);
    // A workbook is a ZIP archive: the cells are in the sheet's XML and the repeated texts in a
    // shared table.
    const auto entries = ReadZipEntries(written);
    ASSERT_TRUE(entries.count("xl/worksheets/sheet1.xml"));
    const std::string& sheet = entries.at("xl/worksheets/sheet1.xml");
    // 186.5 is the grand total, 125.5 the first company's sum under A, and 11 the second company's
    // total. The tags around a value keep 11 from matching inside a longer number.
    for (const char* value : {"<v>186.5</v>", "<v>125.5</v>", "<v>11</v>"}) EXPECT_NE(sheet.find(value), std::string::npos) << value;
    EXPECT_NE(sheet.find("<mergeCell "), std::string::npos) << "the column headings span their columns";
    const std::string& strings = entries.at("xl/sharedStrings.xml");
    for (const char* text : {"DISTRIBUCIÓN", "TOTAL GENERAL", "Marta", "DATOS"}) EXPECT_NE(strings.find(text), std::string::npos) << text;
    EXPECT_EQ(strings.find("$186.50"), std::string::npos) << "numbers are not written as texts";
    // Saving asks once for the file; opening it afterwards must add no further dialog.
    ASSERT_EQ(Headless().Shown().size(), 1u);
    EXPECT_EQ(Headless().Shown()[0].kind, DialogKind::SaveFile);
}

TEST_F(ReportTest, AnExportThatCannotBeWrittenSaysSoInSpanishNamingTheChosenFile) {
    const std::filesystem::path ocupado = VorlixRoot() / "ocupado";
    // The temporary stream creates an ordinary file and closes it at the end of the statement. A
    // path that goes on below that file can then never be created.
    std::ofstream(ocupado) << "a file where the folder should be";
    fixture.Cruce().PrepareReport();
    // The list's type is spelled out because the two addresses have different classes, from which
    // no common element type could be deduced.
    for (TReportExportFilter* filtro : std::initializer_list<TReportExportFilter*>{&fixture.Xls(), &fixture.Pdf()}) {
        const std::string elegido = (ocupado / "cruce").string() + "." + (filtro == &fixture.Xls() ? "xlsx" : "pdf");
        Headless().AnswerFile(elegido);
        try {
            fixture.Cruce().Export(*filtro);
            // Reached only when the export raised nothing, which would mean that the obstacle did
            // not work.
            ADD_FAILURE() << elegido << " was written";
        } catch (const EReportError& error) {
            EXPECT_EQ(error.Message, "No fue posible exportar el reporte a " + elegido +
                                         ": una parte de la ruta no es una carpeta.");
        }
    }
}

TEST_F(ReportTest, ACancelledSaveDialogExportsNothing) {
    Headless().AnswerCancel();
    fixture.Cruce().PrepareReport();
    EXPECT_FALSE(fixture.Cruce().Export(fixture.Xls()));
    // A cancelled dialog leaves the filter without a file name, just as before the call.
    EXPECT_TRUE(fixture.Xls().FileName().empty());
}

// A workbook or a document that cannot be written says which file and why,
// never naming the temporary file it was written to, and leaves the earlier
// file as it was.
TEST_F(ReportTest, AFailedExportLeavesTheEarlierFile) {
    const std::filesystem::path folder = VorlixRoot() / "exports";
    fixture.Cruce().PrepareReport();
    // Under a small file size limit the file's own writing fails.
    rlimit unlimited{};
    // The limit belongs to the whole process, so the original is kept and put back after every
    // attempt.
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Passing the limit raises SIGXFSZ, which by default ends the process. When it is ignored, the
    // write fails with an error that the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    for (TReportExportFilter* filter : std::initializer_list<TReportExportFilter*>{&fixture.Xls(), &fixture.Pdf()}) {
        const std::string extension = filter == &fixture.Xls() ? ".xlsx" : ".pdf";
        // A folder that already bears the target's name, such as "carpeta.xlsx", keeps a file from
        // taking its place.
        std::filesystem::create_directories(folder / ("carpeta" + extension));
        filter->SetShowDialog(false);
        filter->SetFileName((folder / ("libro" + extension)).string());
        // The first export runs without obstacles and supplies the earlier content that the later
        // failures must leave alone.
        ASSERT_TRUE(fixture.Cruce().Export(*filter));
        const std::string earlier = ReadFileText(folder / ("libro" + extension)).value();
        struct Case {
            const char* file;
            rlim_t sizeLimit;
        };
        // Two ways to fail: at the normal limit the folder is in the way, and at 64 bytes the
        // file's own content does not fit.
        for (const Case& c : {Case{"carpeta", unlimited.rlim_cur}, Case{"libro", 64}}) {
            const std::filesystem::path target = folder / (c.file + extension);
            filter->SetFileName(target.string());
            rlimit limited = unlimited;
            // Just the soft limit is lowered. The hard limit stays, so the process may raise the
            // soft one again without special rights.
            limited.rlim_cur = c.sizeLimit;
            setrlimit(RLIMIT_FSIZE, &limited);
            // The message is collected first and checked after the limit is lifted, since the
            // test's own output could also run into 64 bytes. If nothing is thrown, "no error"
            // fails the comparison below.
            const std::string message = [&] {
                try {
                    fixture.Cruce().Export(*filter);
                } catch (const EReportError& error) {
                    return error.Message;
                }
                return std::string("no error");
            }();
            setrlimit(RLIMIT_FSIZE, &unlimited);
            // Just the beginning is compared, because the reason after the colon depends on which
            // obstacle was met.
            const std::string expected = "No fue posible escribir el archivo " + target.string() + ": ";
            EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
            EXPECT_EQ(message.find(".tmp"), std::string::npos) << message;
        }
        EXPECT_EQ(ReadFileText(folder / ("libro" + extension)), earlier) << extension;
    }
    std::signal(SIGXFSZ, SIG_DFL);
    // Two formats with one folder and one file each make four entries: carpeta.xlsx, libro.xlsx,
    // carpeta.pdf and libro.pdf.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4) << "no temporary file stays";
}

TEST_F(ReportTest, WithoutAPrinterPrintingSaysSoAfterThePrintDialogAndPrintsNothing) {
    // The expected message depends on the machine having no printer, so elsewhere the test is
    // skipped rather than failed.
    if (!SystemPrinters().empty()) GTEST_SKIP() << "this system has printers";
    fixture.Detalle().PrintOptions().SetShowDialog(true);
    fixture.Detalle().PrepareReport();
    // Two answers are queued, the first for the print dialog and the second for the message that
    // follows it.
    Headless().AnswerButton(mrOk);
    Headless().AnswerButton(mrOk);
    EXPECT_FALSE(fixture.Detalle().Print());
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, DialogKind::PrinterSetup);
    EXPECT_EQ(shown[1].kind, DialogKind::MessageDialog);
    // rfind with position 0 tests whether the text starts with these words; what comes after them
    // is left open.
    EXPECT_EQ(shown[1].text.rfind("No hay ninguna impresora instalada", 0), 0u) << shown[1].text;

    Headless().AnswerCancel();
    EXPECT_FALSE(fixture.Detalle().Print()) << "the print dialog was cancelled";
    EXPECT_EQ(Headless().TakeShown().size(), 1u) << "no message after a cancel";
}

TEST_F(ReportTest, PrintingToAFileChosenInThePrintDialogWritesTheDrawnPages) {
    const std::filesystem::path file = VorlixRoot() / "impreso.pdf";
    ChooseReportPrintTarget({"", file.string()});
    fixture.Detalle().PrepareReport();
    const bool printed = fixture.Detalle().Print();
    // The choice is cleared before the assertion, which would leave the test at once on failure
    // and let the file target reach later tests.
    ChooseReportPrintTarget({});
    ASSERT_TRUE(printed);
    // The check needs the pdfinfo and pdftotext programs, and the blanks in the searched text
    // follow pdfinfo's column layout.
    EXPECT_NE(ProgramOutput("pdfinfo '" + file.string() + "'").find("Pages:           3"), std::string::npos);
    EXPECT_NE(ProgramOutput("pdftotext -layout '" + file.string() + "' -").find("Empleado Ana"), std::string::npos);
}

TEST_F(ReportTest, ThePreviewShowsThePreparedPagesUntilItIsClosed) {
    int pages = 0;
    bool printed = true, exported = false;
    fixture.Pdf().SetFileName((VorlixRoot() / "vista.pdf").string());
    fixture.Pdf().SetShowDialog(false);
    // The handler runs while ShowReport has the form open, so the captured variables have their
    // values by the time ShowReport returns. The cast to a reference throws if some other form is
    // shown.
    Headless().AnswerModal([&](TForm& form) {
        auto& preview = dynamic_cast<TReportPreviewForm&>(form);
        pages = preview.PageCount();
        // Index 7 lies past the three pages, so the preview stops at the last one, index 2.
        preview.SetPageIndex(7);
        EXPECT_EQ(preview.PageIndex(), 2);
        EXPECT_EQ(Trim(preview.CurrentPage().Lines().front()), "Página 3");
        exported = preview.ExportButton(fixture.Pdf());
        // The buttons are changed while the preview is open and count from then on. Since printed
        // starts as true, the false checked below must come from PrintButton.
        fixture.Detalle().PreviewOptions().SetButtons({TPreviewButton::pbExport});
        printed = preview.PrintButton();
        preview.Close();
    });
    // The report was not prepared beforehand; ShowReport does that itself.
    fixture.Detalle().ShowReport();
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(exported);
    EXPECT_FALSE(printed) << "the print button is not offered";
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    // The export inside the preview ran with its dialog turned off, so the preview is the one
    // dialog recorded.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, DialogKind::Modal);
    EXPECT_EQ(shown[0].caption, "Preview");
    EXPECT_EQ(shown[0].answer, mrCancel);
}

TEST_F(ReportTest, ThePdfExportDrawsOnePagePerPreparedPageWithItsTexts) {
    const std::filesystem::path file = VorlixRoot() / "detalle.pdf";
    fixture.Pdf().SetFileName(file.string());
    fixture.Pdf().SetShowDialog(false);
    fixture.Detalle().PrepareReport();
    ASSERT_TRUE(fixture.Detalle().Export(fixture.Pdf()));
    const std::string info = ProgramOutput("pdfinfo '" + file.string() + "'");
    EXPECT_NE(info.find("Title:           Distribución"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    // At 72 points to 25.4 mm, 100 mm are 283.5 points and 60 mm are 170.1, which pdfinfo is
    // expected to show as 283 x 170.
    EXPECT_NE(info.find("283 x 170 pts"), std::string::npos) << "100 x 60 mm, landscape: " << info;
    // The final dash sends the extracted text to standard output, where ProgramOutput picks it up.
    const std::string text = ProgramOutput("pdftotext -layout '" + file.string() + "' -");
    for (const char* shown : {"Página 1", "Empleado Ana", "$175.50", "Usuario: ADMIN", "Página 3"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
}

}  // namespace
