// Preparing a grouped detail report (two groups kept together, eight texts
// and a shaded box per row, sums per group, page header and footer) over
// 10,000 in-memory rows, against a plain loop over the same rows that
// formats the same texts and sums. The ratio of the two is the engine's
// cost over the formatting it cannot avoid; the rows, their names and the
// datasets' reading are the same on both sides. The screen's print button,
// over the server's rows with their names, is measured in
// bench/distribution/PrintButtonBench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/report/BenchReports.h"
#include "platform/db/Field.h"
#include "platform/rtl/SysUtils.h"

namespace {

void PrepareDetailReport(benchmark::State& state) {
    BenchReports& module = SharedBenchReports();
    for (auto _ : state) {
        module.detail->PrepareReport();
        benchmark::DoNotOptimize(module.detail->Prepared().pages.size());
    }
    state.counters["pages"] = static_cast<double>(module.detail->Prepared().pages.size());
}
BENCHMARK(PrepareDetailReport)->Unit(benchmark::kMillisecond);

// Takes the display text, so that the field's own formatting is part of the loop's cost, and drops
// trailing spaces.
std::string text(const TDataSet& rows, const char* field) { return TrimRight(rows.FieldByName(field)->DisplayText()); }

void PlainLoop(benchmark::State& state) {
    BenchReports& module = SharedBenchReports();
    TClientDataSet& rows = *module.rows;
    for (auto _ : state) {
        std::size_t length = 0;
        std::string company, employee;
        double companySum = 0, employeeSum = 0;
        auto closeEmployee = [&] { length += Format("%2.2m", {Variant(employeeSum)}).size(); };
        auto closeCompany = [&] { length += Format("%2.2m", {Variant(companySum)}).size(); };
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string rowCompany = text(rows, "COD_EMPO"), rowEmployee = text(rows, "COD_EMPL");
            const bool newCompany = rowCompany != company, newEmployee = newCompany || rowEmployee != employee;
            if (newEmployee && !employee.empty()) closeEmployee();
            if (newCompany && !company.empty()) closeCompany();
            if (newCompany) company = rowCompany, companySum = 0, length += company.size();
            if (newEmployee) employee = rowEmployee, employeeSum = 0, length += employee.size();
            for (auto [code, name] : {std::pair{"COD_EMPD", "NOM_EMPD"}, std::pair{"COD_CCOS", "NOM_CCOS"},
                                      std::pair{"COD_CUEN", "NOM_CUEN"}, std::pair{"COD_CONC", "NOM_CONC"}})
                length += (text(rows, code) + " - " + text(rows, name)).size();
            for (const char* field : {"FEC_PROC", "POR_DIST", "VAL_TRAN"}) length += text(rows, field).size();
            const double value = rows.FieldByName("VAL_TRAN")->AsFloat();
            employeeSum += value;
            companySum += value;
        }
        closeEmployee();
        closeCompany();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
