/*
 * Checks a component that attaches itself to a dataset's events and writes a row to GN_LOGBO for
 * each insert, edit and delete. The tests look at both sides: `logged` counts rows in the database
 * file, and `trace` shows that the dataset's own after-post handler still runs. Both objects
 * belong to the root component, yet either may be freed first.
 */
#include "platform/suite/TVDatasetLog.h"

#include <gtest/gtest.h>

#include "SuiteFixture.h"
#include "platform/suite/SClientDataSet.h"

namespace {

class TVDatasetLogTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        notes = new SClientDataSet(root_);
        notes->SetName("QryNotas");
        notes->SetProviderName("DtsPTemporal");
        notes->SetRemoteServer(connection_);
        notes->SetSMainTable("GN_NOTAS");
        notes->SetCommandText("SELECT NUM_NOTA, FOR_NOTA, LLA_NOTA, TEX_NOTA FROM GN_NOTAS");
        // Set before the log is attached, so the log finds a handler in place and has to call it
        // as well as its own.
        notes->SetAfterPost([this](TDataSet*) { trace += "own after-post "; });
        log = new TVDatasetLog(root_);
        log->SetDataSet(notes);
        log->SetActivo(true);
        log->SetUsuario("ADMIN");
        notes->Open();
    }

    // The text may stand anywhere in the logged statement. The operation is a letter: the tests
    // expect A for an insert, M for an edit and B for a delete.
    double logged(const std::string& operation, const std::string& text) {
        return Scalar("SELECT count(*) FROM GN_LOGBO WHERE OPE_LOGB = '" + operation +
                      "' AND USU_LOGB = 'ADMIN' AND TAB_LOGB = 'GN_NOTAS' AND SQL_LOGB LIKE '%" + text + "%'");
    }

    void addNote(const std::string& text) {
        notes->Append();
        notes->FieldByName("FOR_NOTA")->SetAsString("FrmNmZolta");
        notes->FieldByName("LLA_NOTA")->SetAsString("1");
        notes->FieldByName("TEX_NOTA")->SetAsString(text);
        notes->Post();
    }

    SClientDataSet* notes = nullptr;
    TVDatasetLog* log = nullptr;
    std::string trace;
};

TEST_F(TVDatasetLogTest, LogsEachInsertEditAndDeleteAfterTheDatasetsOwnHandlers) {
    addNote("uno");
    EXPECT_EQ(logged("A", "TEX_NOTA=uno"), 1);
    // Fetches the new row back from the server before it is edited.
    notes->Close();
    notes->Open();
    notes->Edit();
    notes->FieldByName("TEX_NOTA")->SetAsString("dos");
    notes->Post();
    EXPECT_EQ(logged("M", "TEX_NOTA=dos"), 1);
    notes->Delete();
    EXPECT_EQ(logged("B", "TEX_NOTA=dos"), 1);
    // Two posts give two entries; the delete is logged but is no post.
    EXPECT_EQ(trace, "own after-post own after-post ");
}

TEST_F(TVDatasetLogTest, LogsNothingSwitchedOffAndGivesTheHandlersBackWhenItLeaves) {
    // SetActivo and SetEnabled are tried one at a time, each with the other on, so either alone
    // must stop the logging.
    log->SetActivo(false);
    addNote("apagado");
    log->SetActivo(true);
    log->SetEnabled(false);
    addNote("deshabilitado");
    log->SetEnabled(true);
    log->SetDataSet(nullptr);
    addNote("suelto");
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO WHERE TAB_LOGB = 'GN_NOTAS'"), 0);
    // The own handler ran for all three notes: twice with the log attached but off, once after it
    // was detached.
    EXPECT_EQ(trace, "own after-post own after-post own after-post ");
}

TEST_F(TVDatasetLogTest, OutlivesItsDatasetAndADatasetOutlivesIt) {
    auto* other = new SClientDataSet(root_);
    log->SetDataSet(other);
    other->Free();
    EXPECT_EQ(log->DataSet(), nullptr);
    log->SetDataSet(notes);
    // The handler must be given back before the log is gone, or the next post would call into a
    // freed object.
    log->Free();
    addNote("sin registrador");
    EXPECT_EQ(trace, "own after-post ");
}

}  // namespace
