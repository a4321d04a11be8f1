#include "ServerFixture.h"

#include "platform/server/DemoData.h"
#include "platform/sqlite/SqliteDatabase.h"
#include "platform/win/Paths.h"
#include "tests/support/ProcessScratch.h"

const std::filesystem::path& ServerTest::DemoFile() {
    static const std::filesystem::path file =
        ProcessScratchFile("demo.sqlite", [](const std::string& path) { CreateDemoDatabaseFile(path); });
    return file;
}

void ServerTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    file_ = VorlixRoot() / (std::string(test->test_suite_name()) + "." + test->name() + ".sqlite");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    std::filesystem::create_directories(file_.parent_path());
    std::filesystem::copy_file(DemoFile(), file_);
}

void ServerTest::Connect() {
    Call("Set_Appserver", {"SOCKET", file_.string()});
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

double ServerTest::Scalar(const std::string& sql) {
    SqliteDatabase db(file_.string(), SqliteDatabase::Mode::MustExist);
    auto statement = db.Prepare(sql);
    statement->Step();
    return statement->ColumnDouble(0);
}
