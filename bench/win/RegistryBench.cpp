#include <benchmark/benchmark.h>

#include "bench/win/ScratchRootForBench.h"
#include "platform/win/FileText.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryFile.h"
#include "platform/win/RegistryHive.h"

namespace {

// A fixed count for the four benchmarks, in place of the number the library would choose by
// itself.
constexpr int operations = 10000;

// A key with a few dozen values, about what a workstation's user hive holds.
void fillRegistry() {
    BenchRoot();
    TRegistry registry;
    // Passing true creates the key when it is missing; the benchmarks can then open it with false.
    registry.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta", true);
    for (int i = 0; i < 30; ++i) registry.WriteInteger("Valor" + std::to_string(i), i);
    registry.WriteInteger("HANDLE", 12);
    registry.OpenKey("\\CoSymUndoAsq", true);
    registry.WriteString("CusVerV", "texto de traspaso");
}

void BM_RegistryFileLinesBaseline(benchmark::State& state) {
    fillRegistry();
    for (auto _ : state) benchmark::DoNotOptimize(CountLinesWithIfstream(RegistryFilePath()));
}
BENCHMARK(BM_RegistryFileLinesBaseline)->Iterations(operations);

void BM_RegistryReadInteger(benchmark::State& state) {
    fillRegistry();
    TRegistry registry;
    // Written in lower case on purpose of the look-up: the key was created in upper and mixed
    // case, so this path relies on case being ignored.
    registry.OpenKey("\\software\\vorlix\\vnmzolta", false);
    for (auto _ : state) benchmark::DoNotOptimize(registry.ReadInteger("handle"));
}
BENCHMARK(BM_RegistryReadInteger)->Iterations(operations);

void BM_RegistryFileReplaceBaseline(benchmark::State& state) {
    fillRegistry();
    std::string text = *ReadFileText(RegistryFilePath());
    std::filesystem::path copy = BenchRoot() / "copia.registry";
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceFileText(copy, text));
}
BENCHMARK(BM_RegistryFileReplaceBaseline)->Iterations(operations);

void BM_RegistryWriteInteger(benchmark::State& state) {
    fillRegistry();
    TRegistry registry;
    registry.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta", false);
    int value = 0;
    // A new number on each pass, so no write stores the value already there.
    for (auto _ : state) registry.WriteInteger("HANDLE", ++value);
}
BENCHMARK(BM_RegistryWriteInteger)->Iterations(operations);

// A registry file text with one key 10,000 levels deep holding a few
// values: every key line is long and a backslash every few characters.
std::string deepHiveText() {
    RegistryHive hive;
    std::string path = "SOFTWARE";
    for (int level = 0; level < 10000; ++level) path += "\\K" + std::to_string(level % 10);
    RegistryKey& key = hive.create(path);
    for (int i = 0; i < 30; ++i) key.setValue("Valor" + std::to_string(i), "texto\tcon\\escapes");
    return hive.Serialise();
}

// The same text copied line by line: the least a reader of it does.
void BM_RegistryHiveLinesBaseline(benchmark::State& state) {
    const std::string text = deepHiveText();
    for (auto _ : state) {
        std::string copy;
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            copy.append(text, start, end - start).push_back('\n');
        }
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_RegistryHiveLinesBaseline)->Iterations(2000);

void BM_RegistryHiveDeepKeyReadAndWrite(benchmark::State& state) {
    const std::string text = deepHiveText();
    for (auto _ : state) benchmark::DoNotOptimize(RegistryHive::Parse(text).Serialise());
}
BENCHMARK(BM_RegistryHiveDeepKeyReadAndWrite)->Iterations(2000);

}  // namespace
