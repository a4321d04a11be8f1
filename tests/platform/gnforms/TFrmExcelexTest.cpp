/*
 * Runs a form's two exports, to an Excel workbook and to an SQLite database, from client datasets
 * and inspects the files they write. A test queues the answer to the save dialog, calls the
 * export, then takes the dialogs shown and reads the file back, as XML parts for a workbook and
 * through the SQLite library for a database. The fixture gives every test a folder of its own, so
 * counting its entries shows whether an export left anything behind.
 */
#include "platform/gnforms/TFrmExcelex.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Paths.h"
#include "tests/support/WorkbookPart.h"

namespace {

// Makes the dataset the owner of the new field, so callers do not delete it. Fields join in the
// order of the calls, and they must all be added before CreateDataSet. The result has the base
// type, so a setting of the derived class needs a cast.
template <class Field>
TField* addField(TDataSet& dataSet, const std::string& name, int size = 0) {
    auto* field = new Field(&dataSet);
    field->SetFieldName(name);
    field->SetSize(size);
    field->SetDataSet(&dataSet);
    return field;
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, because the iterator is at its end from the start.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A dataset of three rows with an audit field, a fixed text, a date, a
// number, a hidden field, a picture and a calculated field; the second row
// is current.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless().Reset();
        addField<TStringField>(*rows, "ACT_USUA", 8);
        addField<TSmallintField>(*rows, "COD_EMPO")->SetDisplayLabel("Empresa");
        auto* name = dynamic_cast<TStringField*>(addField<TStringField>(*rows, "NOM_EMPL", 12));
        name->SetFixedChar(true);
        addField<TDateTimeField>(*rows, "FEC_PROC");
        addField<TFloatField>(*rows, "VAL_TRAN");
        addField<TStringField>(*rows, "OCULTO", 4)->SetVisible(false);
        addField<TBlobField>(*rows, "BMP_FOTO");
        addField<TStringField>(*rows, "DtfDoble", 20)->SetFieldKind(TFieldKind::fkCalculated);
        // The calculated text depends on the row, x1 to x3, so an export that computed it for the
        // current row only would show the same value three times.
        rows->SetOnCalcFields([](TDataSet* dataSet) {
            dataSet->FieldByName("DtfDoble")->SetAsString("x" + dataSet->FieldByName("COD_EMPO")->AsString());
        });
        rows->SetName("QryExporta");
        rows->CreateDataSet();
        const char* names[] = {"ANA", "LUIS & CIA", "ÑANDÚ"};
        for (int i = 0; i < 3; ++i) {
            rows->Append();
            rows->FieldByName("ACT_USUA")->SetAsString("ADMIN");
            rows->FieldByName("COD_EMPO")->SetAsInteger(i + 1);
            rows->FieldByName("NOM_EMPL")->SetAsString(names[i]);
            rows->FieldByName("FEC_PROC")->SetAsDateTime(EncodeDate(2024, 3, 5 + i));
            // The second row keeps a null here; the others get 1500.25 * 1 = 1500.25 and 1500.25 *
            // 3 = 4500.75.
            if (i != 1) rows->FieldByName("VAL_TRAN")->SetAsFloat(1500.25 * (i + 1));
            rows->FieldByName("OCULTO")->SetAsString("no");
            // The length is given because the text holds a zero byte, at which a plain C string
            // would end.
            rows->FieldByName("BMP_FOTO")->SetAsString(std::string("B\0M", 3));
            rows->Post();
        }
        // Starting on the middle row lets the tests see that an export puts the cursor back, since
        // neither end of the dataset would match.
        rows->SetRecNo(2);
    }
    void TearDown() override {
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // A folder of the test's own, so that its files can be counted.
    std::filesystem::path File(const std::string& name) const { return folder / name; }
    // Counts only direct entries of the folder, not what lies in subfolders.
    int FileCount() const { return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {})); }

    // The test's name is already known here, because GoogleTest builds a new fixture object for
    // each test while that test is the current one.
    const std::filesystem::path folder = [] {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path made = VorlixRoot() / (std::string(test->name()) + "-exports");
        std::filesystem::create_directories(made);
        return made;
    }();

    TComponent root{nullptr};
    TClientDataSet* rows = new TClientDataSet(&root);
    TFrmExcelex* form = new TFrmExcelex(&root);
};

