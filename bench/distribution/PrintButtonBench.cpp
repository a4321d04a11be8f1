// The detail report of 10,000 rows through the screen's print button: the
// grid's statement split, the grid opened again in the detail order, the
// report prepared over the server's rows with their names (one question per
// distinct name) and printed, and the grid put back on its statement. The
// report-type dialog is then closed without OK, so the button prints once.
// Against it, one ordered JOIN of the same tables straight on SQLite and a
// plain loop writing the same groups, rows and sums as texts.
//
// Nothing is drawn on either side: the benchmark runs where there is no
// printer, so the print says so and prints nothing (drawing the pages has a
// yardstick of its own, bench/report/ReportOutputBench.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/distribution/DistributionModule.h"
#include "bench/distribution/NamesJoin.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPrinter.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Screen.h"
#include "tests/support/AdminSession.h"

namespace {

constexpr int kRows = 10000;

const std::string& DatabaseFile() {
    static const std::string file = DistributionDatabase(kRows);
    return file;
}

// The module's forms as the load makes them, the grid on every row.
class PrintingScreen {
public:
    PrintingScreen() {
        SetInteraction(&Headless());
        Headless().Reset();
        SetAdminSession(DatabaseFile());
        DtmNmZolta = new TDtmNmZolta(Application());
        FrmTipRepo = new TFrmTipRepo(Application());
        FrmNmZolta = new TFrmNmZolta(Application());
        SClientDataSet& grid = *DtmNmZolta->QryNmZolta;
        grid.Close();
        grid.SetCommandText(GridStatement());
        grid.Open();
        Headless().TakeShown();
    }
    ~PrintingScreen() {
        FreeAndNil(FrmNmZolta);
        Application()->SetOnException(nullptr);
        Application()->SetOnHint(nullptr);
        Screen()->SetOnActiveControlChange(nullptr);
        FreeAndNil(FrmTipRepo);
        FreeAndNil(DtmNmZolta);
        SetInteraction(nullptr);
    }
    PrintingScreen(const PrintingScreen&) = delete;
    PrintingScreen& operator=(const PrintingScreen&) = delete;

    // One click of the print button; the pages it prepared.
    std::size_t Print() {
        Headless().AnswerButton(mrOk);  // "No hay ninguna impresora instalada..."
        Headless().AnswerCancel();      // the report-type dialog
        FrmNmZolta->spbReporte->Click();
        Headless().TakeShown();
        return DtmNmZolta->frxRptNmZolta->Prepared().pages.size();
    }

private:
    static std::string GridStatement() {
        return "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
               "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H";
    }
};

void DetailReportThroughThePrintButton(benchmark::State& state) {
    if (!SystemPrinters().empty()) {
        state.SkipWithError("this system has printers: the button would print the report on one");
        return;
    }
    PrintingScreen screen;
    std::size_t pages = 0;
    for (auto _ : state) pages = screen.Print();
    state.counters["pages"] = static_cast<double>(pages);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(DetailReportThroughThePrintButton)->Unit(benchmark::kMillisecond);

// The report's texts of a row and of its groups, and the sums of the group
// footers, written one after the other.
class PlainDetail {
public:
    explicit PlainDetail(const NamesJoin& join) : join_(join) {}

    void Row() {
        const int company = integer(3);
        const double employee = number(4);
        const bool newCompany = first_ || company != company_;
        const bool newEmployee = newCompany || employee != employee_;
        if (newEmployee && !first_) closeEmployee();
        if (newCompany && !first_) closeCompany();
        if (newCompany) openCompany(company);
        if (newEmployee) openEmployee(employee);
        first_ = false;
        codeAndName(IntToStr(integer(6)), 3);
        codeAndName(IntToStr(integer(7)), 4);
        codeAndName(text(9), 6);
        codeAndName(IntToStr(integer(10)), 5);
        write(DateToStr(number(8)));
        write(FloatToStr(number(11)));
        const double value = number(12);
        write(money(value));
        employeeSum_ += value;
        companySum_ += value;
    }

    std::size_t End() {
        closeEmployee();
        closeCompany();
        return written_.size();
    }

private:
    int integer(int column) const { return sqlite3_column_int(join_.Statement(), column); }
    double number(int column) const { return sqlite3_column_double(join_.Statement(), column); }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(join_.Statement(), column);
        return TrimRight(value ? reinterpret_cast<const char*>(value) : "");
    }
    static std::string money(double value) { return Format("%2.2m", {Variant(value)}); }
    void write(const std::string& text) { written_ += text; }
    void codeAndName(const std::string& code, int name) { write(code + " - " + TrimRight(join_.Name(name))); }

    void openCompany(int company) {
        company_ = company;
        companySum_ = 0;
        codeAndName(IntToStr(company), 0);
    }
    void openEmployee(double employee) {
        employee_ = employee;
        employeeSum_ = 0;
        write(FloatToStr(employee));
        write(TrimRight(join_.Name(1)) + " " + TrimRight(join_.Name(2)));
        write(text(5));
    }
    void closeEmployee() { write(money(employeeSum_)); }
    void closeCompany() { write(money(companySum_)); }

    const NamesJoin& join_;
    std::string written_;
    bool first_ = true;
    int company_ = 0;
    double employee_ = 0;
    double companySum_ = 0, employeeSum_ = 0;
};

void OrderedJoinAndPlainLoop(benchmark::State& state) {
    const NamesJoin join(DatabaseFile(),
                         "H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.FEC_PROC, H.COD_EMPD, H.COD_CCOS, H.COD_CUEN, H.COD_CONC");
    for (auto _ : state) {
        PlainDetail detail(join);
        while (join.Step()) detail.Row();
        join.Reset();
        benchmark::DoNotOptimize(detail.End());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OrderedJoinAndPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
