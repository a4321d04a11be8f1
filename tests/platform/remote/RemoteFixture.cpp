/*
 * Prepares what a remote test needs: a certificate folder, a database of its own, and on request a
 * server inside the test process. SetUp chooses the database and keeps it in serverText_;
 * StartServer then opens the server on it, and Address and Client read the port from that server,
 * so they must come after it. Scalar goes to the same database directly, which lets a test check
 * what the server really stored.
 */
#include "RemoteFixture.h"

#include <cstdlib>

#include "platform/server/DemoData.h"
#include "platform/server/ServerDatabase.h"
#include "platform/win/Paths.h"
#include "tests/support/ProcessScratch.h"
#include "tests/support/TestDatabases.h"

const std::filesystem::path& RemoteTest::Certificates() {
    // The static makes the script run once, on first use; if it fails, the exception leaves the
    // static unset and the next use tries again.
    static const std::filesystem::path folder = ProcessScratchFile("certificates", [](const std::string& path) {
        const std::string command = std::string(VORLIX_SOURCE_DIR) + "/scripts/make-appserver-cert " + path + " >/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make the test certificate");
    });
    return folder;
}

const std::filesystem::path& RemoteTest::DemoFile() {
    static const std::filesystem::path file =
        ProcessScratchFile("demo.sqlite", [](const std::string& path) { CreateDemoDatabaseFile(path); });
    return file;
}

ServerSettings RemoteTest::Settings(const std::string& database) {
    ServerSettings settings;
    settings.address = "127.0.0.1";
    // Port 0 lets the system pick a free port; Address() asks the running host which one it got.
    settings.port = 0;
    settings.database = database;
    settings.certificate = (Certificates() / "server.pem").string();
    settings.key = (Certificates() / "server.key").string();
    return settings;
}

bool RemoteTest::OnPostgres() { return TestDatabases::OnPostgres(); }

void RemoteTest::SetUp() {
    // Set before a test makes its RemoteSettings from the environment.
    setenv("VORLIX_APPSERVER_CA", (Certificates() / "ca.pem").c_str(), 1);
    if (OnPostgres()) {
        serverText_ = TestDatabases::NewPostgresDemo();
        return;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path file = VorlixRoot() / (std::string(test->name()) + ".sqlite");
    std::filesystem::create_directories(file.parent_path());
    // Copying the finished demo file spares building it for each test, and overwriting drops what
    // an earlier run left under the same test name.
    std::filesystem::copy_file(DemoFile(), file, std::filesystem::copy_options::overwrite_existing);
    serverText_ = file.string();
}

void RemoteTest::StartServer(const ServerLimits& limits) {
    ServerSettings settings = Settings(serverText_);
    settings.limits = limits;
    host_ = std::make_unique<AppServerHost>(settings);
}

std::unique_ptr<RemoteAppServer> RemoteTest::Client() const {
    return std::make_unique<RemoteAppServer>(Address(), RemoteSettings::FromEnvironment());
}

Variant RemoteTest::Call(AppServer& server, const std::string& method, std::vector<Variant> arguments,
                         std::vector<Variant>* written) {
    // The pointers lead into this function's own copy of the arguments, so what the server writes
    // lands there and the caller's values stay as they were. The vector must not grow once they
    // are taken.
    std::vector<Variant*> references;
    for (Variant& argument : arguments) references.push_back(&argument);
    const Variant result = server.Call(method, references);
    if (written) *written = arguments;
    return result;
}

Variant RemoteTest::LoginRequest(const std::string& user, const std::string& credential) {
    return Variant::ArrayOf({"", user, credential, "C", 1, "VNmZolta", "127.0.0.1", "DCOM"});
}

int RemoteTest::Login(AppServer& server, const std::string& user, const std::string& credential) {
    // The second and third arguments are places for the server to write to; here they are dropped
    // and only the result code counts, 0 being a successful login.
    return Call(server, "ProgramLogin", {LoginRequest(user, credential), Variant(), ""}).AsInteger();
}

double RemoteTest::Scalar(const std::string& sql) const {
    auto db = ServerDatabase::OpenEngine(serverText_);
    auto statement = db->Prepare(sql, SqlTrust::Server);
    // Only the first column of the first row is read, so the query has to give a row.
    statement->Step();
    return statement->ColumnDouble(0);
}
