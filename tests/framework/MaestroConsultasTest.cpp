// Query by example from the menu and the saved queries: the popup lists the
// form's query files, a chosen one rebuilds the grid's statement from the
// start-up statement and reopens the grid.
#include <cmath>
#include <filesystem>

#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/QbeCondition.h"
#include "platform/suite/QbeQuery.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVXDBQbeDialog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/UserInput.h"
#include "platform/win/FileText.h"
#include "platform/win/Paths.h"

namespace {

// Checks how the grid's statement is rebuilt from what the user asks for. Saved queries are small
// files in this folder with an [SQL] and an [ORDER] section; a click on the button lists them, and
// choosing one turns its entries into a condition and an order that are added to gStSqlBase before
// the grid reopens. The query dialog reaches the grid through the same component as its button.
// The last two tests call the methods behind this directly, on statements that are set but not
// opened.
constexpr const char* kCarpeta = "c:\\Vorlix\\Consultas\\TFrmPrueba";

class ConsultasGuardadas : public MaestroTest {
protected:
    void SetUp() override {
        MaestroTest::SetUp();
        // Files left by an earlier test would show up in the popup, so each test begins without
        // the folder.
        std::filesystem::remove_all(MapWindowsPath(kCarpeta));
    }

    static void Guardar(const std::string& nombre, const std::string& contenido) {
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(ReplaceFileText(MapWindowsPath(std::string(kCarpeta) + "\\" + nombre), contenido));
    }

    static std::vector<std::string> Listadas(TFrmPrueba& forma) {
        std::vector<std::string> captions;
        for (int i = 0; i < forma.PpFiltro->Items()->Count(); ++i)
            captions.push_back(forma.PpFiltro->Items()->Items(i)->Caption());
        return captions;
    }

    // What the user does: "Ejecutar Filtros", then the arrow, then the query.
    static void Aplicar(TFrmPrueba& forma, const std::string& caption) {
        // The click builds the list from the files present at that moment, so a query must be
        // saved before it.
        UserClick(*FindComponentAs<TToolButton>(forma, "TBtnFiltro"));
        forma.PpFiltro->Popup(0, 0);
        // Stays null when no caption matches, and the assertion below then leaves the helper
        // before it is dereferenced.
        TMenuItem* item = nullptr;
        for (int i = 0; i < forma.PpFiltro->Items()->Count(); ++i)
            if (forma.PpFiltro->Items()->Items(i)->Caption() == caption) item = forma.PpFiltro->Items()->Items(i);
        ASSERT_NE(item, nullptr) << caption;
        UserChoose(*item);
    }

