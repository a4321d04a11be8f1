// Group delete and group update of the grid's rows over a demo database of
// the test's own: row by row through the grid's dataset and its logger, or
// in one statement with its log row; the refusals, the questions, and what
// remains after a failure half-way.
#include <functional>

#include "../distribution/DemoServer.h"
#include "MaestroFixture.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/gnforms/TFrmGnUpdate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"

namespace {

// Three rows of company 9 with their own contracts and cost centres 1 to 3,
// and three of company 8 that differ only in the cost centre, so that
// giving all of them one cost centre breaks their key at the second row.
constexpr const char* kFilasPrueba =
    "INSERT INTO NM_ZOLTA VALUES "
    "('ADMIN', 45000, 'A', 9, 1, 'C1', 9, 1, 45000, '5105', 1, 50, 100),"
    "('ADMIN', 45000, 'A', 9, 1, 'C2', 9, 2, 45000, '5105', 1, 50, 100),"
    "('ADMIN', 45000, 'A', 9, 1, 'C3', 9, 3, 45000, '5105', 1, 50, 100),"
    "('ADMIN', 45000, 'A', 8, 1, 'C1', 8, 1, 45000, '5105', 1, 50, 100),"
    "('ADMIN', 45000, 'A', 8, 1, 'C1', 8, 2, 45000, '5105', 1, 50, 100),"
    "('ADMIN', 45000, 'A', 8, 1, 'C1', 8, 3, 45000, '5105', 1, 50, 100)";

// The handlers behind the menu items run inside the click, so a test queues its dialog answers
// first, chooses the item, and then reads what was shown. Mostrados() empties the list as it
// returns it, which is why a result needed twice is kept in a local.
class MaestroGrupoTest : public MaestroTest {
protected:
    void SetUp() override {
        MaestroTest::SetUp();
        // GoogleTest builds a new fixture object for each test, so demo_ and these six rows start
        // afresh and a test may delete or change them freely.
        demo_.Execute(kFilasPrueba);
        // Must be in place before a test body calls Arrancar(), so that the screen and demo_ look
        // at the same database.
        gStServidor = demo_.ServerText();
    }

    // Starts the screen with the grid open on `sentencia`.
    TFrmPrueba& ArrancarCon(const std::string& sentencia) {
        TFrmPrueba& forma = Arrancar();
        Consultar(forma, sentencia);
        // The result is dropped on purpose: it clears dialogs from the start-up, so that a later
        // count of shown dialogs covers just the tested item.
        Mostrados();
        return forma;
    }
    // Closing first makes Open() fetch rows for the new statement. Tests that call
    // SetCommandText() alone change the text and keep the rows already loaded.
    static void Consultar(TFrmPrueba& forma, const std::string& sentencia) {
        forma.QryPrueba->Close();
        forma.QryPrueba->SetCommandText(sentencia);
        forma.QryPrueba->Open();
    }
    // Items go by component name: LogRegistro1 and LogRegistro2 delete and update row by row,
    // LogGeneral1 and LogGeneral2 do the same in one statement.
    static void Elegir(TFrmPrueba& forma, const std::string& item) {
        UserChoose(*FindComponentAs<TMenuItem>(forma, item));
    }
    // Answers the next group-update dialog with these values.
    static void Valores(std::vector<std::pair<std::string, std::string>> valores) {
        // The values are captured by copy because the dialog opens after this method has returned;
        // a reference to the parameter would dangle by then.
        Headless().AnswerModal([valores](TForm& dialogo) {
            // The cast to a reference throws std::bad_cast when another form comes up, so a wrong
            // dialog cannot be filled in by mistake.
            auto& actualizacion = dynamic_cast<TFrmGnUpdate&>(dialogo);
            for (const auto& [campo, valor] : valores) actualizacion.Valor(campo)->SetText(valor);
            UserClick(*actualizacion.BtnAceptar());
        });
    }

