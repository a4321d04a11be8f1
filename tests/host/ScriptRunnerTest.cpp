// The host's script does what a person can do on the screen, and refuses,
// with a line that says why, what a person could not: hidden or disabled
// controls, menu items and buttons.
#include "host/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "host/HostOptions.h"
#include "host/ModuleLibrary.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Interaction.h"

namespace {

// Loads the module under a headless interaction, so a test needs no screen, and gathers what the
// script lines print into one stream. Tests call Run with script lines and compare the text it
// returns.
class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        // The interaction is installed by pointer to a member, so TearDown replaces it with null
        // before the fixture, and interaction_ with it, is destroyed.
        SetInteraction(&interaction_);
        WriteHandover("VORLIX-PRUEBA");
        HostOptions options;
        options.user = "ADMIN";
        options.credential = "Zolta-Admin-2026";
        options.profile = "1CSSSSSSSSS";
        // A handle of 0 means the load failed. The fatal assertion in SetUp then keeps the test
        // body from running without a module.
        ASSERT_NE(module_.Load(7, options), 0u);
    }
    void TearDown() override {
        module_.Unload();
        SetInteraction(nullptr);
    }

    // What the lines printed; a refused line ends them with "[error] why".
    std::string Run(const std::vector<std::string>& lines) {
        try {
            // The first line that throws leaves the loop, so the lines after it do not run.
            for (const std::string& line : lines) runner_.RunLine(line);
        } catch (const std::runtime_error& error) {
            // The error goes to the same stream as the ordinary output and so stands after
            // whatever the earlier lines printed.
            out_ << "[error] " << error.what() << "\n";
        }
        return out_.str();
    }

    // The runner is built from the three members above it, so it has to stay declared last:
    // members are initialized in order of declaration.
    HeadlessInteraction interaction_;
    ModuleLibrary module_;
    std::ostringstream out_;
    ScriptRunner runner_{module_, interaction_, out_};
};

// The employee 10619038's rows in the grid, through the query by example.
const std::vector<std::string> kConFilas = {
    "answer modal type VXDBQbeDialog.EdtCondicion2 10619038; click VXDBQbeDialog.BtnAceptar", "click DBQbe1"};

// Takes the first list by value, so the shared kConFilas stays as it is for the next case.
std::vector<std::string> Con(std::vector<std::string> antes, const std::vector<std::string>& lineas) {
    antes.insert(antes.end(), lineas.begin(), lineas.end());
    return antes;
}

struct Caso {
    const char* what;
    std::vector<std::string> lines;
    const char* printed;  // the end of what the lines printed (a modal form's errors before the form)
};

// GoogleTest finds this by argument lookup and shows the case's description in place of the raw
// bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* out) {
    *out << caso.what;
}

class ScriptActionTest : public ScriptRunnerTest, public testing::WithParamInterface<Caso> {};

TEST_P(ScriptActionTest, PrintsWhatHappened) {
    // Compares just the end of the output, so a case need not spell out earlier dialogs; on
    // failure the whole output is shown.
    EXPECT_TRUE(Run(GetParam().lines).ends_with(GetParam().printed)) << out_.str();
}

// Answers to modal forms are given before the click that opens them, because the click does not
// return until the form has closed. In the preview case the first answer serves the report type
// form and the second the preview it leads to. The report has one page, so going last and then
// first still ends on page 1 of 1, and the unknown export is reported before the line for the form
// itself.
INSTANTIATE_TEST_SUITE_P(
    Actions, ScriptActionTest,
    testing::Values(
        Caso{"a menu item by its path of captions", {"answer cancel", "menu Exportar/Texto"},
             "[dialog] save dialog 'VorliX - Exportar '\n"},
        Caso{"a hidden menu item", {"menu ?/Calculadora"}, "[error] the menu item ?/Calculadora is hidden\n"},
        Caso{"a hidden menu item by name", {"menu Cortar1"}, "[error] the menu item Cortar1 is hidden\n"},
        Caso{"a menu item that does not exist", {"menu Archivo/Salir"}, "[error] no menu item Archivo/Salir\n"},
        Caso{"a hidden control", {"click PnlFecFilt"}, "[error] PnlFecFilt is hidden\n"},
        Caso{"a disabled control", {"click VPFieldCodEmpl"}, "[error] VPFieldCodEmpl is disabled\n"},
        Caso{"typing into a disabled edit", {"type DBEUsuario X"}, "[error] DBEUsuario is disabled\n"},
        Caso{"a disabled navigator button", {"navigate VNvgdrFrm post"},
             "[error] VNvgdrFrm's post button is disabled\n"},
        Caso{"a radio item of a hidden form", {"choose FrmTipRepo.RdgTipRepo 1"},
             "[error] FrmTipRepo.RdgTipRepo is hidden\n"},
        Caso{"a preview that is not shown", {"preview next"}, "[error] no report preview is shown\n"},
        Caso{"a radio item and the preview's buttons",
             Con(kConFilas, {"answer modal choose RdgTipRepo Presentación Preliminar; click BitBtnAceptar",
                             "answer modal preview last; preview first; preview export ninguno",
                             "click spbPreview"}),
             "[dialog] modal form 'Tipo de Reporte'\npreview page 1 of 1\n"
             "[error] in the modal form ReportPreview: the preview has no export ninguno\n"
             "[dialog] modal form 'Preview'\n"},
        Caso{"a radio item that does not exist",
             Con(kConFilas, {"answer modal choose RdgTipRepo Gráfica", "click spbPreview"}),
             "[error] in the modal form FrmTipRepo: RdgTipRepo has no item Gráfica\n"
             "[dialog] modal form 'Tipo de Reporte'\n"}));

}  // namespace