    // Every row of the grid's table, to count what a filter should keep.
    static std::vector<Variant> Todos(TFrmPrueba& forma, const std::string& campo) {
        // The start-up opens the grid on 1=0, so it has to be reopened without a condition to have
        // rows. The grid is left on that statement afterwards.
        forma.DBQbe1->Vquery("");
        std::vector<Variant> valores;
        for (forma.QryPrueba->First(); !forma.QryPrueba->Eof(); forma.QryPrueba->Next())
            valores.push_back(forma.QryPrueba->FieldByName(campo)->Value());
        return valores;
    }
};

TEST_F(ConsultasGuardadas, ThePopupListsTheFormsQueryFilesByName) {
    TFrmPrueba& forma = Arrancar();
    auto& boton = *FindComponentAs<TToolButton>(forma, "TBtnFiltro");
    UserClick(boton);
    EXPECT_TRUE(Listadas(forma).empty()) << "no folder yet";

    Guardar("Bajas.vqb", "");
    Guardar("Activos.vqb", "");
    Guardar("Altas & Bajas.vqb", "");
    Guardar("notas.txt", "");
    UserClick(boton);
    UserClick(boton);
    // Sorted by name, without the extension and without the .txt file. The ampersand is doubled
    // because a single one in a caption marks the shortcut letter.
    const std::vector<std::string> esperadas{"Activos", "Altas && Bajas", "Bajas"};
    EXPECT_EQ(Listadas(forma), esperadas) << "each click replaces the items";
    EXPECT_EQ(forma.PpFiltro->Items()->Items(0)->Owner(), &forma);
    EXPECT_TRUE(Mostrados().empty());
}

TEST_F(ConsultasGuardadas, TheToolBarShowsTheButtonsImage) {
    TFrmPrueba& forma = Arrancar();
    auto& barra = *FindComponentAs<TToolBar>(forma, "ToolBar1");
    auto* imagenes = FindComponentAs<TImageList>(forma, "ImageList1");
    EXPECT_EQ(barra.Images(), imagenes);
    EXPECT_EQ(imagenes->Height(), 16);
    // Stops the test before Images(0) is read from an empty list.
    ASSERT_EQ(imagenes->Count(), 1);
    EXPECT_GT(imagenes->Images(0).Width(), 0);
    EXPECT_TRUE(barra.Flat());
    EXPECT_FALSE(barra.ShowHint());
}

TEST_F(ConsultasGuardadas, AChosenQueryFiltersAndSortsTheGrid) {
    TFrmPrueba& forma = Arrancar();
    const std::vector<Variant> empresas = Todos(forma, "COD_EMPO");
    // Both lists come from the same statement and are paired by position below: entry i of each
    // belongs to the same row.
    const std::vector<Variant> valores = Todos(forma, "VAL_TRAN");
    ASSERT_FALSE(empresas.empty());
    const int empresa = empresas.front().AsInteger();
    // Counts in memory what the saved query should keep: rows of this company whose value is
    // strictly above 1000.
    long esperadas = 0;
    for (std::size_t i = 0; i < empresas.size(); ++i)
        esperadas += empresas[i].AsInteger() == empresa && valores[i].AsDouble() > 1000;
    // Without a matching row the comparison of counts would prove nothing.
    ASSERT_GT(esperadas, 0);
    int desplazamientos = 0;
    forma.QryPrueba->SetAfterScroll([&](TDataSet*) { ++desplazamientos; });
    // The key ends at the first equals sign, so VAL_TRAN=>1000 gives the value ">1000". FEC_PROC
    // still holds its date mask and adds no condition. The blanks between a field and its
    // direction shrink to one in the statement.
    Guardar("Activos.vqb",
            "[SQL]\r\nCOD_EMPO=" + IntToStr(empresa) + "\r\nVAL_TRAN=>1000\r\nFEC_PROC=dd/mm/yyyy\r\n"
            "[ORDER]\r\nORDEN1=COD_EMPL   DESC\r\nORDEN2=FEC_PROC   ASC\r\n");

    desplazamientos = 0;
    Aplicar(forma, "Activos");
    EXPECT_EQ(forma.QryPrueba->CommandText(), gStSqlBase + " Where COD_EMPO=" + IntToStr(empresa) +
                                                  " and VAL_TRAN>1000 ORDER BY COD_EMPL DESC,FEC_PROC ASC");
    ASSERT_TRUE(forma.QryPrueba->Active());
    EXPECT_EQ(forma.QryPrueba->RecordCount(), esperadas);
    // Lets the first row pass; from then on each code may be at most the one before it, as DESC
    // demands.
    double anterior = INFINITY;
    for (forma.QryPrueba->First(); !forma.QryPrueba->Eof(); forma.QryPrueba->Next()) {
        EXPECT_EQ(forma.QryPrueba->FieldByName("COD_EMPO")->AsInteger(), empresa);
        EXPECT_LE(forma.QryPrueba->FieldByName("COD_EMPL")->AsFloat(), anterior);
        anterior = forma.QryPrueba->FieldByName("COD_EMPL")->AsFloat();
    }
    EXPECT_GE(desplazamientos, 1) << "the handler is called after the opening";
    EXPECT_EQ(forma.ActiveControl(), forma.DBGFrm);
    EXPECT_EQ(gStSqlBase, "SELECT * FROM NM_ZOLTA") << "the start-up statement stays";
    EXPECT_TRUE(Mostrados().empty());
}

// One entry of [SQL] for each case; the grid opens on the condition it gives.
TEST_F(ConsultasGuardadas, EachFormOfASavedValueGivesItsCondition) {
    struct Caso {
        const char* entrada;
        const char* condicion;  // empty: the entry gives none
    };
    const Caso casos[] = {
        {"FEC_PROC=yyyy/mm/dd", ""},
        {"COD_EMPO=dd/mm/yy", ""},
        {"NRO_CONT=mm/dd/yyyy", ""},
        {"COD_EMPO=", ""},
        {"FEC_PROC=", ""},
        {"NRO_CONT=", "NRO_CONT=''"},
        {"COD_EMPO=>=5", "COD_EMPO>=5"},
        {"COD_EMPO=<>5", "COD_EMPO<>5"},
        {"FEC_PROC=between '01/01/2024' and '31/12/2024'", "FEC_PROC between '01/01/2024' and '31/12/2024'"},
        {"FEC_PROC=31/01/2024", "FEC_PROC='31/01/2024'"},
        {"COD_EMPO=EXPR COD_EMPO IN (1, 2)", " COD_EMPO IN (1, 2)"},
        {"COD_EMPL=BETWEEN 1 AND 500", "COD_EMPL BETWEEN 1 AND 500"},
        {"NRO_CONT=C%", "NRO_CONT like 'C%'"},
        {"NRO_CONT=C-1", "NRO_CONT='C-1'"},
        {"COD_EMPO=5", "COD_EMPO=5"},
    };
    TFrmPrueba& forma = Arrancar();
    for (const Caso& caso : casos) {
        Guardar("Caso.vqb", std::string("[SQL]\r\n") + caso.entrada + "\r\n");
        Aplicar(forma, "Caso");
        const std::string condicion = *caso.condicion ? std::string("Where ") + caso.condicion : "";
        EXPECT_EQ(forma.QryPrueba->CommandText(), gStSqlBase + " " + condicion + " ") << caso.entrada;
        EXPECT_TRUE(forma.QryPrueba->Active()) << caso.entrada;
    }
    EXPECT_TRUE(Mostrados().empty());
}

// A text value saved by the query-by-example dialog selects, read back, what it selected live.
TEST_F(ConsultasGuardadas, ASavedTextValueGivesBackItsLiveCondition) {
    TFrmPrueba& forma = Arrancar();
    const TField& campo = *forma.QryPrueba->FieldByName("NRO_CONT");
    for (const char* tecleado :
         {"\"C2018-781\"", "'", "\"", "'C-1", "C-1'", "' '", "\"C%\"", "''", "'  C-1  '", "''' OR 1=1 OR '''"}) {
        const QbeCondition condicion = ParseQbeCondition(campo, "NRO_CONT", tecleado);
        QbeQuery{{condicion}, {}}.SaveToFile(std::string(kCarpeta) + "\\Caso.vqb");
        Aplicar(forma, "Caso");
        EXPECT_EQ(forma.QryPrueba->CommandText(), gStSqlBase + " Where " + condicion.sql + " ") << tecleado;
        EXPECT_TRUE(forma.QryPrueba->Active()) << tecleado;
    }
    EXPECT_TRUE(Mostrados().empty());
}

TEST_F(ConsultasGuardadas, AQueryWhoseFileIsGoneShowsEveryRowAndANameWithAmpersandReadsItsOwnFile) {
    TFrmPrueba& forma = Arrancar();
    const std::size_t todas = Todos(forma, "COD_EMPO").size();
    Guardar("Borrada.vqb", "[SQL]\r\nCOD_EMPO=-1\r\n");
    Guardar("Altas & Bajas.vqb", "[SQL]\r\nCOD_EMPO=-1\r\n");
    UserClick(*FindComponentAs<TToolButton>(forma, "TBtnFiltro"));
    // Removed after the click, so the item is still offered but its file is missing when it is
    // chosen. That counts as a query without entries.
    std::filesystem::remove(MapWindowsPath(std::string(kCarpeta) + "\\Borrada.vqb"));
    forma.PpFiltro->Popup(0, 0);

    UserChoose(*forma.PpFiltro->Items()->Find("Borrada"));
    EXPECT_EQ(forma.QryPrueba->CommandText(), gStSqlBase + "  ");
    EXPECT_EQ(static_cast<std::size_t>(forma.QryPrueba->RecordCount()), todas);

    // Taken by position, since its caption has the doubled ampersand; by name "Altas" comes before
    // "Borrada".
    UserChoose(*forma.PpFiltro->Items()->Items(0));
    // The condition shows that the doubled ampersand was turned back into one for the file's name:
    // a file that was not found would have given every row.
    EXPECT_EQ(forma.QryPrueba->CommandText(), gStSqlBase + " Where COD_EMPO=-1 ");
    EXPECT_EQ(forma.QryPrueba->RecordCount(), 0);
    EXPECT_TRUE(Mostrados().empty());
}

TEST_F(ConsultasGuardadas, AKeyThatNamesNoFieldStopsTheQueryWithTheGridClosed) {
    TFrmPrueba& forma = Arrancar();
    Guardar("Mala.vqb", "[SQL]\r\nNO_EXISTE=5\r\n");
    // The error appears while the query is being applied, so its answer is queued first.
    Headless().AnswerButton(mrOk);
    Aplicar(forma, "Mala");
    const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_NE(errores[0].texto.find("NO_EXISTE"), std::string::npos) << errores[0].texto;
    EXPECT_FALSE(forma.QryPrueba->Active());
}

TEST_F(ConsultasGuardadas, TheMenuItemPressesTheQueryByExampleButton) {
    TFrmPrueba& forma = Arrancar();
    std::vector<std::string> traza;
    forma.DBQbe1->SetOnClick([&](TObject* sender) { traza.push_back(static_cast<TComponent*>(sender)->Name()); });
    // The dialog is modal and control returns only once it closes, so the steps to take inside it
    // are queued beforehand. The cast to a reference throws if another form comes up.
    Headless().AnswerModal([](TForm& dialogo) {
        auto& qbe = dynamic_cast<TVXDBQbeDialog&>(dialogo);
        qbe.Condicion("COD_EMPO")->SetText("-1");
        qbe.BtnAceptar()->Click();
    });
    UserChoose(*FindComponentAs<TMenuItem>(forma, "QBE1"));
    EXPECT_EQ(forma.QryPrueba->CommandText(), gStSqlBase + " WHERE COD_EMPO=-1");
    // The sender is the query component and not the menu item, which shows that the item works by
    // pressing the button.
    EXPECT_EQ(traza, std::vector<std::string>{"DBQbe1"});
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, DialogKind::Modal);
}

