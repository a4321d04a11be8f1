// The report, chart and merge libraries over the demo server, called as the
// master form calls them; their dialogs are answered as a person would.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../distribution/DemoServer.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/win/FileText.h"
#include "platform/win/Paths.h"
#include "siblings/DynamicOutputsAbi.h"
#include "siblings/support/OutputFile.h"

namespace {

// Calls the exported functions of the report, chart and merge libraries through dlopen and dlsym,
// against a demo server the fixture has logged into. Each test queues its dialog answers in
// Headless() before the library call, because the call shows its dialogs and comes back only when
// they are answered. The outcome is then read from the demo database, from the generated file or
// from the recorded message boxes. The fixture's open grid supplies the field names and rows the
// libraries work on, and dialogs recorded as unexpected fail the test at teardown.
template <class Entry>
Entry EntryPoint(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW);
    EXPECT_NE(handle, nullptr) << dlerror();
    return reinterpret_cast<Entry>(dlsym(handle, name));
}

// A null lookup becomes an exception naming the control, so the answer callbacks can use the
// result without checking it.
template <class Control>
Control& Find(TForm& form, const std::string& name) {
    Control* control = FindComponentAs<Control>(form, name);
    if (!control) throw Exception("The dialog has no " + name);
    return *control;
}

// The report, chart and merge dialogs all name their accept button BtnAceptar, so one helper
// serves the three libraries.
void Accept(TForm& form) { Find<TButton>(form, "BtnAceptar").Click(); }
void Cancel(TForm& form) { Find<TButton>(form, "BtnCancelar").Click(); }

// Answers the chooser with the definition of that number.
void AnswerChoice(int number) {
    Headless().AnswerModal([number](TForm& form) {
        auto& combo = Find<TVxCmbCodigo>(form, "CmbDefinicion");
        // Items begin with the definition number and a space. Keeping that space in the prefix
        // makes 1 match "1 ..." but not "10 ...", and rfind from position 0 tests the start of the
        // item only. Without a match nothing is chosen.
        for (int index = 0; index < combo.Items().Count(); ++index)
            if (combo.Items()[index].rfind(IntToStr(number) + " ", 0) == 0) combo.Choose(index);
        Accept(form);
    });
}

// Captions come back in component order, so comparing the whole vector also checks the order in
// which the fields are offered.
std::vector<std::string> CheckBoxes(TForm& form) {
    std::vector<std::string> names;
    for (int index = 0; index < form.ComponentCount(); ++index)
        if (auto* check = dynamic_cast<TCheckBox*>(form.Components(index))) names.push_back(check->Caption());
    return names;
}

// A missing file gives a marker text instead of an error, so the expectations that search the text
// fail in the ordinary way.
std::string FileText(const std::filesystem::path& file) {
    return ReadFileText(file).value_or("(no file)");
}

