#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>

#include "RemoteFixture.h"
#include "platform/server/ServerDatabase.h"
#include "platform/sqlite/SqliteDatabase.h"
#include "platform/win/Paths.h"

extern char** environ;

namespace {

// What one clerk's posts came to: the contracts the server confirmed, and
// those whose post failed with an answer of the server.
struct ClerkPosts {
    std::vector<std::string> confirmed;
    std::vector<std::string> refused;
    bool lostTheServer = false;
    std::string failure;  // what else stopped the clerk
};

const char* const zoltaStatement = "SELECT * FROM NM_ZOLTA";

// Logs in and posts `rows` new rows of NM_ZOLTA, each a contract of its own
// ("L<clerk>-<row>"), editing every tenth once posted; stops at the first
// connection error.
ClerkPosts postRows(const std::string& address, int clerk, int rows, const std::atomic<bool>& stop) {
    ClerkPosts posts;
    try {
        // Fifty clerks connect at once: on a loaded machine that takes its time.
        RemoteSettings patient = RemoteSettings::FromEnvironment();
        patient.connectTimeout = std::chrono::milliseconds(30000);
        RemoteAppServer server(address, patient);
        if (RemoteTest::Login(server, "DIGITA", "Zolta-Digita-2026") != 0) return posts;
        const RowSet sample = server.Fetch("DtsPNmZolta", zoltaStatement + std::string(" LIMIT 1"), {});
        for (int row = 0; row < rows && !stop; ++row) {
            std::vector<Variant> values = sample.rows.at(0);
            const std::string contract = "L" + std::to_string(clerk) + "-" + std::to_string(row);
            values[5] = contract;
            try {
                server.Apply("DtsPNmZolta", zoltaStatement, {UpdateKind::Insert, sample.fields, {}, values});
                posts.confirmed.push_back(contract);
                if (row % 10 == 0) {
                    std::vector<Variant> edited = values;
                    edited[12] = 10.0 * row;
                    server.Apply("DtsPNmZolta", zoltaStatement, {UpdateKind::Modify, sample.fields, values, edited});
                }
            } catch (const EAppServerError&) {
                posts.refused.push_back(contract);
            }
        }
    } catch (const EOleSysError&) {
        posts.lostTheServer = true;
    } catch (const Exception& error) {
        posts.failure = error.Message;
    } catch (const std::exception& error) {
        posts.failure = error.what();
    }
    return posts;
}

std::vector<ClerkPosts> runClerks(const std::string& address, int clerks, int rows, std::atomic<bool>& stop) {
    std::vector<ClerkPosts> results(static_cast<std::size_t>(clerks));
    std::vector<std::thread> threads;
    for (int clerk = 0; clerk < clerks; ++clerk)
        threads.emplace_back([&, clerk] { results[static_cast<std::size_t>(clerk)] = postRows(address, clerk, rows, stop); });
    for (std::thread& thread : threads) thread.join();
    return results;
}

std::set<std::string> contractsIn(const std::string& database) {
    auto db = ServerDatabase::OpenEngine(database);
    auto select = db->Prepare("SELECT NRO_CONT, count(*) FROM NM_ZOLTA WHERE NRO_CONT LIKE 'L%' GROUP BY NRO_CONT",
                              SqlTrust::Server);
    std::set<std::string> contracts;
    while (select->Step()) {
        EXPECT_EQ(select->ColumnInt64(1), 1) << select->ColumnText(0) << " is there more than once";
        contracts.insert(select->ColumnText(0));
    }
    return contracts;
}

using RemoteLoad = RemoteTest;

TEST_F(RemoteLoad, FiftyClerksPostingAtOnceLoseNoRowAndHalfApplyNone) {
    StartServer();
    std::atomic<bool> stop = false;
    const std::vector<ClerkPosts> results = runClerks(Address(), 50, 200, stop);
    const std::set<std::string> stored = contractsIn(serverText_);
    std::size_t confirmed = 0;
    for (const ClerkPosts& posts : results) {
        EXPECT_FALSE(posts.lostTheServer);
        EXPECT_EQ(posts.failure, "");
        for (const std::string& contract : posts.confirmed) EXPECT_EQ(stored.count(contract), 1u) << contract;
        for (const std::string& contract : posts.refused) EXPECT_EQ(stored.count(contract), 0u) << contract;
        confirmed += posts.confirmed.size();
    }
    EXPECT_EQ(confirmed, 50u * 200u);
    EXPECT_EQ(stored.size(), confirmed);
}

// A port no one listens on now, for a server started as a process of its own.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// vorlix-appserver run as a process of its own. Whatever way the test
// ends, the process ends with it; its output goes to a file of the test's
// root folder, so it never holds the test runner's output open.
class ServerProgram {
public:
    ServerProgram(const RemoteTest& test, int port) {
        const ServerSettings settings = RemoteTest::Settings(test.serverText_);
        const std::string portText = std::to_string(port);
        std::vector<std::string> words = {VORLIX_APPSERVER_PROGRAM, "--listen", "127.0.0.1", "--port", portText,
                                          "--database", settings.database, "--cert", settings.certificate,
                                          "--key", settings.key, "--log-level", "warning"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string log = (VorlixRoot() / "appserver.log").string();
        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&pid_, VORLIX_APPSERVER_PROGRAM, &output, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&output);
    }
    ~ServerProgram() { Stop(SIGKILL); }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    void Stop(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

TEST_F(RemoteLoad, AServerKilledMidLoadKeepsEveryConfirmedPostAndServesAgainAfterARestart) {
    const int port = freePort();
    const std::string address = "127.0.0.1:" + std::to_string(port);
    RemoteSettings patient = RemoteSettings::FromEnvironment();
    patient.connectTimeout = std::chrono::milliseconds(30000);
    auto server = std::make_unique<ServerProgram>(*this, port);
    // The clerks start once the server answers, however slowly it starts.
    const RemoteAppServer probe(address, patient);
    std::atomic<bool> stop = false;
    std::vector<ClerkPosts> results;
    std::thread clerks([&] { results = runClerks(address, 10, 100000, stop); });
    // Killed once the database has taken some posts.
    for (int wait = 0; wait < 1200 && contractsIn(serverText_).size() < 300; ++wait) usleep(50000);
    server->Stop(SIGKILL);
    clerks.join();

    // PostgreSQL keeps its files whole itself; the embedded file is checked.
    if (!OnPostgres()) {
        SqliteDatabase db(serverText_, SqliteDatabase::Mode::MustExist);
        auto check = db.Prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check->Step());
        EXPECT_EQ(check->ColumnText(0), "ok");
    }
    const std::set<std::string> stored = contractsIn(serverText_);
    std::size_t confirmed = 0;
    for (const ClerkPosts& posts : results) {
        EXPECT_TRUE(posts.lostTheServer) << "every clerk got the connection error";
        for (const std::string& contract : posts.confirmed) EXPECT_EQ(stored.count(contract), 1u) << contract;
        confirmed += posts.confirmed.size();
    }
    EXPECT_GE(confirmed, 300u - 10u);

    server = std::make_unique<ServerProgram>(*this, port);
    RemoteAppServer again(address, patient);
    EXPECT_EQ(Login(again, "DIGITA", "Zolta-Digita-2026"), 0);
    server->Stop(SIGTERM);
}

}  // namespace