TEST_F(ExportTest, TheWorkbookHoldsAHeaderAndOneRowPerRecord) {
    struct Case {
        const char* userType;
        bool auditField;
    };
    // Only the type A user gets the audit field ACT_USUA; everything else in the sheet is the same
    // for both.
    for (const Case& c : {Case{"C", false}, Case{"A", true}}) {
        const std::filesystem::path file = File(std::string("libro-") + c.userType + ".xlsx");
        Headless().AnswerFile(file.string());
        // The history is emptied so that the check below sees just this export's change to the
        // hourglass and back.
        Screen()->ClearCursorHistory();
        form->PStGn_CamposExp(rows, c.userType);

        const std::vector<ShownDialog> shown = Headless().TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, DialogKind::SaveFile);
        EXPECT_EQ(shown[0].caption, "VorliX - Exportar a Excel");
        const std::string sheet = WorkbookPart(file, "xl/worksheets/sheet1.xml");
        const std::string texts = WorkbookPart(file, "xl/sharedStrings.xml");
        // One header row and three records make four.
        EXPECT_EQ(CountMatches(sheet, "<row "), 4) << c.userType;
        EXPECT_EQ(texts.find("ACT_USUA") != std::string::npos, c.auditField) << c.userType;
        // A header shows the display label where one was set, Empresa for COD_EMPO, and otherwise
        // the field name. The "<" right after CIA proves that the fixed-length text is written
        // without padding blanks.
        for (const char* text : {"Empresa", "NOM_EMPL", "FEC_PROC", "DtfDoble", "x2", "LUIS &amp; CIA<", "ÑANDÚ"})
            EXPECT_NE(texts.find(text), std::string::npos) << text;
        EXPECT_EQ(texts.find("OCULTO"), std::string::npos) << "hidden fields stay out";
        EXPECT_EQ(texts.find("BMP_FOTO"), std::string::npos) << "pictures stay out of a workbook";
        EXPECT_NE(sheet.find("<v>4500.75</v>"), std::string::npos);
        // Excel counts dates in days; 1 January 2024 is 45292, and 31 + 29 + 4 days later is
        // 45356.
        EXPECT_NE(sheet.find("<v>45356</v>"), std::string::npos) << "5 March 2024 as a date number";
        EXPECT_NE(WorkbookPart(file, "xl/workbook.xml").find("name=\"QryExporta\""), std::string::npos);
        EXPECT_EQ(rows->RecNo(), 2);
        EXPECT_EQ(Screen()->CursorHistory(), (std::vector<TCursor>{crHourGlass, crDefault}));
    }
}

