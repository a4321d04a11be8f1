/*
 * Builds and releases what each suite test runs on: a demo database file, a root component and a
 * logged-in connection.
 */
#include "SuiteFixture.h"

#include "platform/server/DemoData.h"
#include "platform/sqlite/SqliteDatabase.h"

namespace {

// The folder comes from VORLIX_ROOT, or else lies under the system's temporary directory, and is
// created if absent.
std::filesystem::path scratch() {
    const char* root = std::getenv("VORLIX_ROOT");
    std::filesystem::path folder =
        root ? std::filesystem::path(root) : std::filesystem::temp_directory_path() / "vorlix-suite-test";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

void SuiteTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together keep tests from sharing a file.
    file_ = scratch() / (std::string(test->test_suite_name()) + "." + test->name() + ".sqlite");
    CreateDemoDatabaseFile(file_.string(), {30, 100});
    root_ = new TComponent(nullptr);
    connection_ = new SDCOMConnection(root_);
    connection_->SetName("DCOMCnction");
    connection_->SetConnected(true);
    Variant kind = "SOCKET", server = file_.string();
    // The server must know its database before the login, which is checked against it.
    connection_->AppServer().Call("Set_Appserver", {&kind, &server});
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
    Variant answer, error;
    ASSERT_EQ(connection_->AppServer().Call("ProgramLogin", {&request, &answer, &error}).AsInteger(), 0);
}

void SuiteTest::TearDown() {
    root_->Free();
}

double SuiteTest::Scalar(const std::string& sql) {
    SqliteDatabase db(file_.string(), SqliteDatabase::Mode::MustExist);
    auto statement = db.Prepare(sql);
    // Takes the first row only, so the query must return one, as an aggregate does.
    statement->Step();
    return statement->ColumnDouble(0);
}
