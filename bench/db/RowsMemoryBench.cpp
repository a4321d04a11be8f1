// Peak memory of 100,000 distribution rows opened as the screen opens them
// (the data module's dataset, through the suite's client dataset and the
// local server) per raw byte of the rows: numbers and dates at their width,
// texts at their length as the database holds them. Beside it the
// yardstick: the same rows read straight from SQLite into one buffer of
// exactly their raw bytes.
//
// Each measure runs in a child process of its own and counts how far the
// opening raised that process's peak resident memory above what it held
// after its set-up (log-in, data module), with the memory the set-up freed
// given back to the system first: every transient copy counts.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench/distribution/DistributionModule.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 13;
constexpr const char* kRowsStatement =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H";

const std::string& DatabaseFile() {
    static const std::string file = DistributionDatabase(kRows);
    return file;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Walks the rows straight from SQLite, giving each value's raw bytes.
void ForEachRawValue(const std::function<void(const void* bytes, std::size_t size)>& take) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(DatabaseFile().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, &sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database.get(), kRowsStatement, -1, &prepared, nullptr);
    const Statement rows(prepared, &sqlite3_finalize);
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(rows.get()); ++column) {
            const std::string declared = sqlite3_column_decltype(rows.get(), column);
            if (declared.starts_with("CHAR")) {
                const auto* text = sqlite3_column_text(rows.get(), column);
                take(text, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), column)));
            } else if (declared == "SMALLINT") {
                const auto value = static_cast<std::int16_t>(sqlite3_column_int(rows.get(), column));
                take(&value, sizeof value);
            } else {
                const double value = sqlite3_column_double(rows.get(), column);
                take(&value, sizeof value);
            }
        }
    }
}

std::size_t RawBytes() {
    std::size_t bytes = 0;
    ForEachRawValue([&bytes](const void*, std::size_t size) { bytes += size; });
    return bytes;
}

long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
    return 0;
}

// Gives back what was freed and makes the resident memory of now the peak
// from which the growth counts.
long ResidentKilobytesAtStart() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKilobytes("VmRSS");
}

struct Measure {
    double peakGrowthBytes = 0;
    double rows = 0;
};

// Runs `measure` in a child process; false when the child failed.
bool InChildProcess(const std::function<Measure()>& measure, Measure& measured) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        try {
            const Measure result = measure();
            _exit(write(channel[1], &result, sizeof result) == sizeof result ? 0 : 1);
        } catch (...) {
            _exit(1);
        }
    }
    close(channel[1]);
    const bool readWhole = read(channel[0], &measured, sizeof measured) == sizeof measured;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return readWhole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Report(benchmark::State& state, const std::function<Measure()>& measure) {
    const double raw = static_cast<double>(RawBytes());
    Measure measured;
    for (auto _ : state)
        if (!InChildProcess(measure, measured)) state.SkipWithError("the measuring process failed");
    state.counters["rows"] = measured.rows;
    state.counters["raw_bytes_per_row"] = raw / kRows;
    state.counters["peak_bytes_per_row"] = measured.peakGrowthBytes / kRows;
    state.counters["peak_per_raw_byte"] = measured.peakGrowthBytes / raw;
}

void PeakMemoryOfTheRowsOpenedThroughTheDataModule(benchmark::State& state) {
    Report(state, [] {
        DistributionModule module(DatabaseFile());
        SClientDataSet& rows = *module.dtm->QryNmZolta;
        const long start = ResidentKilobytesAtStart();
        rows.Open();
        return Measure{(StatusKilobytes("VmHWM") - start) * 1024.0, static_cast<double>(rows.RecordCount())};
    });
}
BENCHMARK(PeakMemoryOfTheRowsOpenedThroughTheDataModule)->Iterations(1)->Unit(benchmark::kMillisecond);

void PeakMemoryOfTheRawBytesReadStraightFromSqlite(benchmark::State& state) {
    const std::size_t raw = RawBytes();
    Report(state, [raw] {
        const long start = ResidentKilobytesAtStart();
        std::string held;
        held.reserve(raw);
        double values = 0;
        ForEachRawValue([&](const void* bytes, std::size_t size) {
            held.append(static_cast<const char*>(bytes), size);
            ++values;
        });
        benchmark::DoNotOptimize(held.data());
        return Measure{(StatusKilobytes("VmHWM") - start) * 1024.0, values / kColumns};
    });
}
BENCHMARK(PeakMemoryOfTheRawBytesReadStraightFromSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
