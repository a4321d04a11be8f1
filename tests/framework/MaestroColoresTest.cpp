// The grid's colours: read from the texts file at start-up, changed from
// the grid's pop-up menu through the colour dialog, and written at closing
// only when the user says so; closing tells the server the user left.
#include <fstream>

#include "../distribution/DemoServer.h"
#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"
#include "platform/win/Paths.h"

namespace {

// Checks the life of the grid's three colours against a demo server and a texts file on disk. A
// start-up reads the file, menu items change the colours through a dialog whose answer is queued
// beforehand, and Cerrar closes the form, which may ask, write the file and record the exit on the
// server. The order matters in that last step: a failed write leaves no exit recorded. Colours are
// compared as a list of row A, row B and focus.
constexpr const char* kTextos = "c:\\Vorlix\\Version\\textos.ini";
// The same number as $00FBFBFB, the form in which it is written to the file.
constexpr TColor kFilaA = 16514043;
constexpr TColor kFilaB = clInfoBk;
// The same number as $00C08000, as it appears in the file.
constexpr TColor kFoco = 12615680;

class MaestroColoresTest : public MaestroTest {
protected:
    void SetUp() override {
        MaestroTest::SetUp();
        gStServidor = demo_.ServerText();
    }

    static void EscribirTextos(const std::string& texto) {
        const std::filesystem::path archivo = MapWindowsPath(kTextos);
        // An output stream does not create folders, so the path has to exist before the file is
        // opened.
        std::filesystem::create_directories(archivo.parent_path());
        // Binary mode keeps each \r\n as it stands, which the exact comparisons of the file's text
        // rely on.
        std::ofstream(archivo, std::ios::binary) << texto;
    }
    static std::string LeerTextos() {
        std::ifstream archivo(MapWindowsPath(kTextos), std::ios::binary);
        // A file that is missing or cannot be opened gives an empty string, not an error.
        return std::string(std::istreambuf_iterator<char>(archivo), {});
    }
    // The item is found by its component name, such as "ColorFoco1", not by its caption.
    static void Elegir(TFrmPrueba& forma, const std::string& item) {
        UserChoose(*FindComponentAs<TMenuItem>(forma, item));
    }
    static std::vector<TColor> Colores(const TFrmPrueba& forma) {
        return {forma.DBGFrm->ColorFilaA(), forma.DBGFrm->ColorFilaB(), forma.DBGFrm->ColorFoco()};
    }
    // Closes the screen as the unload does, its errors shown by the application.
    static void Cerrar(TFrmPrueba& forma) {
        DispatchToApplication(&forma, [&forma] { forma.Close(); });
    }
    // Counts the rows with an exit date, that is, the exits the server has been told of.
    double Salidas() const {
        return demo_.Scalar("SELECT count(*) FROM GN_SALID WHERE FEC_SALI IS NOT NULL").AsDouble();
    }

    DemoServer demo_{"colores", 10};
};

TEST_F(MaestroColoresTest, StartupReadsTheColoursOfTheTextsFile) {
    struct Caso {
        const char* archivo;  // null: no file
        std::vector<TColor> colores;
    };
    // Without the file, the section or a key, the default stays. Section and key names match in
    // any case, and a value may be hexadecimal, a colour name or a decimal number. In the last row
    // "no es color" cannot be read, and only row B falls back while row A still becomes clRed.
    const Caso casos[] = {
        {nullptr, {kFilaA, kFilaB, kFoco}},
        {"[OTRA]\r\nclave=1\r\n", {kFilaA, kFilaB, kFoco}},
        {"[GRILLA]\r\n", {kFilaA, kFilaB, kFoco}},
        {"[grilla]\r\nColorFilaA=$00112233\r\nCOLORFILAB=clBtnFace\r\ncolorfoco=255\r\n",
         {0x112233, clBtnFace, 255}},
        {"[GRILLA]\r\ncolorFilaA=clRed\r\ncolorFilaB=no es color\r\n", {clRed, kFilaB, kFoco}},
    };
    for (const Caso& caso : casos) {
        // Removed in every round, so that the row without a file does not find the one left by an
        // earlier case.
        std::filesystem::remove(MapWindowsPath(kTextos));
        if (caso.archivo) EscribirTextos(caso.archivo);
        TFrmPrueba& forma = Arrancar();
        EXPECT_EQ(Colores(forma), caso.colores) << (caso.archivo ? caso.archivo : "no file");
        EXPECT_EQ(forma.DBGFrm->PopupMenu(), forma.PpMGrilla) << "the grid offers the colour menu";
        EXPECT_TRUE(ErroresMostrados(Mostrados()).empty());
        FreeAndNil(forma_);
    }
}

TEST_F(MaestroColoresTest, ColoursChosenAreSavedOnCloseAndReadBackAtTheNextStartup) {
    TFrmPrueba& forma = Arrancar();
    Headless().AnswerColor(0x123456);
    Elegir(forma, "ColorFilaA1");
    Headless().AnswerColor(0x00FF00);
    Elegir(forma, "ColorFoco1");
    EXPECT_EQ(Colores(forma), (std::vector<TColor>{0x123456, kFilaB, 0x00FF00}));
    // Takes away the two colour dialogs, so that the list read after closing holds only the
    // question.
    Mostrados();

    Headless().AnswerButton(IDYES);
    Cerrar(forma);
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, "Desea Guardar La Nueva Configuración de Colores de La Grilla");
    EXPECT_EQ(mostrados[0].caption, "Prueba del Maestro");
    EXPECT_EQ(mostrados[0].buttons, (std::vector<TModalResult>{mrYes, mrNo}));
    // All three keys are written, also the colour that was not touched. A colour with a name is
    // saved by it: 0x00FF00 becomes clLime, while 0x123456 has none and becomes $00123456.
    EXPECT_EQ(LeerTextos(), "[GRILLA]\r\nColorFilaA=$00123456\r\nColorFilaB=clInfoBk\r\nColorFoco=clLime\r\n");
    EXPECT_EQ(Salidas(), 1);

