#pragma once

#include "platform/db/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/vcl/DataModule.h"

// The reports of DetailReportBench.dfm over 10,000 in-memory rows: 20 rows
// an employee, 100 employees a company; made once per benchmark program.
struct BenchReports {
    TDataModule module{nullptr};
    TClientDataSet* rows = nullptr;
    TReport* detail = nullptr;
    TReport* crossTab = nullptr;

    BenchReports();

private:
    void append(int i);
};

BenchReports& SharedBenchReports();