// The alias of the grid's main table in its current statement.
TEST_F(MaestroTest, TheMainTablesAliasComesFromTheFromPart) {
    struct Caso {
        const char* sentencia;
        const char* alias;
    };
    // The table is found in any letter case and its alias comes back in capitals: "nm_zolta h"
    // gives "H". Trailing blanks and line ends are cut off, and the table need not be the first in
    // the list. No alias, another table or no FROM part at all gives an empty string.
    const Caso casos[] = {
        {"SELECT * FROM NM_ZOLTA", ""},
        {"SELECT H.ACT_USUA, H.VAL_TRAN FROM NM_ZOLTA H    \r\n", "H"},
        {"select h.cod_empo from nm_zolta h where h.cod_empo = 1", "H"},
        {"SELECT * FROM GN_EMPRE E, NM_ZOLTA Z WHERE E.COD_EMPR = Z.COD_EMPO", "Z"},
        {"SELECT * FROM GN_EMPRE E", ""},
        {"SELECT 1", ""},
    };
    TFrmPrueba& forma = Arrancar();
    // Closed, so that the statements below are only read as text and never run.
    forma.QryPrueba->Close();
    forma.QryPrueba->SetSMainTable("NM_ZOLTA");
    for (const Caso& caso : casos) {
        forma.QryPrueba->SetCommandText(caso.sentencia);
        EXPECT_EQ(forma.AliasTablaPrincipal(), caso.alias) << caso.sentencia;
    }
}