    FreeAndNil(forma_);
    EXPECT_EQ(Colores(Arrancar()), (std::vector<TColor>{0x123456, kFilaB, 0x00FF00}));
}

TEST_F(MaestroColoresTest, OnlyAColourActionAsksAndOnlyYesWrites) {
    enum class Dialogo { Ninguno, Cancelado, Rojo };
    struct Caso {
        const char* accion;
        Dialogo dialogo;
        // Whether closing is expected to ask about saving.
        bool pregunta;
        std::vector<TColor> colores;
    };
    // Opening the dialog and cancelling it does not count as a change. The default item does
    // count, and it sets other colours than a start-up without a file: clWhite and clHighlight
    // instead of kFilaA and kFoco.
    const Caso casos[] = {
        {nullptr, Dialogo::Ninguno, false, {kFilaA, kFilaB, kFoco}},
        {"ColorFilaB1", Dialogo::Cancelado, false, {kFilaA, kFilaB, kFoco}},
        {"ColorFilaB1", Dialogo::Rojo, true, {kFilaA, clRed, kFoco}},
        {"ColoresDefault1", Dialogo::Ninguno, true, {clWhite, clInfoBk, clHighlight}},
    };
    // The value equals kFoco, so the colours at start-up are the usual ones, while the key's
    // lower-case spelling and the two missing keys would give away any rewriting of the file.
    EscribirTextos("[GRILLA]\r\ncolorFoco=$00C08000\r\n");
    double salidas = 0;
    for (const Caso& caso : casos) {
        TFrmPrueba& forma = Arrancar();
        if (caso.dialogo == Dialogo::Cancelado) Headless().AnswerCancel();
        if (caso.dialogo == Dialogo::Rojo) Headless().AnswerColor(clRed);
        if (caso.accion) Elegir(forma, caso.accion);
        EXPECT_EQ(Colores(forma), caso.colores) << (caso.accion ? caso.accion : "nothing");
        Mostrados();
        Headless().AnswerButton(IDNO);
        Cerrar(forma);
        // The IDNO answer was queued in every round, so one answer left over means that the
        // question never came.
        EXPECT_EQ(Headless().PendingAnswers(), caso.pregunta ? 0 : 1) << (caso.accion ? caso.accion : "nothing");
        // Drops the unused answer, which the next round's dialog would otherwise take.
        Headless().Reset();
        EXPECT_EQ(LeerTextos(), "[GRILLA]\r\ncolorFoco=$00C08000\r\n");
        // Raised before the comparison: the four rounds expect 1, 2, 3 and 4.
        EXPECT_EQ(Salidas(), ++salidas) << "the server hears of every exit";
        FreeAndNil(forma_);
    }
}

TEST_F(MaestroColoresTest, SwitchedOffColoursAreSavedAsTheGridLeftThem) {
    TFrmPrueba& forma = Arrancar();
    // Switching the colours off also makes closing ask, yet the file gets the three unchanged
    // values and no mark that they were off.
    Elegir(forma, "DesactivarColores1");
    EXPECT_FALSE(forma.DBGFrm->ColoresActivos());
    Headless().AnswerButton(IDYES);
    Cerrar(forma);
    EXPECT_EQ(LeerTextos(), "[GRILLA]\r\nColorFilaA=$00FBFBFB\r\nColorFilaB=clInfoBk\r\nColorFoco=$00C08000\r\n");
}

TEST_F(MaestroColoresTest, AFileThatCannotBeWrittenIsShownAndTheServerIsNotTold) {
    TFrmPrueba& forma = Arrancar();
    Headless().AnswerColor(clRed);
    Elegir(forma, "ColorFoco1");
    // The folder has to go before a file can take its name; with that file in place neither the
    // folder nor textos.ini can be created. It is done after the start-up, which reads the same
    // path.
    std::filesystem::remove_all(MapWindowsPath("c:\\Vorlix\\Version"));
    std::ofstream(VorlixRoot() / "Version") << "a file where the folder should be";
    Mostrados();
    Headless().AnswerButton(IDYES);
    Cerrar(forma);
    EXPECT_EQ(ErroresMostrados(Mostrados()).size(), 1u);
    // The write comes before the notice to the server, so its error ends the closing steps there.
    EXPECT_EQ(Salidas(), 0);
}

TEST_F(MaestroColoresTest, AServerThatIsGoneDoesNotStopTheClose) {
    TFrmPrueba& forma = Arrancar();
    // With the connection already down there is nobody to tell, and closing must not show an error
    // for it.
    forma.DCOMCnction->SetConnected(false);
    Cerrar(forma);
    EXPECT_TRUE(Mostrados().empty());
}

}  // namespace