// The texts of the message boxes among the dialogs shown.
std::vector<std::string> Messages() {
    // Taking the dialogs also empties the record, which is why a test that loops can expect just
    // the messages of its current pass.
    std::vector<std::string> texts;
    for (const ShownDialog& dialog : Headless().TakeShown())
        if (dialog.kind == DialogKind::MessageBox) texts.push_back(dialog.text);
    return texts;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class DynamicOutputsTest : public ::testing::Test {
protected:
    // The grid needs its provider name and a logged-in connection before Open, which fetches the
    // rows through them.
    void SetUp() override {
        Headless().Reset();
        connection_ = new SDCOMConnection(nullptr);
        server_.LogIn(*connection_);
        grid_ = new SClientDataSet(nullptr);
        grid_->SetProviderName("DtsPNmZolta");
        grid_->SetRemoteServer(connection_);
        grid_->Open();
    }

    // The grid goes first because it still refers to the connection.
    void TearDown() override {
        grid_->Free();
        connection_->Free();
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // The static pointer is resolved on the first call and reused by later tests; it stays valid
    // because EntryPoint never closes the library.
    void CreateReport(bool typeA, bool* changed) {
        static const auto create = EntryPoint<CrearReporteDinamicoFn>(VOPDREPORT_PATH, "CrearReporteDinamico");
        create(connection_, 1, program_.get(), user_.get(), credential_.get(), formName_.get(), title_.get(), typeA,
               grid_, statement_.get(), changed);
    }

    // The list passed here is thrown away, as the callers look only at `changed` and the stored
    // rows.
    void CreateMerge(bool typeA, bool* changed) {
        static const auto create = EntryPoint<CrearCombinacionWordFn>(VOPGNFUNCI_PATH, "CrearCombinacionWord");
        TStringList list;
        create(0, connection_, 1, program_.get(), user_.get(), credential_.get(), formName_.get(), title_.get(),
               &list, typeA, grid_, changed);
    }

    // The column holding the program name differs per table, such as FOR_DREP in GN_DREPO and
    // FOR_CWOR in GN_CWORD, so the caller passes it.
    int Count(const std::string& table, const std::string& programColumn) const {
        return server_.Scalar("SELECT count(*) FROM " + table + " WHERE " + programColumn + " = 'VNmZolta'")
            .AsInteger();
    }

    std::filesystem::path Output(const std::string& kind, int number) const {
        return OutputPath("VNmZolta", kind, static_cast<std::int16_t>(number),
                          kind == "Reporte" ? ".html" : kind == "Grafica" ? ".svg" : ".txt");
    }

    // GoogleTest builds a new fixture for each test, so definitions stored by one test do not
    // shift the numbers another expects.
    DemoServer server_{"definiciones", 30};
    SDCOMConnection* connection_ = nullptr;
    SClientDataSet* grid_ = nullptr;
    WideString program_{"VNmZolta"}, user_{"ADMIN"}, credential_{"Zolta-Admin-2026"}, formName_{"FrmNmZolta"},
        title_{"Histórico de Distribución"}, statement_{"SELECT * FROM NM_ZOLTA H"};
};

TEST_F(DynamicOutputsTest, ANewReportOffersTheAuditFieldsOnlyToUsersOfTypeA) {
    for (const bool typeA : {true, false}) {
        std::vector<std::string> offered;
        Headless().AnswerModal([&](TForm& form) {
            offered = CheckBoxes(form);
            // Quotes of both kinds and an accented letter must come back unchanged from the
            // database, which fails if the name is put into SQL without escaping.
            Find<TEdit>(form, "EdtNombre").SetText("Nómina 'especial' \"" + std::string(typeA ? "A" : "C") + "\"");
            // Unchecking three fields leaves 7 of the 10 offered to other users, and 10 of the 13
            // offered to type A: the same 7 plus the three audit fields.
            for (const char* dropped : {"COD_CUEN", "COD_CONC", "POR_DIST"})
                Find<TCheckBox>(form, std::string("Chk") + dropped).SetChecked(false);
            Accept(form);
        });
        bool changed = false;
        CreateReport(typeA, &changed);
        EXPECT_TRUE(changed);
        // Two reports exist beforehand, so the first pass stores number 3 and the second number 4.
        const int number = typeA ? 3 : 4;
        EXPECT_EQ(VarToStr(server_.Scalar("SELECT NOM_DREP FROM GN_DREPO WHERE RMT_DREP = " + IntToStr(number))),
                  "Nómina 'especial' \"" + std::string(typeA ? "A" : "C") + "\"");
        const std::string audit = typeA ? "ACT_USUA;ACT_HORA;ACT_ESTA;" : "";
        EXPECT_EQ(VarToStr(server_.Scalar("SELECT DEF_DREP FROM GN_DREPO WHERE RMT_DREP = " + IntToStr(number))),
                  "CAMPOS=" + audit + "COD_EMPO;COD_EMPL;NRO_CONT;COD_EMPD;COD_CCOS;FEC_PROC;VAL_TRAN\n\n");
        EXPECT_EQ(offered.size(), typeA ? 13u : 10u);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "ACT_HORA"), typeA ? 1 : 0);
    }
}

