// Preparing a grouped detail report (two groups kept together, eight texts
// and a shaded box per row, sums per group, page header and footer) over
// 10,000 in-memory rows, against a plain loop over the same rows that
// formats the same texts and sums. The ratio of the two is the engine's
// cost over the formatting it cannot avoid.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/db/ClientDataSet.h"
#include "platform/db/Field.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"

namespace {

constexpr int kRows = 10000;
// With 10,000 rows this gives 500 employees, and with 100 of them per company, 5 companies.
constexpr int kRowsPerEmployee = 20;
constexpr int kEmployeesPerCompany = 100;

// The rows and the report are components found inside the data module, so the two pointers are
// valid only as long as it is.
struct Module {
    TDataModule module{nullptr};
    TClientDataSet* rows = nullptr;
    TReport* report = nullptr;

    // The components exist only after the resource is read, and rows can be appended only after
    // CreateDataSet has opened the empty dataset.
    Module() {
        module.ReadResources({"DetailReportBench.dfm"});
        rows = FindComponentAs<TClientDataSet>(module, "Rows");
        report = FindComponentAs<TReport>(module, "Detail");
        rows->CreateDataSet();
        for (int i = 0; i < kRows; ++i) append(i);
    }

    void append(int i) {
        // Integer division keeps equal groups next to each other, which the report's groups and
        // PlainLoop both need, as a group ends where its value changes. Row 1999 is employee 99 of
        // company 1, with code 1099; row 2000 is employee 100, the first of company 2, with code
        // 1100.
        const int employee = i / kRowsPerEmployee;
        rows->Append();
        rows->FieldByName("COD_EMPO")->SetAsInteger(1 + employee / kEmployeesPerCompany);
        rows->FieldByName("COD_EMPL")->SetAsFloat(1000 + employee);
        rows->FieldByName("COD_EMPD")->SetAsInteger(1 + i % 3);
        rows->FieldByName("NOM_EMPD")->SetAsString("Empresa destino " + IntToStr(i % 3));
        rows->FieldByName("COD_CCOS")->SetAsInteger(10 + i % 7);
        rows->FieldByName("NOM_CCOS")->SetAsString("Centro de costos " + IntToStr(i % 7));
        rows->FieldByName("COD_CUEN")->SetAsString("5105" + IntToStr(i % 11));
        rows->FieldByName("NOM_CUEN")->SetAsString("Cuenta de gastos " + IntToStr(i % 11));
        rows->FieldByName("COD_CONC")->SetAsInteger(100 + i % 13);
        rows->FieldByName("NOM_CONC")->SetAsString("Concepto de nómina " + IntToStr(i % 13));
        // The month runs from 1 to 12, and day 28 exists in each of them, so every date is valid.
        rows->FieldByName("FEC_PROC")->SetAsDateTime(EncodeDate(2024, 1 + i % 12, 28));
        // Cycles through 25, 50, 75 and 100.
        rows->FieldByName("POR_DIST")->SetAsFloat(25 + i % 4 * 25);
        rows->FieldByName("VAL_TRAN")->SetAsFloat(1000.5 + i);
        rows->Post();
    }
};

// Built on the first call and shared by both benchmarks, so they work on the same rows. Both call
// it before their loop, which leaves the filling out of the time.
Module& Shared() {
    static Module module;
    return module;
}

void PrepareDetailReport(benchmark::State& state) {
    Module& module = Shared();
    for (auto _ : state) {
        module.report->PrepareReport();
        benchmark::DoNotOptimize(module.report->Prepared().pages.size());
    }
    // Read after the loop, so it is the page count of the last preparation.
    state.counters["pages"] = static_cast<double>(module.report->Prepared().pages.size());
}
BENCHMARK(PrepareDetailReport)->Unit(benchmark::kMillisecond);

// Takes the display text, so that the field's own formatting is part of the loop's cost, and drops
// trailing spaces.
std::string text(const TDataSet& rows, const char* field) { return TrimRight(rows.FieldByName(field)->DisplayText()); }

void PlainLoop(benchmark::State& state) {
    Module& module = Shared();
    TClientDataSet& rows = *module.rows;
    for (auto _ : state) {
        // The lengths of all texts are added up so that the compiler cannot drop the formatting as
        // unused.
        std::size_t length = 0;
        std::string company, employee;
        double companySum = 0, employeeSum = 0;
        // Both closures capture by reference and so format the sum as it stands when the group
        // closes.
        auto closeEmployee = [&] { length += Format("%2.2m", {Variant(employeeSum)}).size(); };
        auto closeCompany = [&] { length += Format("%2.2m", {Variant(companySum)}).size(); };
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string rowCompany = text(rows, "COD_EMPO"), rowEmployee = text(rows, "COD_EMPL");
            // A new company also starts a new employee group, even if the employee code happened
            // to stay the same.
            const bool newCompany = rowCompany != company, newEmployee = newCompany || rowEmployee != employee;
            // Groups close before the next lines set their sums to 0, the inner one first. The
            // empty text means that no group is open yet, so the first row closes nothing.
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
        // The last employee and company have no following row to close them, so it is done here.
        closeEmployee();
        closeCompany();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
