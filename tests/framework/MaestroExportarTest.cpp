// The grid's exports: the text and XML files of the form itself, and the
// spreadsheet and desktop-database exports through the suite's export form,
// with the spreadsheet's second road over the demo server.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "AyudasPrueba.h"
#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/FieldKinds.h"
#include "platform/gnforms/TFrmExcelex.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Paths.h"
#include "tests/support/WorkbookPart.h"

namespace {

// Builds one persistent field and returns it as TField*, so a caller can chain a further setting,
// as the hidden field does with SetVisible(false). The field is created with the dataset as its
// owner and is attached last, once its name, size and kind are set. The size stays 0 for a type
// that has no length, such as the small integer.
template <class Campo>
TField* AgregarCampo(TDataSet& dataSet, const std::string& nombre, int largo = 0,
                     TFieldKind clase = TFieldKind::fkData) {
    auto* campo = new Campo(&dataSet);
    campo->SetFieldName(nombre);
    campo->SetSize(largo);
    campo->SetFieldKind(clase);
    campo->SetDataSet(&dataSet);
    return campo;
}

// Gives each test a folder to export into and a grid with known rows. The folder is created when
// absent but not emptied, so files of an earlier run can still be there: a test must either
// overwrite the name it reads or remove it first.
class MaestroExportarTest : public MaestroTest {
protected:
    void SetUp() override {
        MaestroTest::SetUp();
        // The flag is global and one of the cases below turns it on. It is cleared here and again
        // in TearDown, so a test that stops half-way on an ASSERT doesn't pass its setting on to
        // the next one.
        gBoTipoA = false;
        carpeta = VorlixRoot() / "exportes";
        std::filesystem::create_directories(carpeta);
    }
    void TearDown() override {
        gBoTipoA = false;
        MaestroTest::TearDown();
    }

    // The grid over rows in memory: an audit field, a code, a note, a hidden
    // field, a calculated and a lookup field; the second row is current.
    TClientDataSet& GrillaEnMemoria(TFrmPrueba& forma) {
        // The form owns the dataset, so it goes when the base TearDown frees the form; no test
        // deletes it.
        auto* filas = new TClientDataSet(&forma);
        filas->SetName("CdsMemoria");
        // The order of these calls is the column order of the text file: audit user, code, note,
        // hidden field. A field added in between changes every expected text of the tests that
        // read the file.
        AgregarCampo<TStringField>(*filas, "act_usua", 8);
        AgregarCampo<TSmallintField>(*filas, "COD_EMPO");
        AgregarCampo<TStringField>(*filas, "NOTA", 20);
        AgregarCampo<TStringField>(*filas, "OCULTO", 4)->SetVisible(false);
        AgregarCampo<TStringField>(*filas, "DtfCalculado", 10, TFieldKind::fkCalculated);
        AgregarCampo<TStringField>(*filas, "DtfBuscado", 10, TFieldKind::fkLookup);
        // The handler gives the calculated field a visible value, so the word "calc" would turn up
        // in the text file if that field were not left out.
        filas->SetOnCalcFields([](TDataSet* dataSet) { dataSet->FieldByName("DtfCalculado")->SetAsString("calc"); });
        filas->CreateDataSet();
        struct Fila {
            const char* usuario;
            int codigo;
            const char* nota;
        };
        for (const Fila& fila : {Fila{"ADMIN", 1, "a\tb"}, Fila{"", 2, "línea\r\nnueva"}, Fila{"ANA", 3, ""}}) {
            filas->Append();
            // An empty text in the table of rows means that the field is not assigned at all. The
            // second row therefore has a null user, which the XML test checks with IsNull, and the
            // third has a null note, which becomes nothing between two tabs.
            if (*fila.usuario) filas->FieldByName("act_usua")->SetAsString(fila.usuario);
            filas->FieldByName("COD_EMPO")->SetAsInteger(fila.codigo);
            if (*fila.nota) filas->FieldByName("NOTA")->SetAsString(fila.nota);
            filas->FieldByName("OCULTO")->SetAsString("no");
            filas->Post();
        }
        // The middle row is made current because an export that ended on the first or the last row
        // without going back would then be noticed.
        filas->SetRecNo(2);
        forma.dtsFrm->SetDataSet(filas);
        return *filas;
    }