    // The condition is appended as it stands and so has to bring its own WHERE.
    double Filas(const std::string& condicion) const {
        return demo_.Scalar("SELECT count(*) FROM NM_ZOLTA " + condicion).AsDouble();
    }
    // The operation code tells which path wrote the row: the dataset's logger writes B for a
    // delete and M for an update, the one-statement forms write D and E.
    double Logs(const std::string& operacion) const {
        return demo_.Scalar("SELECT count(*) FROM GN_LOGBO WHERE OPE_LOGB = '" + operacion + "'").AsDouble();
    }
    // Reads a single value, so it suits D and E, which are logged once per group; B and M have a
    // row for each record.
    std::string Log(const std::string& columna, const std::string& operacion) const {
        return VarToStr(demo_.Scalar("SELECT " + columna + " FROM GN_LOGBO WHERE OPE_LOGB = '" + operacion + "'"));
    }
    // Answers the next group-update dialog with these values and its question with OK.
    static void ActualizarCon(std::vector<std::pair<std::string, std::string>> valores) {
        // Answers are used in the order they were queued, and the values dialog comes before the
        // question.
        Valores(std::move(valores));
        Headless().AnswerButton(IDOK);
    }
    // Chooses the item; the one error it showed (empty when none or several).
    static std::string UnError(TFrmPrueba& forma, const std::string& item) {
        Elegir(forma, item);
        const std::vector<std::string> errores = Errores();
        // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot stand in a
        // function that returns a string. The caller then gets an empty text and its own check
        // fails too.
        EXPECT_EQ(errores.size(), 1u) << item;
        return errores.size() == 1 ? errores[0] : std::string();
    }
    static std::vector<std::string> Errores() {
        std::vector<std::string> textos;
        // Keeps the texts of the error dialogs and drops the rest, such as the question or the
        // values dialog. Reading them also empties the list for the next step.
        for (const ErrorMostrado& error : ErroresMostrados(Mostrados())) textos.push_back(error.texto);
        return textos;
    }

    DemoServer demo_{"grupo", 60};
};

TEST_F(MaestroGrupoTest, OneStatementDeleteRemovesTheSelectionAndLogsIt) {
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA H WHERE H.COD_EMPO = 9");
    const double total = Filas("");
    // Taken before the click, this is the lower bound for the logged time. Dates count in days, so
    // 1.0 / 86400 below is one second of slack for rounding in the stored value.
    const double antes = Now();
    Headless().AnswerButton(IDYES);
    Elegir(forma, "LogGeneral1");

    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, DialogKind::MessageBox);
    EXPECT_EQ(mostrados[0].caption, "Prueba del Maestro");
    EXPECT_EQ(mostrados[0].text, "Realmente Desea Borrar Toda La Selección?");
    EXPECT_EQ(mostrados[0].icon, DialogIcon::Question);
    // The extra parentheses keep the macro from reading the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(mostrados[0].buttons, (std::vector<TModalResult>{mrYes, mrNo}));

    EXPECT_EQ(Filas("WHERE COD_EMPO = 9"), 0);
    EXPECT_EQ(Filas(""), total - 3);
    // The log holds the two generated lines, each ended by CR LF. The alias is gone from both
    // places: \"NM_ZOLTA H WHERE H.COD_EMPO = 9\" became \"NM_ZOLTA WHERE COD_EMPO = 9\".
    EXPECT_EQ(Log("SQL_LOGB", "D"), " DELETE \r\nNM_ZOLTA WHERE COD_EMPO = 9\r\n");
    EXPECT_EQ(Trim(Log("USU_LOGB", "D")), "ADMIN");
    EXPECT_EQ(Log("TAB_LOGB", "D"), "NM_ZOLTA");
    const double hora = demo_.Scalar("SELECT FEC_LOGB FROM GN_LOGBO WHERE OPE_LOGB = 'D'").AsDouble();
    EXPECT_GE(hora, antes - 1.0 / 86400);
    EXPECT_LE(hora, Now() + 1.0 / 86400);
    EXPECT_FALSE(forma.QryPrueba->Active()) << "the grid shows nothing until the next query";
}

