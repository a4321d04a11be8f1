/*
 * Drives the report preview window as a user would, over a three-page fixture report. The whole
 * check runs inside a handler that is registered first and called once ShowReport has opened its
 * modal window. Toolbar buttons and keys change the page and the zoom, and the labels, widths and
 * pixels show the effect. After the window closes, the test looks for the exported PDF and makes
 * sure the headless interaction was not used in the window's place.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "platform/qt/ReportPreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/win/Paths.h"
#include "tests/platform/qt/support/ModalAnswer.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"
#include "tests/platform/report/ReportFixture.h"

namespace {

class ReportPreviewWindowTest : public QtTest {
protected:
    void SetUp() override {
        // The base class comes first; the reset then drops dialogs recorded by earlier tests,
        // which would otherwise be counted here.
        QtTest::SetUp();
        Headless().Reset();
    }
    void TearDown() override {
        // A dialog that nobody expected fails the test with its description, even when the test
        // body passed.
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // Clicks the tool bar button of the window's action of that name.
    static void press(QWidget& window, const char* action) {
        QAction* found = window.findChild<QAction*>(action);
        // The asserts leave only this helper, so the calling test goes on after a missing action
        // or button.
        ASSERT_NE(found, nullptr) << action;
        QWidget* button = window.findChild<QToolBar*>()->widgetForAction(found);
        ASSERT_NE(button, nullptr) << action;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QString pageNumber(QWidget& window) { return window.findChild<QLabel*>("NumeroDePagina")->text(); }

    // Counts exact matches only, so a blended or antialiased pixel of nearly the same colour is
    // left out.
    static int pixelsOf(const QImage& image, QRgb colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
        return count;
    }

    TReportFixture fixture;
};

TEST_F(ReportPreviewWindowTest, ThePreviewWindowDrawsThePagesPagesThroughThemZoomsAndExports) {
    const std::filesystem::path pdf = VorlixRoot() / "vista.pdf";
    fixture.Pdf().SetFileName(pdf.string());
    fixture.Pdf().SetShowDialog(false);
    fixture.Detalle().PreviewOptions().SetButtons(
        {TPreviewButton::pbPrint, TPreviewButton::pbExport, TPreviewButton::pbZoom, TPreviewButton::pbNavigator});
    // Stays false if no modal window appears; the checks in the handler would then be skipped
    // without a failure.
    bool opened = false;
    // Must be registered before ShowReport, which does not return until the window has closed.
    WhenModalOpens([&](QWidget& window) {
        opened = true;
        auto& preview = dynamic_cast<ReportPreviewWindow&>(window);
        preview.resize(900, 700);
        EXPECT_EQ(pageNumber(window), "Página 1 de 3");
        press(window, "PaginaSiguiente");
        EXPECT_EQ(pageNumber(window), "Página 2 de 3");
        QTest::keyClick(&window, Qt::Key_End);
        EXPECT_EQ(pageNumber(window), "Página 3 de 3");
        press(window, "PrimeraPagina");
        EXPECT_EQ(pageNumber(window), "Página 1 de 3");

        QWidget* page = window.findChild<QScrollArea*>()->widget();
        const int width = page->width();
        press(window, "Acercar");
        // One step must widen the page by more than a fifth: a page 500 pixels wide has to end
        // above 600.
        EXPECT_GT(page->width(), width * 1.2) << "zoomed in a step";
        preview.SetZoom(preview.PageWidthZoom());
        const QImage shot = GrabToPng(window, "report-preview");
        EXPECT_FALSE(IsBlank(shot));
        // The page alone is grabbed, so a grey from the toolbar or the frame cannot add to the
        // count.
        EXPECT_GT(pixelsOf(page->grab().toImage(), qRgb(0xE9, 0xE9, 0xE9)), 100) << "the shaded rows are drawn";

        auto* exportButton = window.findChild<QToolButton*>("Exportar");
        ASSERT_NE(exportButton, nullptr);
        const QList<QAction*> filters = exportButton->menu()->actions();
        ASSERT_EQ(filters.size(), 2) << "the spreadsheet and the PDF export of the fixture";
        // Chosen by its text, so the order of the two export filters in the menu does not matter.
        for (QAction* filter : filters)
            if (filter->text() == "PDF (*.pdf)") filter->trigger();
        // Closing the window ends the modal run and lets ShowReport return to the checks below it.
        press(window, "Cerrar");
    });
    fixture.Detalle().ShowReport();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << "the export button wrote the PDF";
    EXPECT_TRUE(Headless().TakeShown().empty()) << "the window, not the headless modal form";
}

}  // namespace