// The start-up statement rebuilt with a condition and an order, for company 3.
TEST_F(MaestroTest, TheFilteredStatementReplacesTheCompanyConditionOfTheBase) {
    struct Caso {
        const char* base;
        const char* condicion;
        const char* orden;
        const char* sentencia;
    };
    const Caso casos[] = {
        {"SELECT * FROM NM_ZOLTA", "Where A=1", "ORDER BY B", "SELECT * FROM NM_ZOLTA Where A=1 ORDER BY B"},
        {"SELECT * FROM NM_ZOLTA", "", "", "SELECT * FROM NM_ZOLTA  "},
        {"SELECT * FROM NM_ZOLTA WHERE COD_EMPR = 3", "Where A=1", "", "SELECT * FROM NM_ZOLTA  Where A=1 "},
        {"SELECT * FROM NM_ZOLTA where cod_empr =3", "Where A=1", "", "SELECT * FROM NM_ZOLTA  Where A=1 "},
        {"SELECT * FROM NM_ZOLTA where cod_empr=3", "Where A=1", "", "SELECT * FROM NM_ZOLTA  Where A=1 "},
        {"SELECT H.* FROM NM_ZOLTA H WHERE H.COD_EMPR = 3", "WHERE A=1", "ORDER BY B",
         "SELECT H.* FROM NM_ZOLTA H  WHERE A=1 ORDER BY B"},
        {"SELECT * FROM NM_ZOLTA WHERE X = 1 AND COD_EMPR = 3 ORDER BY Y", "Where A=1", "ORDER BY B",
         "SELECT * FROM NM_ZOLTA WHERE (X = 1) AND A=1 ORDER BY B"},
        {"SELECT * FROM NM_ZOLTA WHERE X = 1 AND COD_EMPR = 3 ORDER BY Y", "", "ORDER BY B",
         "SELECT * FROM NM_ZOLTA WHERE X = 1 ORDER BY B"},
        // Without an order of its own the base's order stays.
        {"SELECT * FROM NM_ZOLTA WHERE X = 1 AND COD_EMPR = 3 ORDER BY Y", "", "",
         "SELECT * FROM NM_ZOLTA WHERE X = 1 ORDER BY Y"},
        {"SELECT * FROM NM_ZOLTA WHERE X = 1 OR COD_EMPR = 4 ORDER BY Y", "Where A=1 and C=2", "ORDER BY B",
         "SELECT * FROM NM_ZOLTA WHERE (X = 1 OR COD_EMPR = 4) AND A=1 and C=2 ORDER BY B"},
        {"SELECT * FROM NM_ZOLTA WHERE X = 1 OR COD_EMPR = 3", "WHERE ACT_HORA >= :P_FEC_INIC", "ORDER BY ACT_HORA",
         "SELECT * FROM NM_ZOLTA WHERE (X = 1) AND ACT_HORA >= :P_FEC_INIC ORDER BY ACT_HORA"},
        {"SELECT * FROM NM_ZOLTA WHERE X = 1 ORDER BY Y", "", "ORDER BY B", "SELECT * FROM NM_ZOLTA WHERE X = 1 ORDER BY B"},
        // Company 30 and another table's company are no condition of company 3.
        {"SELECT * FROM NM_ZOLTA WHERE COD_EMPR = 30", "Where A=1", "",
         "SELECT * FROM NM_ZOLTA WHERE (COD_EMPR = 30) AND A=1 "},
        {"SELECT * FROM NM_ZOLTA, GN_EMPRE E WHERE E.COD_EMPR = 3", "Where A=1", "",
         "SELECT * FROM NM_ZOLTA, GN_EMPRE E WHERE (E.COD_EMPR = 3) AND A=1 "},
        // The condition goes before the grouping and the order, never after them.
        {"SELECT COD_EMPO, SUM(VAL_TRAN) FROM NM_ZOLTA GROUP BY COD_EMPO ORDER BY COD_EMPO", "Where A=1", "",
         "SELECT COD_EMPO, SUM(VAL_TRAN) FROM NM_ZOLTA  Where A=1 GROUP BY COD_EMPO ORDER BY COD_EMPO"},
        {"SELECT * FROM NM_ZOLTA order by Y", "Where A=1", "ORDER BY B", "SELECT * FROM NM_ZOLTA  Where A=1 ORDER BY B"},
        {"SELECT X FROM NM_ZOLTA WHERE X IN (SELECT X FROM T WHERE COD_EMPR = 3 ORDER BY X) GROUP BY X HAVING COUNT(*) > 1",
         "Where A=1", "",
         "SELECT X FROM NM_ZOLTA WHERE (X IN (SELECT X FROM T WHERE COD_EMPR = 3 ORDER BY X)) AND A=1 "
         "GROUP BY X HAVING COUNT(*) > 1 "},
    };
    TFrmPrueba& forma = Arrancar();
    const std::string baseArranque = gStSqlBase;
    const auto empresa = Application()->Tag();
    Application()->SetTag(3);
    forma.QryPrueba->Close();
    forma.QryPrueba->SetSMainTable("NM_ZOLTA");
    for (const Caso& caso : casos) {
        gStSqlBase = caso.base;
        forma.QryPrueba->SetCommandText(caso.base);
        EXPECT_EQ(forma.ArmarConsultaFiltrada(caso.condicion, caso.orden), caso.sentencia) << caso.base;
    }
    Application()->SetTag(empresa);
    gStSqlBase = baseArranque;
}

}  // namespace