    // The grid's own dataset over the demo server with this statement.
    static void SentenciaGrilla(TFrmPrueba& forma, const std::string& sentencia) {
        // The dataset is left closed with the new text, so that the caller can fill in the
        // parameters before opening it.
        forma.QryPrueba->Close();
        forma.QryPrueba->SetCommandText(sentencia);
    }

    std::filesystem::path Archivo(const std::string& nombre) const { return carpeta / nombre; }

    std::filesystem::path carpeta;
};

// Runs the same three rows through the menu item under three settings. With both off the audit
// column is missing and the first line is "1, a, b, no" with tabs between; with gBoTipoA on it
// begins with ADMIN. Tabs and line breaks inside a note are written as they are, so the second row
// takes two lines of the file. The hidden field is written in all three cases, while the
// calculated and lookup fields are in none.
TEST_F(MaestroExportarTest, TheTextFileHoldsTheAcceptedFieldsOfEveryRow) {
    TFrmPrueba& forma = Arrancar();
    TClientDataSet& filas = GrillaEnMemoria(forma);
    struct Caso {
        bool tipoA;
        bool mayusculas;
        const char* texto;
    };
    const Caso casos[] = {
        {false, false, "1\ta\tb\tno\r\n2\tlínea\r\nnueva\tno\r\n3\t\tno\r\n"},
        {true, false, "ADMIN\t1\ta\tb\tno\r\n\t2\tlínea\r\nnueva\tno\r\nANA\t3\t\tno\r\n"},
        // The names compared in upper case miss the lower-case audit field.
        {false, true, "ADMIN\t1\ta\tb\tno\r\n\t2\tlínea\r\nnueva\tno\r\nANA\t3\t\tno\r\n"},
    };
    for (const Caso& caso : casos) {
        gBoTipoA = caso.tipoA;
        forma.DBQbe1->SetSQLUpperCase(caso.mayusculas);
        // The history is cleared in each round, so that the comparison at the end sees only the
        // hourglass and the default cursor of this export.
        Screen()->ClearCursorHistory();
        // The answer has to be queued before the click, because the dialog is answered while the
        // click runs. The name is given without an extension, and the file is then read as
        // filas.txt, so this also checks that the extension is added.
        Headless().AnswerFile(Archivo("filas").string());
        FindComponentAs<TMenuItem>(forma, "Texto1")->Click();

        const std::vector<ShownDialog> mostrados = Mostrados();
        ASSERT_EQ(mostrados.size(), 1u);
        EXPECT_EQ(mostrados[0].kind, DialogKind::SaveFile);
        EXPECT_EQ(mostrados[0].caption, "VorliX - Exportar ");
        EXPECT_EQ(forma.Exportar->Filter(), "Texto|*.txt");
        EXPECT_EQ(LeerArchivo(Archivo("filas.txt")), caso.texto) << caso.tipoA << caso.mayusculas;
        EXPECT_EQ(filas.RecNo(), 2);
        EXPECT_FALSE(filas.ControlsDisabled());
        EXPECT_EQ(Screen()->CursorHistory(), (std::vector<TCursor>{crHourGlass, crDefault}));
    }
}

TEST_F(MaestroExportarTest, AReadingErrorLeavesTheLinesBuiltSoFarAndRestoresTheGrid) {
    TFrmPrueba& forma = Arrancar();
    TClientDataSet& filas = GrillaEnMemoria(forma);
    // The text export reads data fields only, so the error comes with the row itself.
    filas.SetAfterScroll([](TDataSet* dataSet) {
        if (dataSet->FieldByName("COD_EMPO")->AsInteger() == 3) throw EDatabaseError("fila ilegible");
    });
    EXPECT_EQ(MensajeDe([&] { forma.ExportarCDS(1, Archivo("parcial.txt").string()); }), "fila ilegible");
    EXPECT_EQ(LeerArchivo(Archivo("parcial.txt")), "1\ta\tb\tno\r\n2\tlínea\r\nnueva\tno\r\n");
    EXPECT_EQ(filas.RecNo(), 2);
    EXPECT_FALSE(filas.ControlsDisabled());
    EXPECT_EQ(Screen()->Cursor(), crDefault);

    std::ofstream(Archivo("archivo")) << "no es una carpeta";
    const std::string imposible = (Archivo("archivo") / "filas.txt").string();
    filas.SetAfterScroll(nullptr);
    filas.SetRecNo(3);
    EXPECT_EQ(MensajeDe([&] { forma.ExportarCDS(1, imposible); }),
              "No fue posible escribir el archivo " + imposible + ": una parte de la ruta no es una carpeta");
    EXPECT_EQ(filas.RecNo(), 3);
    EXPECT_FALSE(filas.ControlsDisabled());
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST_F(MaestroExportarTest, TheXmlPacketReloadsWithItsRowsAndAnExistingFileIsReplaced) {
    TFrmPrueba& forma = Arrancar();
    TClientDataSet& filas = GrillaEnMemoria(forma);
    // The old content is not a packet, so the load further down can only succeed if the export
    // replaced the file instead of adding to it.
    std::ofstream(Archivo("paquete.xml")) << "contenido anterior";
    Headless().AnswerFile(Archivo("paquete.xml").string());
    FindComponentAs<TMenuItem>(forma, "MnuIExportXML")->Click();
    EXPECT_EQ(forma.Exportar->Filter(), "Archivos XML|*.xml");
    EXPECT_EQ(forma.Exportar->DefaultExt(), "xml");
    EXPECT_EQ(Mostrados().size(), 1u) << "no question before replacing the file";

    TClientDataSet leido(nullptr);
    leido.LoadFromFile(Archivo("paquete.xml").string());
    ASSERT_EQ(leido.RecordCount(), 3);
    // The second row is the telling one: its note holds a line break and its user is null, and
    // both must survive the trip through XML. The audit field is in the packet although gBoTipoA
    // is off, so the text file's choice of fields doesn't apply here.
    leido.SetRecNo(2);
    EXPECT_EQ(leido.FieldByName("NOTA")->AsString(), "línea\r\nnueva");
    EXPECT_TRUE(leido.FieldByName("act_usua")->IsNull());
    EXPECT_EQ(leido.FieldByName("OCULTO")->AsString(), "no");

    // An open grid without rows: an empty text file and a packet without rows.
    while (!filas.IsEmpty()) filas.Delete();
    // The first argument picks the format: 1 writes the text file and 2 the XML packet. Any
    // rowless grid still gets its file from both, whereas 3 matches no format and must leave no
    // file behind.
    forma.ExportarCDS(1, Archivo("vacio.txt").string());
    forma.ExportarCDS(2, Archivo("vacio.xml").string());
    forma.ExportarCDS(3, Archivo("nada.txt").string());
    EXPECT_EQ(LeerArchivo(Archivo("vacio.txt")), "");
    leido.LoadFromFile(Archivo("vacio.xml").string());
    EXPECT_EQ(leido.RecordCount(), 0);
    // A packet without rows still carries its field definitions, so the fields can be found after
    // loading it.
    EXPECT_NE(leido.FindField("COD_EMPO"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Archivo("nada.txt")));
}

// Files may grow to a few bytes only while it lives, as on a full disk: a
// write past them fails (EFBIG) instead of stopping the process.
class DiscoLleno {
public:
    DiscoLleno() {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{kBytes, anterior_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoLleno() {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    static constexpr rlim_t kBytes = 8;
    rlimit anterior_{};
    void (*senal_)(int) = nullptr;
};

TEST_F(MaestroExportarTest, AFileThatCannotBeWrittenWholeLeavesTheEarlierOne) {
    TFrmPrueba& forma = Arrancar();
    GrillaEnMemoria(forma);
    for (const std::int16_t opcion : {1, 2}) {
        const std::filesystem::path archivo = Archivo("lleno" + std::to_string(opcion));
        std::ofstream(archivo) << "contenido anterior";
        const std::string mensaje = [&] {
            DiscoLleno disco;
            return MensajeDe([&] { forma.ExportarCDS(opcion, archivo.string()); });
        }();
        EXPECT_EQ(mensaje, "No fue posible escribir el archivo " + archivo.string() +
                               ": el archivo supera el tamaño que el sistema permite")
            << opcion;
        EXPECT_EQ(LeerArchivo(archivo), "contenido anterior") << opcion;
        for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
            EXPECT_FALSE(entrada.path().filename().string().starts_with(archivo.filename().string() + "."))
                << "no temporary file stays: " << entrada.path();
    }
}

// Checks the refusals first and then one good export through each button. Both buttons answer with
// the same message whether the dataset is open without rows or closed.
TEST_F(MaestroExportarTest, TheSpreadsheetAndDesktopDatabaseGoThroughTheExportForm) {
    TFrmPrueba& forma = Arrancar();
    for (const char* boton : {"SpExportaExcel", "spAccessExport"}) {
        SCOPED_TRACE(boton);
        auto& control = *FindComponentAs<TSpeedButton>(forma, boton);
        EXPECT_EQ(MensajeDe([&] { control.Click(); }), "No ha seleccionado registros para Exportar.")
            << "the grid opens empty";
        forma.QryPrueba->Close();
        EXPECT_EQ(MensajeDe([&] { control.Click(); }), "No ha seleccionado registros para Exportar.");
        // Opened again so that the second button starts, like the first, from a grid that is open
        // and empty.
        forma.QryPrueba->Open();
    }
    GrillaEnMemoria(forma);
    // For a user of this type the audit user column is left out of the workbook, which is checked
    // below by the absence of its name among the shared strings.
    gStTipUsua = "C";
    Headless().AnswerFile(Archivo("libro.xlsx").string());
    FindComponentAs<TSpeedButton>(forma, "SpExportaExcel")->Click();
    Headless().AnswerFile(Archivo("base.sqlite").string());
    FindComponentAs<TSpeedButton>(forma, "spAccessExport")->Click();
    EXPECT_EQ(FrmExcelex, nullptr);
    EXPECT_EQ(Mostrados().size(), 2u);
    const std::string textos = WorkbookPart(Archivo("libro.xlsx"), "xl/sharedStrings.xml");
    EXPECT_NE(textos.find("línea"), std::string::npos);
    EXPECT_EQ(textos.find("act_usua"), std::string::npos) << "the user is of type C";
    // An SQLite database file starts with these 15 characters followed by a null byte; the
    // comparison stops before the null.
    EXPECT_EQ(LeerArchivo(Archivo("base.sqlite")).substr(0, 15), "SQLite format 3");

    // A cancelled save dialog must end quietly and still leave FrmExcelex null, as a finished
    // export does.
    Headless().AnswerCancel();
    FindComponentAs<TSpeedButton>(forma, "SpExportaExcel")->Click();
    EXPECT_EQ(FrmExcelex, nullptr);
    Mostrados();
}

class SegundoCaminoTest : public MaestroExportarTest {
protected:
    // Exports the grid through the statement head; the workbook's shared
    // texts and sheet, or the error's message.
    std::string Exportar(TFrmPrueba& forma, const std::string& cabeza) {
        forma.gStSqlExcel = cabeza;
        Headless().AnswerFile(Archivo("segundo.xlsx").string());
        // The workbook of the previous call is removed, so that a failed export can't be taken for
        // a good one by reading the old file.
        std::filesystem::remove(Archivo("segundo.xlsx"));
        Screen()->ClearCursorHistory();
        const std::string mensaje = MensajeDe([&] { forma.SpBExcelClick(nullptr); });
        EXPECT_EQ(forma.FindComponent(gStNomProg), nullptr) << "the export dataset is freed";
        EXPECT_EQ(FrmExcelex, nullptr);
        EXPECT_EQ(Screen()->Cursor(), crDefault);
        Mostrados();
        // MensajeDe gives "(sin error)" when nothing was thrown; any other text is the refusal
        // that the caller compares.
        if (mensaje != "(sin error)") return mensaje;
        // Three parts of the workbook are joined into one text, so that a test can look for a
        // label, count rows or find the sheet's name with a plain search.
        return WorkbookPart(Archivo("segundo.xlsx"), "xl/sharedStrings.xml") +
               WorkbookPart(Archivo("segundo.xlsx"), "xl/worksheets/sheet1.xml") +
               WorkbookPart(Archivo("segundo.xlsx"), "xl/workbook.xml");
    }
};

TEST_F(SegundoCaminoTest, TheGridsSelectionIsFetchedAgainUnderTheHeadWithTheGridsLabels) {
    TFrmPrueba& forma = Arrancar();
    // A leading blank and the parameter of the grid's statement.
    SentenciaGrilla(forma, " SELECT * FROM NM_ZOLTA WHERE FEC_PROC >= :P_FEC_INIC AND COD_EMPO = 1");
    forma.QryPrueba->Params().ParamByName("P_FEC_INIC").SetAsDateTime(EncodeDate(2024, 1, 1));
    forma.QryPrueba->Open();
    ASSERT_GT(forma.QryPrueba->RecordCount(), 0);
    // Label and visibility are set on the fields of the open grid, and the export has to carry
    // them over to its own dataset, which is fetched separately.
    forma.QryPrueba->FieldByName("COD_CCOS")->SetDisplayLabel("Centro de costo");
    forma.QryPrueba->FieldByName("COD_EMPD")->SetVisible(false);

    const std::string libro = Exportar(forma, "SELECT COD_EMPO, COD_EMPD, COD_CCOS, VAL_TRAN FROM NM_ZOLTA");
    // One row more than the grid has, because the headings take the first row of the sheet.
    EXPECT_EQ(CountMatches(libro, "<row "), forma.QryPrueba->RecordCount() + 1) << libro.substr(0, 300);
    EXPECT_NE(libro.find("Centro de costo"), std::string::npos);
    EXPECT_EQ(libro.find("COD_EMPD"), std::string::npos) << "hidden in the grid, hidden in the export";
    EXPECT_NE(libro.find("name=\"VNmZolta\""), std::string::npos) << "the sheet of the export dataset";
    const std::vector<TCursor>& cursores = Screen()->CursorHistory();
    ASSERT_GE(cursores.size(), 2u);
    EXPECT_EQ(cursores.front(), crSQLWait);
    EXPECT_EQ(cursores.back(), crDefault);
}

TEST_F(SegundoCaminoTest, LevelCodesBringTheirNameFields) {
    TFrmPrueba& forma = Arrancar();
    Application()->SetTag(1);
    // This head has all seven level codes with only the first three filled; the next one has just
    // three columns. With seven, the joined code "01.02.03" and the level names looked up for it
    // are expected. With three, only the headings of the name fields 1 to 3 appear.
    const std::string todos =
        "SELECT H.COD_EMPO, 1 AS RMT_NIVE, '01' AS COD_NIV1, '02' AS COD_NIV2, '03' AS COD_NIV3, '' AS COD_NIV4, "
        "'' AS COD_NIV5, '' AS COD_NIV6, '' AS COD_NIV7 FROM NM_ZOLTA H";
    const std::string tres = "SELECT H.COD_EMPO, 1 AS RMT_NIVE, '01' AS COD_NIV1, '02' AS COD_NIV2, "
                             "'03' AS COD_NIV3 FROM NM_ZOLTA H";
    struct Caso {
        const std::string& cabeza;
        std::vector<std::string> presentes;
        std::vector<std::string> ausentes;
    };
    const Caso casos[] = {
        {todos, {"Nombre Nivel 1", "Nombre Nivel 7", "Códigos de Nivel", "DIRECCION GENERAL", "OPERACIONES",
                 "PLANTA", "01.02.03"}, {}},
        {tres, {"Nombre Nivel 1", "Nombre Nivel 3"}, {"Nombre Nivel 4", "Códigos de Nivel", "DIRECCION GENERAL"}},
    };
    for (const Caso& caso : casos) {
        auto* grilla = new SClientDataSet(&forma);
        grilla->SetRemoteServer(forma.DCOMCnction);
        grilla->SetProviderName("DtsPExpExcel");
        grilla->SetCommandText(caso.cabeza + " WHERE H.COD_EMPO = 1 AND H.COD_CCOS = 10");
        grilla->Open();
        ASSERT_GT(grilla->RecordCount(), 0);
        forma.dtsFrm->SetDataSet(grilla);
        const std::string libro = Exportar(forma, caso.cabeza);
        for (const std::string& texto : caso.presentes) EXPECT_NE(libro.find(texto), std::string::npos) << texto;
        for (const std::string& texto : caso.ausentes) EXPECT_EQ(libro.find(texto), std::string::npos) << texto;
        // The form's own dataset is put back before the temporary one is freed, so that the data
        // source doesn't keep pointing to a dataset that is gone.
        forma.dtsFrm->SetDataSet(forma.QryPrueba);
        grilla->Free();
    }
    // The tag belongs to the application and outlives the form, so it is returned to 0 for the
    // tests that follow.
    Application()->SetTag(0);
}

TEST_F(SegundoCaminoTest, EachRefusalIsPrefixed) {
    TFrmPrueba& forma = Arrancar();
    const std::string prefijo = "Error al Exportar a Excel: ";
    const std::string valide = " los cuales no pueden ser exportados a MS Excel.\rValide por favor.";
    struct Caso {
        const char* grilla;
        const char* cabeza;
        std::string mensaje;
    };
    // The condition 1 = 1 gives the grid's statement a WHERE that holds under any head, whatever
    // tables the head reads. Each case can then fail for its own reason: memo fields, binary
    // fields, both, another structure, or no rows.
    const Caso casos[] = {
        {"SELECT * FROM NM_ZOLTA WHERE 1 = 1", "SELECT NOM_DREP, DEF_DREP FROM GN_DREPO",
         prefijo + "La consulta tiene campos Memo" + valide},
        {"SELECT * FROM NM_ZOLTA WHERE 1 = 1", "SELECT COD_EMPR, BMP_REPO FROM GN_EMPRE",
         prefijo + "La consulta tiene campos Binarios" + valide},
        {"SELECT * FROM NM_ZOLTA WHERE 1 = 1", "SELECT D.DEF_DREP, E.BMP_REPO FROM GN_DREPO D, GN_EMPRE E",
         prefijo + "La consulta tiene campos Memo y campos Binarios" + valide},
        {"SELECT * FROM NM_ZOLTA WHERE 1 = 1", "SELECT COD_EMPR FROM GN_EMPRE",
         prefijo + "La estructura de Dataset de exportación no es igual al Dataset principal. Valide por favor."},
        {"SELECT * FROM NM_ZOLTA WHERE 1 = :P_UNO", "SELECT COD_EMPO FROM NM_ZOLTA",
         prefijo + "No se han encontrado registros para exportar."},
    };
    for (const Caso& caso : casos) {
        SentenciaGrilla(forma, caso.grilla);
        // Only the last case has this parameter, so FindParam gives null for the others. With 1
        // the condition is 1 = 1 and the grid has rows; it is then set to 0, the export fetches
        // with 1 = 0 and finds none.
        if (TParam* uno = forma.QryPrueba->Params().FindParam("P_UNO")) uno->SetAsInteger(1);
        forma.QryPrueba->Open();
        ASSERT_FALSE(forma.QryPrueba->IsEmpty());
        // The export fetches with the grid's parameters as they are now.
        if (TParam* uno = forma.QryPrueba->Params().FindParam("P_UNO")) uno->SetAsInteger(0);
        EXPECT_EQ(Exportar(forma, caso.cabeza), caso.mensaje) << caso.cabeza;
    }

    // Without WHERE the head is followed by the whole statement, which the server refuses.
    SentenciaGrilla(forma, "SELECT * FROM NM_ZOLTA");
    forma.QryPrueba->Open();
    // A search backwards limited to position 0 finds the prefix only at the very start, so this
    // tests how the message begins.
    EXPECT_EQ(Exportar(forma, "SELECT COD_EMPO FROM NM_ZOLTA").rfind(prefijo, 0), 0u);
    EXPECT_EQ(forma.CdsTmpExpExcel->CommandText(), "SELECT COD_EMPO FROM NM_ZOLTA SELECT * FROM NM_ZOLTA");
}

}  // namespace
