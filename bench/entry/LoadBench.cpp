// The module's load and unload as the host does them, against the database
// work alone that the start-up needs: open the database, check the login,
// run the screen's first (empty) query.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/server/CredentialHash.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

using LoadW = std::uint32_t (*)(std::uint32_t, const char16_t*, const char16_t*, const char16_t*,
                                const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                const char16_t*);
using UnloadFn = void (*)();

// Has to run before the first load, since it sets VORLIX_ROOT for the module; both benchmarks call
// it first. The process id in the folder name keeps runs apart, so a new run does not start on
// another's database.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("vorlix-bench-load-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("VORLIX_ROOT", folder.c_str(), 1);
        return folder;
    }();
    return root;
}

// One load and unload of the module; the first one also creates the demo database.
void LoadAndUnload() {
    // RTLD_NOW resolves the symbols during the load, so that work is counted here and not spread
    // over later calls.
    void* module = dlopen(MODULE_PATH, RTLD_NOW);
    if (!module) throw std::runtime_error(dlerror());
    auto load = reinterpret_cast<LoadW>(dlsym(module, "VOpLoadDllW"));
    auto unload = reinterpret_cast<UnloadFn>(dlsym(module, "VOpUnLoadDll"));
    // Lives on the stack, so SetInteraction(nullptr) must take the pointer back before this
    // function ends.
    HeadlessInteraction interaction;
    SetInteraction(&interaction);
    const std::uint32_t screen = load(1, u"SQLITE", u"", u"", u"ADMIN", u"Zolta-Admin-2026", u"1CSSSSSSSSS", u"", u"a;b");
    // Must come before dlclose, after which both function pointers may point to code that is gone.
    unload();
    SetInteraction(nullptr);
    dlclose(module);
    // Checked last, so that a load without a screen is still unloaded and closed before the
    // exception leaves.
    if (screen == 0) throw std::runtime_error("the load returned no screen");
}

void BM_ModuleLoadAndUnload(benchmark::State& state) {
    Root();
    // The untimed first load pays for creating the demo database; the loop then measures loads
    // that find it in place.
    LoadAndUnload();
    for (auto _ : state) LoadAndUnload();
}
BENCHMARK(BM_ModuleLoadAndUnload)->Unit(benchmark::kMillisecond);

// The heap the process holds after each cycle of load, unload and close,
// against the heap after the first cycle: flat when nothing stays behind.
void BM_HeapKeptPerCycle(benchmark::State& state) {
    Root();
    LoadAndUnload();
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    for (auto _ : state) LoadAndUnload();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["bytes_kept_per_cycle"] =
        (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeapKeptPerCycle)->Iterations(1000)->Unit(benchmark::kMillisecond);

// Runs one statement to its end and discards the rows. Text that SQLite cannot compile throws with
// SQLite's message.
void Exec(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(statement) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_count(statement));
    sqlite3_finalize(statement);
}

void BM_DatabaseWorkOfTheStartUp(benchmark::State& state) {
    Root();
    LoadAndUnload();  // makes the demo database
    const std::string file = (Root() / "data" / "vorlix-demo.sqlite").string();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file);
        sqlite3_stmt* user = nullptr;
        sqlite3_prepare_v2(db, "SELECT CLA_USUA, PER_USUA FROM GN_USUAR WHERE COD_USUA = 'ADMIN'", -1, &user, nullptr);
        if (sqlite3_step(user) != SQLITE_ROW) throw std::runtime_error("no demo user");
        // Copied into a string because the text belongs to the statement and is gone after the
        // finalize.
        const std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(user, 0));
        sqlite3_finalize(user);
        benchmark::DoNotOptimize(CredentialHash::Verify("Zolta-Admin-2026", stored));
        // The condition 1=0 holds for no row, so this costs the compiling of the statement and a
        // single step.
        Exec(db,
             "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, "
             "H.COD_CCOS, H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H WHERE 1=0");
        sqlite3_close(db);
    }
}
BENCHMARK(BM_DatabaseWorkOfTheStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
