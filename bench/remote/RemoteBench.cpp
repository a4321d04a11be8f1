// The cost of the network: the same point look-up and the same opening of
// 10,000 rows through the local object and over "DCOM" on the loopback
// network with TLS, side by side; and the requests per second one server
// answers for 50 clients at once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "../server/BenchDatabase.h"
#include "platform/remote/AppServerHost.h"
#include "platform/remote/RemoteAppServer.h"
#include "platform/server/LocalServer.h"

namespace {

// The static's initialiser runs the script on the first call only; later calls just return the
// folder. A script that fails aborts the program, because the server's settings name files that
// the script makes.
std::filesystem::path certificates() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "vorlix-bench-certificates";
        const std::string command = std::string(VORLIX_SOURCE_DIR) + "/scripts/make-appserver-cert " + path.string() + " >/dev/null";
        if (std::system(command.c_str()) != 0) std::abort();
        setenv("VORLIX_APPSERVER_CA", (path / "ca.pem").c_str(), 1);
        return path;
    }();
    return folder;
}

AppServerHost& host() {
    static AppServerHost* instance = [] {
        ServerSettings settings;
        settings.address = "127.0.0.1";
        // Port 0 lets the system pick a free port, so clients must ask Port() for the one in use.
        settings.port = 0;
        settings.database = BenchDatabaseFile();
        settings.certificate = (certificates() / "server.pem").string();
        settings.key = (certificates() / "server.key").string();
        // Fifty clients send from this one process; a limit they could reach would be measured in
        // place of the server's own speed.
        settings.limits.requestsPerSecond = 1000000;
        return new AppServerHost(settings);
    }();
    return *instance;
}

// Unlike LogIn, this sends no Set_Appserver first: the host has its database from its settings.
void logInOverDcom(AppServer& server) {
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "DCOM"});
    Variant answer, error;
    server.Call("ProgramLogin", {&request, &answer, &error});
}

std::unique_ptr<AppServer> remoteClient() {
    // The address must be built first: host() makes the certificates and sets VORLIX_APPSERVER_CA,
    // and only then does FromEnvironment read the environment.
    const std::string address = "127.0.0.1:" + std::to_string(host().Port());
    auto client = std::make_unique<RemoteAppServer>(address, RemoteSettings::FromEnvironment());
    logInOverDcom(*client);
    return client;
}

AppServer& local() {
    static AppServer* instance = [] {
        auto* created = new LocalServer;
        LogIn(*created);
        return created;
    }();
    return *instance;
}

AppServer& remote() {
    // release() leaves the client to the static pointer, so one logged-in session serves the
    // benchmarks that call remote() until the program ends.
    static AppServer* instance = remoteClient().release();
    return *instance;
}

void pointLookUp(benchmark::State& state, AppServer& server) {
    // The employee and the parameters are found before the loop, so the timing holds only the
    // fetch and the reading of one value.
    const auto [company, employee] = SomeEmployee(server);
    const std::vector<ProviderParam> params = {
        {"PSM_COD_EMPR", TFieldType::ftSmallint, Variant(static_cast<std::int16_t>(company))},
        {"PFL_COD_EMPL", TFieldType::ftFloat, employee}};
    for (auto _ : state) {
        const RowSet rows = server.Fetch("DtsPBiEmple", BenchLookUp, params);
        // Column 1 is NOM_EMPL. at(0) throws when the look-up finds nothing, so an empty answer
        // can't pass for a fast one.
        benchmark::DoNotOptimize(rows.rows.at(0)[1].AsString());
    }
}

void openRows(benchmark::State& state, AppServer& server) {
    for (auto _ : state) {
        const RowSet rows = server.Fetch("DtsPNmZolta", BenchZolta, {});
        // A short or failed answer would look like a gain in speed, so the count is checked on
        // each pass.
        if (rows.rows.size() != BenchZoltaRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * BenchZoltaRows);
}

void PointLookUpLocal(benchmark::State& state) { pointLookUp(state, local()); }
void PointLookUpOverDcom(benchmark::State& state) { pointLookUp(state, remote()); }
void OpenTenThousandRowsLocal(benchmark::State& state) { openRows(state, local()); }
void OpenTenThousandRowsOverDcom(benchmark::State& state) { openRows(state, remote()); }
// A call that does no database work: what one round trip costs by itself.
void ServerTimeOverDcom(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(remote().Call("BuscarFechaServidor", {}));
}

BENCHMARK(PointLookUpLocal)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointLookUpOverDcom)->Unit(benchmark::kMicrosecond);
BENCHMARK(ServerTimeOverDcom)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenTenThousandRowsLocal)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTenThousandRowsOverDcom)->Unit(benchmark::kMillisecond);

// Each of the 50 threads is a client with a session of its own, asking for
// the server's time and a look-up in turn.
void RequestsOfFiftyClients(benchmark::State& state) {
    // Runs once in each thread, before its timed loop: connecting and logging in are not part of
    // the measured requests.
    const std::unique_ptr<AppServer> client = remoteClient();
    const auto [company, employee] = SomeEmployee(*client);
    const std::vector<ProviderParam> params = {
        {"PSM_COD_EMPR", TFieldType::ftSmallint, Variant(static_cast<std::int16_t>(company))},
        {"PFL_COD_EMPL", TFieldType::ftFloat, employee}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(client->Call("BuscarFechaServidor", {}));
        benchmark::DoNotOptimize(client->Fetch("DtsPBiEmple", BenchLookUp, params));
    }
    // Each pass sends two requests, a Call and a Fetch, so 500 passes count as 1,000 items.
    state.SetItemsProcessed(state.iterations() * 2);
}
// Wall-clock time is the base of the rate, since a client spends much of a request waiting, which
// its CPU time would not show.
BENCHMARK(RequestsOfFiftyClients)->Threads(50)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