TEST_F(MaestroGrupoTest, TheDeleteStatementAndTheSingleTableTestReadTheGridsStatement) {
    TFrmPrueba& forma = Arrancar();
    const char* kUnaTabla = "La consulta principal debe ser de una única tabla.";
    struct Caso {
        const char* sentencia;
        const char* segundaLinea;  // or the error's text
        bool unaTabla;
    };
    // In order: the alias goes in either case but stays inside the quoted 'H.X'; a lower-case
    // table name is raised while the rest keeps its case; without a WHERE the whole SELECT becomes
    // the second line. A second table is refused, even inside a subquery, and so are parameters.
    // The subquery case still counts as one table for EsConsultaDeUnaTabla, so the two tests are
    // not interchangeable.
    const Caso casos[] = {
        {"SELECT H.COD_EMPO FROM NM_ZOLTA H WHERE H.COD_EMPO = 3 AND h.NRO_CONT <> 'H.X'",
         "NM_ZOLTA WHERE COD_EMPO = 3 AND NRO_CONT <> 'H.X'", true},
        {"select * from nm_zolta where cod_empo = 2", "NM_ZOLTA where cod_empo = 2", true},
        {"SELECT * FROM NM_ZOLTA", " SELECT * FROM NM_ZOLTA", true},
        {"SELECT * FROM NM_ZOLTA H, NM_NCMCO C WHERE H.COD_CUEN = C.COD_CUEN", kUnaTabla, false},
        {"SELECT * FROM NM_ZOLTA WHERE COD_CUEN IN (SELECT N.COD_CUEN FROM NM_NCMCO N "
         "JOIN GN_EMPRE E ON E.COD_EMPR = N.COD_EMPR)",
         kUnaTabla, true},
        // Parameters would be bound to nothing: no row deleted, success reported.
        {"SELECT * FROM NM_ZOLTA WHERE ACT_HORA >= :P_FEC_INIC",
         "El borrado en grupo no admite una consulta con parámetros.", true},
    };
    for (const Caso& caso : casos) {
        // The dataset is not reopened: both methods work from the text, so a case needs neither
        // rows nor a value for its parameter.
        forma.QryPrueba->SetCommandText(caso.sentencia);
        TStringList lineas;
        std::string obtenido;
        // The second line and the refusal's message end up in the same variable. A case that
        // should be refused but is not, or the reverse, therefore fails on the comparison below.
        try {
            forma.GenerarSqlBorrado(lineas);
            ASSERT_EQ(lineas.Count(), 2) << caso.sentencia;
            EXPECT_EQ(lineas[0], " DELETE ");
            obtenido = lineas[1];
        } catch (const Exception& error) {
            obtenido = error.Message;
        }
        EXPECT_EQ(obtenido, caso.segundaLinea) << caso.sentencia;
        // Checked after a refusal as well: the last two cases throw above and still give true
        // here.
        EXPECT_EQ(forma.EsConsultaDeUnaTabla(), caso.unaTabla) << caso.sentencia;
    }
}

TEST_F(MaestroGrupoTest, WithoutTheRightOrOverSeveralTablesNothingIsAskedOrChanged) {
    struct Caso {
        // Points at the session's own flag, so that the loop can withdraw one right without a
        // branch for each case.
        std::string* bandera;  // set to "N"; null leaves both rights
        const char* item;
        const char* sentencia;
        DialogKind tipo;
        const char* texto;
    };
    const char* kCompania = "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 9";
    const char* kBorrado = "Usuario No Tiene Permiso De Borrado";
    const char* kActualizacion = "Usuario No Tiene Permiso De Actualización en Grupo";
    // The delete right guards both deletes and the modify right both updates. The last row keeps
    // both rights and is refused for its two tables, with the same text as a missing right.
    // LogRegistro1 is the one that answers through a MessageDialog.
    const Caso casos[] = {
        {&gStPermBorrar, "LogRegistro1", kCompania, DialogKind::MessageDialog, kBorrado},
        {&gStPermBorrar, "LogGeneral1", kCompania, DialogKind::MessageBox, kBorrado},
        {&gStPermModificar, "LogRegistro2", kCompania, DialogKind::MessageBox, kActualizacion},
        {&gStPermModificar, "LogGeneral2", kCompania, DialogKind::MessageBox, kActualizacion},
        {nullptr, "LogRegistro2", "SELECT H.* FROM NM_ZOLTA H, NM_NCMCO C WHERE H.COD_EMPO = 9",
         DialogKind::MessageBox, kActualizacion},
    };
    TFrmPrueba& forma = ArrancarCon(kCompania);
    for (const Caso& caso : casos) {
        // Both rights are given back on each pass; otherwise the \"N\" of an earlier case would
        // remain and could be the real cause of a later refusal.
        gStPermBorrar = gStPermModificar = "S";
        if (caso.bandera) *caso.bandera = "N";
        // Just the text changes here. The three rows loaded by ArrancarCon stay in the grid, which
        // the record count after the loop relies on.
        forma.QryPrueba->SetCommandText(caso.sentencia);
        Elegir(forma, caso.item);
        const std::vector<ShownDialog> mostrados = Mostrados();
        ASSERT_EQ(mostrados.size(), 1u) << caso.item;
        EXPECT_EQ(mostrados[0].kind, caso.tipo) << caso.item;
        EXPECT_EQ(mostrados[0].text, caso.texto) << caso.item;
        EXPECT_EQ(mostrados[0].icon, DialogIcon::Warning) << caso.item;
        EXPECT_EQ(mostrados[0].buttons, std::vector<TModalResult>{mrOk}) << caso.item;
        if (caso.tipo == DialogKind::MessageBox) {
            EXPECT_EQ(mostrados[0].caption, "Prueba del Maestro");
        }
    }
    // One check after the loop is enough, since a change made by any of the cases would still show
    // in the rows or in the log.
    EXPECT_EQ(Filas("WHERE COD_EMPO = 9"), 3);
    EXPECT_EQ(forma.QryPrueba->RecordCount(), 3);
    EXPECT_EQ(demo_.Scalar("SELECT count(*) FROM GN_LOGBO").AsDouble(), 0);
}