TEST_F(DynamicOutputsTest, ARefusedAcceptKeepsTheDialogAndACancelStoresNothing) {
    Headless().AnswerModal([](TForm& form) {
        // The name is still empty, so this click is refused. A modal result of mrNone is what
        // keeps the dialog open for the Cancel that follows.
        Accept(form);
        EXPECT_EQ(form.ModalResult(), mrNone);
        Cancel(form);
    });
    // Queued after the dialog's answer although it is used while that callback runs: the refusal
    // box opens from inside Accept.
    Headless().AnswerButton(mrOk);
    bool changed = false;
    CreateReport(false, &changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(Count("GN_DREPO", "FOR_DREP"), 2);
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    // The record holds the dialog as well as the box, so the box is found by its kind and not by
    // position.
    const auto refusal = std::find_if(shown.begin(), shown.end(),
                                      [](const ShownDialog& d) { return d.kind == DialogKind::MessageBox; });
    ASSERT_NE(refusal, shown.end());
    EXPECT_EQ(refusal->text, "Escriba el nombre del reporte.");
    EXPECT_EQ(refusal->caption, "Nuevo reporte dinámico - Histórico de Distribución");
}

TEST_F(DynamicOutputsTest, DeletingAsksFirstAndReportsTheChange) {
    static const auto remove = EntryPoint<EliminarReporteDinamicoFn>(VOPDREPORT_PATH, "EliminarReporteDinamico");
    struct Case {
        TModalResult answer;
        bool changed;
        int left;
    };
    // The refused deletion has to run first: it leaves report 2 in place for the second pass to
    // choose again. With the order reversed there would be nothing left to pick.
    for (const Case& step : {Case{mrNo, false, 2}, Case{mrYes, true, 1}}) {
        // Each call shows two dialogs, the chooser and then the question, and the answers are
        // queued in that order.
        AnswerChoice(2);
        Headless().AnswerButton(step.answer);
        bool changed = false;
        remove(connection_, 1, program_.get(), user_.get(), credential_.get(), formName_.get(), title_.get(),
               &changed);
        EXPECT_EQ(changed, step.changed);
        EXPECT_EQ(Count("GN_DREPO", "FOR_DREP"), step.left);
        EXPECT_EQ(Messages(), std::vector<std::string>{"¿Desea eliminar \"VALORES POR CENTRO DE COSTOS\"?"});
    }
    // A null name shows that number 2 is the row that went; the count alone would not tell which
    // one did.
    EXPECT_TRUE(server_.Scalar("SELECT NOM_DREP FROM GN_DREPO WHERE RMT_DREP = 2").IsNull());
}

TEST_F(DynamicOutputsTest, EditingAReportKeepsToTheFieldsItHas) {
    static const auto edit = EntryPoint<EditarReporteDinamicoFn>(VOPDREPORT_PATH, "EditarReporteDinamico");
    AnswerChoice(1);
    std::vector<std::string> offered;
    Headless().AnswerModal([&](TForm& form) {
        offered = CheckBoxes(form);
        Find<TEdit>(form, "EdtNombre").SetText("POR DESTINO");
        Find<TCheckBox>(form, "ChkFEC_PROC").SetChecked(false);
        Accept(form);
    });
    edit(connection_, 1, program_.get(), user_.get(), credential_.get(), formName_.get(), title_.get());
    // The edit call receives no grid, so the boxes come from the stored definition: its four
    // fields, not the ten or more a new report offers.
    EXPECT_EQ(offered, (std::vector<std::string>{"COD_EMPD", "COD_CCOS", "FEC_PROC", "VAL_TRAN"}));
    EXPECT_EQ(VarToStr(server_.Scalar("SELECT NOM_DREP || '|' || DEF_DREP FROM GN_DREPO WHERE RMT_DREP = 1")),
              "POR DESTINO|CAMPOS=COD_EMPD;COD_CCOS;VAL_TRAN\n\n");
}

TEST_F(DynamicOutputsTest, RunningAReportWritesTheGridsRowsInItsColumns) {
    static const auto open = EntryPoint<AbrirReporteDinamicoFn>(VOPDREPORT_PATH, "AbrirReporteDinamico");
    // Starting away from the first row gives the later RecNo check a meaning: the report goes
    // through all rows and must put the grid back where it was.
    grid_->MoveBy(5);
    const int place = grid_->RecNo();
    Headless().AnswerButton(mrOk);
    open(connection_, 1, program_.get(), user_.get(), credential_.get(), title_.get(), 1, grid_, statement_.get());

    const std::string html = FileText(Output("Reporte", 1));
    EXPECT_NE(html.find("<th>COD_EMPD</th><th>COD_CCOS</th><th>FEC_PROC</th><th>VAL_TRAN</th></tr>"),
              std::string::npos);
    // Data rows open with a td cell and the heading row uses th, so this counts data rows only.
    EXPECT_EQ(Occurrences(html, "<tr><td>"), grid_->RecordCount());
    EXPECT_NE(html.find("Registros: " + IntToStr(grid_->RecordCount())), std::string::npos);
    EXPECT_NE(html.find("<h1>Histórico de Distribución</h1>"), std::string::npos);
    EXPECT_NE(html.find("Consulta: SELECT * FROM NM_ZOLTA H"), std::string::npos);
    EXPECT_EQ(grid_->RecNo(), place);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Archivo generado: " + Output("Reporte", 1).string()});

    // No definition has number 9, and the error must reach the caller as an Exception thrown out
    // of the loaded library.
    try {
        open(connection_, 1, program_.get(), user_.get(), credential_.get(), title_.get(), 9, grid_,
             statement_.get());
        ADD_FAILURE() << "an unknown report ran";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "No existe la definición número 9.");
    }
}

