/*
 * Times reading and writing an ini file of 1,000 keys through TIniFile, next to plain file
 * operations that serve as baselines. Each benchmark first writes the same file afresh under the
 * scratch root, so the changes one of them makes do not reach the next. Reading is compared with a
 * bare line count, and writing one key with replacing the whole file.
 */
#include <benchmark/benchmark.h>

#include "bench/win/ScratchRootForBench.h"
#include "platform/win/FileText.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"

namespace {

constexpr int keys = 1000;
constexpr const char* iniPath = "c:\\Vorlix\\Version\\textos.ini";

std::string keyName(int index) { return "Clave" + std::to_string(index); }

// textos.ini with one section of `keys` entries and a small section after it.
std::filesystem::path writeIniFile() {
    // Sets up the scratch root before the Windows path is mapped to a real one.
    BenchRoot();
    std::string text = "[GRILLA]\r\n";
    // Entry 7, for example, becomes Clave7=$00FBFB7.
    for (int i = 0; i < keys; ++i) text += keyName(i) + "=$00FBFB" + std::to_string(i) + "\r\n";
    text += "[OTRA]\r\nx=1\r\n";
    std::filesystem::path file = MapWindowsPath(iniPath);
    ReplaceFileText(file, text);
    return file;
}

void BM_IniLinesBaseline(benchmark::State& state) {
    std::filesystem::path file = writeIniFile();
    for (auto _ : state) benchmark::DoNotOptimize(CountLinesWithIfstream(file));
}
BENCHMARK(BM_IniLinesBaseline);

void BM_IniReadSectionValues(benchmark::State& state) {
    writeIniFile();
    TIniFile ini(iniPath);
    TStringList lines;
    for (auto _ : state) {
        // The section is written as GRILLA in the file, so this look-up also depends on names
        // matching without regard to case.
        ini.ReadSectionValues("grilla", lines);
        benchmark::DoNotOptimize(lines.Count());
    }
}
BENCHMARK(BM_IniReadSectionValues);

void BM_IniReadStringLastKey(benchmark::State& state) {
    writeIniFile();
    TIniFile ini(iniPath);
    std::string last = keyName(keys - 1);
    for (auto _ : state) benchmark::DoNotOptimize(ini.ReadString("GRILLA", last, ""));
}
BENCHMARK(BM_IniReadStringLastKey);

void BM_IniFileReplaceBaseline(benchmark::State& state) {
    std::filesystem::path file = writeIniFile();
    std::string text = *ReadFileText(file);
    // The baseline writes to a neighbouring file and leaves textos.ini as it was.
    std::filesystem::path copy = file.parent_path() / "copia.ini";
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceFileText(copy, text));
}
BENCHMARK(BM_IniFileReplaceBaseline);

void BM_IniWriteStringLastKey(benchmark::State& state) {
    writeIniFile();
    TIniFile ini(iniPath);
    std::string last = keyName(keys - 1);
    int value = 0;
    // The value grows on each pass, so no write repeats the text already stored.
    for (auto _ : state) ini.WriteString("grilla", last, std::to_string(++value));
}
BENCHMARK(BM_IniWriteStringLastKey);

}  // namespace