TEST_F(MaestroGrupoTest, AQuestionAnsweredNoChangesNothing) {
    struct Caso {
        const char* item;
        std::function<void()> responder;
    };
    // The deletes have one place to say no, the updates two: the question after accepted values,
    // and the values dialog itself. Both updates are tried at both places.
    const Caso casos[] = {
        {"LogRegistro1", [] { Headless().AnswerButton(mrNo); }},
        {"LogGeneral1", [] { Headless().AnswerButton(IDNO); }},
        {"LogRegistro2",
         [] {
             Valores({{"COD_CCOS", "7"}});
             Headless().AnswerButton(IDCANCEL);
         }},
        {"LogGeneral2",
         [] {
             Valores({{"COD_CCOS", "7"}});
             Headless().AnswerButton(IDCANCEL);
         }},
        {"LogRegistro2", [] { Headless().AnswerCancel(); }},
        {"LogGeneral2", [] { Headless().AnswerCancel(); }},
    };
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 9");
    for (const Caso& caso : casos) {
        caso.responder();
        Elegir(forma, caso.item);
        // Nothing left in the queue proves that the dialogs really came up; without this, an item
        // that did nothing would pass as well.
        EXPECT_EQ(Headless().PendingAnswers(), 0) << caso.item;
        EXPECT_TRUE(Errores().empty()) << caso.item;
        // The global pointer has to be null again after a cancelled dialog too, or it would point
        // to a form that is no longer in use.
        EXPECT_EQ(FrmGnUpdate, nullptr);
        EXPECT_EQ(forma.QryPrueba->RecordCount(), 3) << caso.item;
    }
    // The three rows had cost centres 1 to 3, so a single row that took the 7 would lower this
    // count.
    EXPECT_EQ(Filas("WHERE COD_EMPO = 9 AND COD_CCOS <> 7"), 3);
    EXPECT_EQ(demo_.Scalar("SELECT count(*) FROM GN_LOGBO").AsDouble(), 0);
}

TEST_F(MaestroGrupoTest, RowByRowDeleteGoesThroughTheDatasetAndItsLogger) {
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 9");
    Headless().AnswerButton(mrOk);
    Elegir(forma, "LogRegistro1");
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, DialogKind::MessageDialog);
    EXPECT_EQ(mostrados[0].text, "Realmente Desea Borrar Toda La Selección ?");
    EXPECT_EQ(mostrados[0].icon, DialogIcon::Question);

    EXPECT_EQ(Filas("WHERE COD_EMPO = 9"), 0);
    EXPECT_EQ(Logs("B"), 3) << "one log row per deleted row, by the dataset's logger";
    EXPECT_TRUE(forma.QryPrueba->Active()) << "the grid stays open, without the rows";
    EXPECT_EQ(forma.QryPrueba->RecordCount(), 0);

    // The grid is now open on no rows, so the same item runs again over an empty selection.
    Headless().AnswerButton(mrOk);
    Elegir(forma, "LogRegistro1");
    EXPECT_TRUE(Errores().empty()) << "an empty grid deletes nothing";
}