TEST_F(DynamicOutputsTest, AChartHasOneBarPerGroupMeasuredByItsFunction) {
    static const auto open = EntryPoint<FAbrirGraficaDinamicaFn>(VOPRGRAFICA_PATH, "FAbrirGraficaDinamica");
    std::map<std::string, double> sums;
    // The expected sums are worked out separately from the grid's own rows, one map entry per cost
    // centre. The walk ends at Eof, so the chart has to go back to the first row itself to reach
    // the same totals.
    for (grid_->First(); !grid_->Eof(); grid_->Next())
        sums[grid_->FieldByName("COD_CCOS")->AsString()] += grid_->FieldByName("VAL_TRAN")->AsFloat();
    Headless().AnswerButton(mrOk);
    open(0, connection_, 1, program_.get(), grid_);

    const std::string svg = FileText(Output("Grafica", 1));
    EXPECT_EQ(Occurrences(svg, "<rect "), static_cast<int>(sums.size()));
    for (const auto& [centre, sum] : sums) {
        // Requiring the rect right after the label ties a bar to its centre, which the count of
        // bars does not show.
        EXPECT_NE(svg.find(">" + centre + "</text><rect"), std::string::npos) << centre;
        EXPECT_NE(svg.find(">" + FormatFloat("#,##0.##", sum) + "</text>"), std::string::npos) << centre;
    }
    EXPECT_NE(svg.find("Costos (SUMA de VAL_TRAN por COD_CCOS)"), std::string::npos);
}

TEST_F(DynamicOutputsTest, ANewChartNeedsAMeasuredFieldExceptForACount) {
    static const auto create = EntryPoint<FGenerarGraficaFn>(VOPRGRAFICA_PATH, "FGenerarGrafica");
    std::vector<std::string> categories;
    Headless().AnswerModal([&](TForm& form) {
        auto& category = Find<TVxCmbCodigo>(form, "CmbCategoria");
        for (int index = 0; index < category.Items().Count(); ++index) categories.push_back(category.Items()[index]);
        Find<TEdit>(form, "EdtNombre").SetText("Registros por usuario");
        category.Choose(0);
        // Refused, because the function selected at the start needs a measured field and none is
        // chosen. Item 1 is the count, which needs none, so the second Accept succeeds and VALOR
        // is stored empty.
        Accept(form);
        Find<TVxCmbCodigo>(form, "CmbFuncion").Choose(1);
        Accept(form);
    });
    Headless().AnswerButton(mrOk);
    create(0, connection_, grid_, program_.get(), user_.get());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Elija el campo que se mide."});
    EXPECT_EQ(categories.front(), "COD_EMPO") << "the audit fields are not offered";
    EXPECT_EQ(VarToStr(server_.Scalar("SELECT DEF_DGRA FROM GN_DGRAF WHERE RMT_DGRA = 3")),
              "CATEGORIA=COD_EMPO\nFUNCION=CONTEO\nVALOR=\n\n");
}

