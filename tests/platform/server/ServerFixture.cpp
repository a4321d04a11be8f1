/*
 * Gives each test its own database and a way to call the server by method name. SetUp prepares the
 * database and leaves its path or connection string in serverText_, which Set_Appserver then
 * passes to the server. Call keeps the arguments as the server left them in written_, from which
 * Login takes answer_. Scalar, DateLiteral and, on PostgreSQL, DatabaseName open an engine of
 * their own on the same text.
 */
#include "ServerFixture.h"

#include "platform/server/DemoData.h"
#include "platform/server/ServerDatabase.h"
#include "platform/win/Paths.h"
#include "tests/support/ProcessScratch.h"
#include "tests/support/TestDatabases.h"

const std::filesystem::path& ServerTest::DemoFile() {
    // A function-local static is initialized on the first call only, so later tests copy the
    // finished file instead of filling a database again.
    static const std::filesystem::path file =
        ProcessScratchFile("demo.sqlite", [](const std::string& path) { CreateDemoDatabaseFile(path); });
    return file;
}

bool ServerTest::OnPostgres() { return TestDatabases::OnPostgres(); }

void ServerTest::SetUp() {
    if (OnPostgres()) {
        serverText_ = TestDatabases::NewPostgresDemo();
        return;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    file_ = VorlixRoot() / (std::string(test->test_suite_name()) + "." + test->name() + ".sqlite");
    // copy_file throws when the target exists. The -wal and -shm files SQLite keeps beside a
    // database must go too, or a leftover log would be paired with the fresh copy.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    std::filesystem::create_directories(file_.parent_path());
    std::filesystem::copy_file(DemoFile(), file_);
    serverText_ = file_.string();
}

void ServerTest::Connect() {
    Call("Set_Appserver", {"SOCKET", serverText_});
    ASSERT_EQ(Login("ADMIN", "Zolta-Admin-2026"), 0);
}

Variant ServerTest::LoginRequest(const std::string& user, const std::string& credential) {
    return Variant::ArrayOf({"", user, credential, "C", 1, "VNmZolta", "127.0.0.1", "SOCKET"});
}

int ServerTest::Login(const std::string& user, const std::string& credential) {
    const Variant result = Call("ProgramLogin", {LoginRequest(user, credential), Variant(), ""});
    answer_ = written_[1];
    return result.AsInteger();
}

Variant ServerTest::Call(const std::string& method, std::vector<Variant> arguments) {
    // The pointers refer to elements of arguments, so the vector must not grow once they are
    // taken. The server writes its answers through them, which is why written_ is copied after the
    // call.
    std::vector<Variant*> references;
    for (Variant& argument : arguments) references.push_back(&argument);
    const Variant result = server_.Call(method, references);
    written_ = arguments;
    return result;
}

std::string ServerTest::Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

std::string ServerTest::DatabaseName() const {
    return OnPostgres() ? ServerDatabase::OpenEngine(serverText_)->DatabaseName() : file_.filename().string();
}

std::string ServerTest::DateLiteral(double days) const {
    return ServerDatabase::OpenEngine(serverText_)->DateTimeLiteral(days);
}

double ServerTest::Scalar(const std::string& sql) {
    // A separate connection sees only what the server has committed.
    auto db = ServerDatabase::OpenEngine(serverText_);
    auto statement = db->Prepare(sql, SqlTrust::Server);
    statement->Step();
    return statement->ColumnDouble(0);
}