TEST_F(MaestroGrupoTest, RowByRowUpdateGivesEveryRowTheValuesThroughTheDataset) {
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 9");
    // Both columns are written in one pass. Cost centre 7 for the three rows is possible here
    // because their contracts C1 to C3 still keep the keys apart.
    ActualizarCon({{"COD_CCOS", "7"}, {"POR_DIST", "12.5"}});
    Elegir(forma, "LogRegistro2");
    const std::vector<ShownDialog> mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[0].kind, DialogKind::Modal);
    EXPECT_EQ(mostrados[1].text, "Realmente Desea Actualizar Toda La Selección?");
    EXPECT_EQ(mostrados[1].buttons, (std::vector<TModalResult>{mrOk, mrCancel}));

    EXPECT_EQ(Filas("WHERE COD_EMPO = 9 AND COD_CCOS = 7 AND POR_DIST = 12.5"), 3);
    // The rows were inserted with 'A' and keep it, unlike in the one-statement update, which
    // writes 'M' itself.
    EXPECT_EQ(Filas("WHERE COD_EMPO = 9 AND ACT_ESTA = 'A'"), 3) << "FrmPrueba has no audit stamps of its own";
    EXPECT_EQ(Logs("M"), 3);
    EXPECT_FALSE(forma.QryPrueba->Active());
    // The controls must be enabled again after the loop, or the grid would stop following its
    // dataset.
    EXPECT_FALSE(forma.QryPrueba->ControlsDisabled());
    EXPECT_EQ(FrmGnUpdate, nullptr);

    Consultar(forma, "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 77");
    ActualizarCon({{"COD_CCOS", "7"}});
    Elegir(forma, "LogRegistro2");
    EXPECT_TRUE(Errores().empty());
    EXPECT_FALSE(forma.QryPrueba->Active()) << "an empty grid is closed as well";
}

TEST_F(MaestroGrupoTest, OneStatementUpdateStampsTheRowsAndLogsItsStatement) {
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA H WHERE H.COD_EMPO = 9");
    const double antes = Now();
    ActualizarCon({{"COD_CCOS", "7"}});
    Elegir(forma, "LogGeneral2");
    EXPECT_TRUE(Errores().empty());

    EXPECT_EQ(Filas("WHERE COD_EMPO = 9 AND COD_CCOS = 7 AND ACT_USUA = 'ADMIN' AND ACT_ESTA = 'M'"), 3);
    // The smallest of the three times is compared, so one row left without a new stamp is enough
    // to fail.
    EXPECT_GE(demo_.Scalar("SELECT min(ACT_HORA) FROM NM_ZOLTA WHERE COD_EMPO = 9").AsDouble(), antes - 1.0 / 86400);
    EXPECT_EQ(Filas("WHERE COD_CCOS = 7 AND COD_EMPO <> 9"), Filas("WHERE COD_CCOS = 7") - 3);
    // The alias is kept here as \"AS H\", where the delete strips it. The time is logged as the
    // parameter's name and not as a value, so the text can be compared whole.
    EXPECT_EQ(Log("SQL_LOGB", "E"),
              "UPDATE NM_ZOLTA AS H SET COD_CCOS = 7, ACT_USUA = 'ADMIN', ACT_HORA = :ACT_HORA, ACT_ESTA = 'M' "
              "WHERE H.COD_EMPO = 9");
    EXPECT_EQ(Log("TAB_LOGB", "E"), "NM_ZOLTA");
    EXPECT_FALSE(forma.QryPrueba->Active());
    EXPECT_EQ(FrmGnUpdate, nullptr);
}

TEST_F(MaestroGrupoTest, ARowThatFailsStopsTheRowByRowFormsWhereTheyAre) {
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 8");
    // The company 8 rows share contract C1 and differ in cost centres 1, 2 and 3. The first takes
    // 7 without trouble, the second then collides with it, and the third is not reached.
    ActualizarCon({{"COD_CCOS", "7"}});
    const std::string unico = UnError(forma, "LogRegistro2");
    EXPECT_NE(unico.find("Ya existe una fila con la misma llave en NM_ZOLTA"), std::string::npos) << unico;
    EXPECT_EQ(Filas("WHERE COD_EMPO = 8 AND COD_CCOS = 7"), 1) << "the first row keeps its change";
    EXPECT_EQ(forma.QryPrueba->State(), TDataSetState::dsEdit) << "the failing row stays in edit";
    EXPECT_EQ(forma.QryPrueba->RecNo(), 2);
    EXPECT_FALSE(forma.QryPrueba->ControlsDisabled());
    EXPECT_EQ(FrmGnUpdate, nullptr);

    Consultar(forma, "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 9");
    // Removed behind the grid's back, after its three rows were loaded. The loop deletes the
    // first, fails on the second, which the server no longer has, and stops. The server keeps one
    // row, while the grid still holds two: the failed one and the third.
    demo_.Execute("DELETE FROM NM_ZOLTA WHERE COD_EMPO = 9 AND COD_CCOS = 2");
    Headless().AnswerButton(mrOk);
    EXPECT_FALSE(UnError(forma, "LogRegistro1").empty()) << "the row that was gone already";
    EXPECT_EQ(Filas("WHERE COD_EMPO = 9"), 1) << "the row after it is still there";
    EXPECT_EQ(forma.QryPrueba->RecordCount(), 2);
}

