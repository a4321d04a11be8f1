/*
 * Loads the report module from its form resource and fills the dataset behind its reports with
 * generated rows. The dataset must be created before the first append, and the rows are complete
 * when the constructor returns. Each value follows from the row's index alone, so all runs prepare
 * the same reports.
 */
#include "bench/report/BenchReports.h"

#include "platform/db/Field.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Form.h"

namespace {

constexpr int kRows = 10000;
constexpr int kRowsPerEmployee = 20;
constexpr int kEmployeesPerCompany = 100;

}  // namespace

BenchReports::BenchReports() {
    module.ReadResources({"DetailReportBench.dfm"});
    rows = FindComponentAs<TClientDataSet>(module, "Rows");
    detail = FindComponentAs<TReport>(module, "Detail");
    crossTab = FindComponentAs<TReport>(module, "CrossTab");
    rows->CreateDataSet();
    for (int i = 0; i < kRows; ++i) append(i);
}

void BenchReports::append(int i) {
    // Row 4567 gives employee 228, so code 1228 in company 1 + 228 / 100 = 3. Rows of one
    // employee, and employees of one company, come one after another, as grouping needs.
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
    // Day 28 exists in each month, so no month makes an invalid date.
    rows->FieldByName("FEC_PROC")->SetAsDateTime(EncodeDate(2024, 1 + i % 12, 28));
    rows->FieldByName("POR_DIST")->SetAsFloat(25 + i % 4 * 25);
    rows->FieldByName("VAL_TRAN")->SetAsFloat(1000.5 + i);
    rows->Post();
}

BenchReports& SharedBenchReports() {
    static BenchReports reports;
    return reports;
}
