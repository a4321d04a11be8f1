// The same three measures as ServerBench.cpp, through the suite's client
// dataset and connection, as the module reaches the server. The point
// look-up's yardstick is PointLookUpOnSqliteApi (ServerBench.cpp): the same
// look-up on an SQLite prepared statement, reading the whole row.
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "platform/db/Field.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"

namespace {

// A logged-in connection and a dataset bound to it, made new for each benchmark function. root is
// declared first because the other two are given it as their owner when they are made.
struct ClientSide {
    TComponent root{nullptr};
    SDCOMConnection* connection = new SDCOMConnection(&root);
    SClientDataSet* dataSet = new SClientDataSet(&root);

    explicit ClientSide(const char* provider, const std::string& statement) {
        // The login comes before the dataset is tied to the connection, so the first Open already
        // finds a session.
        LogIn(connection->AppServer());
        dataSet->SetProviderName(provider);
        dataSet->SetRemoteServer(connection);
        dataSet->SetCommandText(statement);
    }
};

void PointLookUpThroughClientDataSet(benchmark::State& state) {
    ClientSide client("DtsPBiEmple", BenchLookUp);
    const auto [company, employee] = SomeEmployee(client.connection->AppServer());
    for (auto _ : state) {
        // Open does nothing on a dataset that is already open; without Close, only the first pass
        // would reach the server.
        client.dataSet->Close();
        client.dataSet->Params().ParamByName("PSM_COD_EMPR").SetAsSmallInt(static_cast<std::int16_t>(company));
        client.dataSet->Params().ParamByName("PFL_COD_EMPL").SetAsFloat(employee);
        client.dataSet->Open();
        benchmark::DoNotOptimize(client.dataSet->FieldByName("NOM_EMPL")->AsString());
    }
}
BENCHMARK(PointLookUpThroughClientDataSet);

void OpenTenThousandZoltaRowsInClientDataSet(benchmark::State& state) {
    ClientSide client("DtsPNmZolta", BenchZolta);
    for (auto _ : state) {
        // Closing drops the rows of the previous pass, so the count below is of freshly fetched
        // ones.
        client.dataSet->Close();
        client.dataSet->Open();
        if (client.dataSet->RecordCount() != BenchZoltaRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * BenchZoltaRows);
}
BENCHMARK(OpenTenThousandZoltaRowsInClientDataSet)->Unit(benchmark::kMillisecond);

void PostThousandEditedRowsThroughClientDataSet(benchmark::State& state) {
    ClientSide client("DtsPNmZolta", std::string(BenchZolta) + "LIMIT 1000");
    // Opened once, outside the timing: the passes go over the same 1,000 rows again.
    client.dataSet->Open();
    for (auto _ : state) {
        client.dataSet->First();
        while (!client.dataSet->Eof()) {
            client.dataSet->Edit();
            TField* value = client.dataSet->FieldByName("VAL_TRAN");
            // Adding 1 makes each post a real change. The sums pile up over the passes: a row that
            // starts at 100 holds 103 after three.
            value->SetAsFloat(value->AsFloat() + 1);
            client.dataSet->Post();
            client.dataSet->Next();
        }
    }
    // A pass posts the 1,000 rows of the LIMIT, so the rate is in posted rows.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PostThousandEditedRowsThroughClientDataSet)->Unit(benchmark::kMillisecond);

}  // namespace
