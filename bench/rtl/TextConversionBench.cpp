/*
 * Measures single conversions between numbers, dates and text, each on one fixed input, with the
 * runtime's function next to a C library call. The inputs match within each pair, so their times
 * can be divided by one another. Each benchmark stands alone and hands its result to
 * DoNotOptimize, without which the compiler could remove the call.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

// The runtime's number and date texts beside the C library doing the nearest
// job, so that a run gives their ratio on the same machine.

namespace {

constexpr double kAmount = 1234567.891;

void FormatFloatThousands(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatFloat("#,##0.00", kAmount));
}
BENCHMARK(FormatFloatThousands);

// One body for both formats registered below. "%.2f" gives 1234567.89 without thousands
// separators, so it does a little less than FormatFloat.
void Snprintf(benchmark::State& state, const char* format) {
    char buffer[32];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, format, kAmount);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK_CAPTURE(Snprintf, Fixed, "%.2f");
BENCHMARK_CAPTURE(Snprintf, General, "%.15g");

void FloatToStrGeneral(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FloatToStr(kAmount));
}
BENCHMARK(FloatToStrGeneral);

void StrToFloatText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StrToFloat("1234567.891"));
}
BENCHMARK(StrToFloatText);

void StrtodText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(std::strtod("1234567.891", nullptr));
}
BENCHMARK(StrtodText);

void StrToDateText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StrToDate("05/01/2024"));
}
BENCHMARK(StrToDateText);

void SscanfDate(benchmark::State& state) {
    int day, month, year;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::sscanf("05/01/2024", "%d/%d/%d", &day, &month, &year));
        // sscanf yields only three numbers, so EncodeDate is added to arrive at a date as
        // StrToDate does.
        benchmark::DoNotOptimize(EncodeDate(year, month, day));
    }
}
BENCHMARK(SscanfDate);

void VariantTextToDouble(benchmark::State& state) {
    // Built outside the loop, so only the conversion from text is timed.
    const Variant text("1234567.891");
    for (auto _ : state) benchmark::DoNotOptimize(text.AsDouble());
}
BENCHMARK(VariantTextToDouble);

}  // namespace