TEST_F(MaestroGrupoTest, AOneStatementFormRefusedByTheServerChangesNothingAndLogsNothing) {
    // Without a WHERE the generated delete reads DELETE followed by the whole SELECT, which the
    // server rejects as a syntax error. An unfiltered grid thus cannot empty the table.
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA");
    const double total = Filas("");
    Headless().AnswerButton(IDYES);
    const std::string borrado = UnError(forma, "LogGeneral1");
    EXPECT_TRUE(borrado.starts_with("Error al borrar los Registros seleccionados: \rnear \"SELECT\"")) << borrado;
    EXPECT_EQ(Filas(""), total);
    // A refused statement leaves the grid open; it is closed after a success.
    EXPECT_TRUE(forma.QryPrueba->Active());

    Consultar(forma, "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 8");
    ActualizarCon({{"COD_CCOS", "7"}});
    const std::string texto = UnError(forma, "LogGeneral2");
    // The message carries the server's text twice: this heading, the text, the middle part, and
    // the text again.
    const std::string cabeza = "No fue posible actualizar la selección: \r";
    const std::string medio = "\rError al actualizar los Registros seleccionados: \r";
    const std::size_t segunda = texto.find(medio);
    ASSERT_TRUE(texto.starts_with(cabeza + "Ya existe una fila con la misma llave en NM_ZOLTA")) << texto;
    // Fatal, because the offsets computed below mean nothing when the middle part was not found.
    ASSERT_NE(segunda, std::string::npos) << texto;
    EXPECT_EQ(texto.substr(cabeza.size(), segunda - cabeza.size()), texto.substr(segunda + medio.size()))
        << "the server's text in both places";
    // Zero, where the row-by-row form left one changed row: the single statement is undone as a
    // whole.
    EXPECT_EQ(Filas("WHERE COD_EMPO = 8 AND COD_CCOS = 7"), 0);
    EXPECT_EQ(demo_.Scalar("SELECT count(*) FROM GN_LOGBO").AsDouble(), 0);
    EXPECT_TRUE(forma.QryPrueba->Active());
    EXPECT_EQ(FrmGnUpdate, nullptr);
}

TEST_F(MaestroGrupoTest, AFailedLogUndoesTheOneStatementChange) {
    TFrmPrueba& forma = ArrancarCon("SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 9");
    // With the log table gone the change itself can still succeed and the log insert cannot. The
    // rows survive only if both belong to one transaction.
    demo_.Execute("DROP TABLE GN_LOGBO");
    Headless().AnswerButton(IDYES);
    const std::string borrado = UnError(forma, "LogGeneral1");
    EXPECT_TRUE(borrado.starts_with("Error al borrar los Registros seleccionados: \r")) << borrado;
    EXPECT_NE(borrado.find("GN_LOGBO"), std::string::npos) << borrado;
    EXPECT_EQ(Filas("WHERE COD_EMPO = 9"), 3) << "no row is deleted without its log row";
    EXPECT_TRUE(forma.QryPrueba->Active());

    // A single row and no new cost centre, so the duplicate key of the other tests cannot arise
    // and the failure has to come from the log.
    Consultar(forma, "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 8 AND COD_CCOS = 1");
    ActualizarCon({{"POR_DIST", "30"}});
    const std::string actualizado = UnError(forma, "LogGeneral2");
    EXPECT_TRUE(actualizado.starts_with("No fue posible actualizar la selección: \r")) << actualizado;
    EXPECT_NE(actualizado.find("GN_LOGBO"), std::string::npos) << actualizado;
    EXPECT_EQ(Filas("WHERE COD_EMPO = 8 AND POR_DIST = 30"), 0) << "no row is updated without its log row";
    EXPECT_TRUE(forma.QryPrueba->Active());
}

}  // namespace