TEST_F(ExportTest, TheDesktopDatabaseHoldsTheTable) {
    const std::filesystem::path file = File("base.sqlite");
    Headless().AnswerFile(file.string());
    form->AccessExport(rows, "C");
    EXPECT_EQ(Headless().TakeShown().at(0).caption, "VorliX - Exportar a Base de Datos");
    EXPECT_EQ(rows->RecNo(), 2);

    // Opening read-only makes a missing file an error, where the default mode would create an
    // empty database.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // typeof tells a stored null from a number. length counts every byte of a blob but stops at a
    // zero byte in a text, so 3 shows that the picture was stored as a blob.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT COD_EMPO, NOM_EMPL, FEC_PROC, VAL_TRAN, typeof(VAL_TRAN), "
                                 "length(BMP_FOTO), DtfDoble FROM QryExporta ORDER BY rowid",
                                 -1, &statement, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    std::vector<std::string> read;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string line;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQLite gives a null pointer for an SQL null, which is spelled out here because a
            // string cannot be built from it.
            const auto* text = sqlite3_column_text(statement, column);
            line += (column ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        read.push_back(line);
    }
    sqlite3_finalize(statement);
    // Preparing fails if the column does not exist. That is a sufficient test because the table
    // itself was just read. A failed prepare sets the statement to null, and finalizing null does
    // nothing.
    const bool hasAuditColumn =
        sqlite3_prepare_v2(db, "SELECT ACT_USUA FROM QryExporta", -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(read, (std::vector<std::string>{"1|ANA|2024-03-05 00:00:00|1500.25|real|3|x1",
                                              "2|LUIS & CIA|2024-03-06 00:00:00|NULL|null|3|x2",
                                              "3|ÑANDÚ|2024-03-07 00:00:00|4500.75|real|3|x3"}));
    EXPECT_FALSE(hasAuditColumn) << "a user of type C gets no audit column";
}

TEST_F(ExportTest, AnExistingFileIsReplacedAndACancelledDialogWritesNothing) {
    const std::filesystem::path workbook = File("existente.xlsx"), database = File("existente.sqlite");
    for (const auto& file : {workbook, database}) std::ofstream(file) << "contenido anterior";
    Headless().AnswerFile(workbook.string());
    form->PStGn_CamposExp(rows, "A");
    Headless().AnswerFile(database.string());
    form->AccessExport(rows, "A");
    // A workbook is a zip archive, which begins with PK, and an SQLite file begins with its format
    // name, so neither still holds the earlier text.
    EXPECT_EQ(ReadFile(workbook).substr(0, 2), "PK");
    EXPECT_EQ(ReadFile(database).substr(0, 15), "SQLite format 3");
    EXPECT_EQ(FileCount(), 2) << "no temporary file stays";

    Headless().AnswerCancel();
    form->PStGn_CamposExp(rows, "A");
    Headless().AnswerCancel();
    form->AccessExport(rows, "A");
    // Two answered and two cancelled dialogs; the cancelled ones add no file.
    EXPECT_EQ(Headless().TakeShown().size(), 4u);
    EXPECT_EQ(FileCount(), 2);
}

// Each export that fails says which file and what failed, never naming its
// temporary file, and leaves the earlier file as it was.
TEST_F(ExportTest, AFailedExportLeavesTheEarlierFile) {
    // Two fields whose names differ only in letter case make one column twice.
    auto* twice = new TClientDataSet(&root);
    addField<TStringField>(*twice, "NOMBRE", 4);
    addField<TStringField>(*twice, "DtfNombre", 4)->SetFieldKind(TFieldKind::fkCalculated);
    twice->FieldByName("DtfNombre")->SetFieldName("nombre");
    twice->CreateDataSet();
    // A cell holds at most 32,767 characters.
    auto* longText = new TClientDataSet(&root);
    addField<TStringField>(*longText, "NOTA", 40000);
    longText->CreateDataSet();
    longText->Append();
    longText->FieldByName("NOTA")->SetAsString(std::string(40000, 'x'));
    longText->Post();
    struct Case {
        const char* file;
        TDataSet* dataSet;
        bool workbook;
        const char* reason;
    };
    for (const Case& c : {Case{"tabla.sqlite", twice, false, "duplicate column name: nombre"},
                          Case{"largo.xlsx", longText, true, "un texto es más largo de lo que admite una celda"},
                          Case{"sin-carpeta/libro.xlsx", rows, true, "no se pudo crear el libro: la carpeta no existe"}}) {
        const std::filesystem::path file = File(c.file);
        // The third case names a folder that does not exist, so no earlier file can be put there.
        if (file.parent_path() == folder) std::ofstream(file) << "contenido anterior";
        Headless().AnswerFile(file.string());
        // Returns a text of its own when nothing is thrown, so an export that wrongly succeeds
        // fails the comparison below.
        const std::string message = [&] {
            try {
                if (c.workbook) form->PStGn_CamposExp(c.dataSet, "C");
                else form->AccessExport(c.dataSet, "C");
            } catch (const Exception& error) {
                return error.Message;
            }
            return std::string("no error");
        }();
        // The whole message is compared, so a temporary file's name anywhere in it would fail the
        // test.
        EXPECT_EQ(message, "No fue posible escribir el archivo " + file.string() + ": " + c.reason);
        if (file.parent_path() == folder) {
            EXPECT_EQ(ReadFile(file), "contenido anterior") << c.file;
        }
    }
    // The two are the earlier files of the first two cases.
    EXPECT_EQ(FileCount(), 2) << "no temporary file stays";
}

// The library keeps the sheet's rows in temporary files until the workbook is
// closed; beside the workbook they share its disk and never fill the system's.
TEST_F(ExportTest, TheWorkbooksOwnTemporaryFilesAreMadeInItsFolder) {
    // Without blocking, read returns -1 once no event is left, which ends the loop below; a
    // blocking read would wait forever.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch must be in place before the export starts. It records names as files are created,
    // so files deleted again by the end are still seen.
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    Headless().AnswerFile(File("libro.xlsx").string());
    form->PStGn_CamposExp(rows, "A");
    std::vector<std::string> created;
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;)
        for (char* at = events; at < events + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0) created.emplace_back(event->name);
            // Events vary in length: a fixed header followed by len bytes of name with its
            // padding, so the next one starts after both.
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    // Leaves out the workbook and any file whose name begins with its name, so that only
    // differently named files count as the library's own.
    const auto workbookOwn = [](const std::string& name) { return !name.starts_with("libro.xlsx"); };
    EXPECT_TRUE(std::any_of(created.begin(), created.end(), workbookOwn)) << created.size();
    EXPECT_EQ(FileCount(), 1) << "none of them stays";
}

TEST_F(ExportTest, AClosedDatasetIsRefusedBeforeAnyDialog) {
    rows->Close();
    // No dialog answer is queued, because a closed dataset, like a null one, must be turned down
    // before the user is asked for a file.
    EXPECT_THROW(form->PStGn_CamposExp(rows, "A"), Exception);
    EXPECT_THROW(form->AccessExport(nullptr, "A"), Exception);
    EXPECT_TRUE(Headless().TakeShown().empty());
}

}  // namespace