TEST_F(DynamicOutputsTest, AMergeTemplateUsesOnlyTheFieldsItsAuthorMaySee) {
    struct Case {
        bool typeA;
        const char* refusal;
    };
    // The template writes one marker in lower case and one in upper case. The type A pass accepts
    // both, so field names match regardless of case, while the refusal repeats the name as it was
    // typed.
    for (const Case& step : {Case{false, "El campo act_usua no está disponible para la combinación."},
                             Case{true, nullptr}}) {
        Headless().AnswerModal([&](TForm& form) {
            Find<TEdit>(form, "EdtNombre").SetText("Aviso");
            Find<TMemo>(form, "MemPlantilla").Lines().SetText("Modificado por <<act_usua>> el <<ACT_HORA>>");
            Accept(form);
            // A refused Accept leaves the dialog open, so Cancel has to end it; after an accepted
            // one there is nothing to cancel.
            if (step.refusal) Cancel(form);
        });
        if (step.refusal) Headless().AnswerButton(mrOk);
        bool changed = false;
        CreateMerge(step.typeA, &changed);
        EXPECT_EQ(changed, !step.refusal);
        EXPECT_EQ(Messages(), step.refusal ? std::vector<std::string>{step.refusal} : std::vector<std::string>{});
    }
    // The refused pass adds nothing and the accepted one adds a row to the single template already
    // there.
    EXPECT_EQ(Count("GN_CWORD", "FOR_CWOR"), 2);
}

TEST_F(DynamicOutputsTest, RunningAMergeWritesOneLetterPerRowAndListsTheFile) {
    static const auto open = EntryPoint<AbrirCombinacionWordFn>(VOPGNFUNCI_PATH, "AbrirCombinacionWord");
    TStringList list;
    Headless().AnswerButton(mrOk);
    open(0, connection_, 1, program_.get(), user_.get(), credential_.get(), formName_.get(), 1, &list, grid_);

    const std::string letters = FileText(Output("Combinacion", 1));
    // A form feed stands between letters and not after the last, so three rows would give two
    // feeds; hence the added one.
    EXPECT_EQ(Occurrences(letters, "\f") + 1, grid_->RecordCount());
    grid_->First();
    const std::string first = "Empleado " + grid_->FieldByName("COD_EMPL")->AsString() + ", contrato " +
                              grid_->FieldByName("NRO_CONT")->AsString() + ":\r\n";
    EXPECT_EQ(letters.substr(0, first.size()), first);
    // No opening marker left in the text means that each field marker was replaced by a value.
    EXPECT_EQ(letters.find("<<"), std::string::npos);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], Output("Combinacion", 1).string());
}

TEST(OutputPathTest, TheProgramNameNeverLeavesTheOutputsFolder) {
    const std::filesystem::path outputs = MapWindowsPath("c:\\Vorlix\\Salidas");
    // Each byte that is not kept becomes one underscore: the six characters of "..\..\" give six,
    // and the accented letter gives two because it takes two bytes in UTF-8. An empty name becomes
    // "_", so the file still gets a folder of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"VNmZolta", "VNmZolta"}, {"..\\..\\etc", "______etc"}, {"a/b", "a_b"}, {"", "_"}, {"Nómina", "N__mina"}};
    for (const auto& [program, folder] : cases)
        EXPECT_EQ(OutputPath(program, "Reporte", 7, ".html"), outputs / folder / "Reporte_7.html") << program;
}

}  // namespace
