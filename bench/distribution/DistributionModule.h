#pragma once

#include <filesystem>
#include <string>

#include "bench/support/DemoLogin.h"
#include "distribution/DtmNmZolta.h"
#include "framework/SessionState.h"
#include "platform/server/DemoData.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"

// A demo database with 300 employees and `rows` distribution rows; the
// file is named by the row count.
inline std::string DistributionDatabase(int rows) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("vorlix-bench-distribution-" + std::to_string(rows) + ".sqlite");
    CreateDemoDatabaseFile(path.string(), {300, rows});
    return path.string();
}

// The data module with every dataset on one logged-in connection.
struct DistributionModule {
    TComponent* root = new TComponent(nullptr);
    SDCOMConnection* connection = new SDCOMConnection(root);
    TDtmNmZolta* dtm = nullptr;

    explicit DistributionModule(const std::string& databaseFile) {
        LogInAsDemoAdmin(*connection, databaseFile);
        gStCodUsua = "ADMIN";
        dtm = new TDtmNmZolta(root);
        for (int i = 0; i < dtm->ComponentCount(); ++i)
            if (auto* dataSet = dynamic_cast<SClientDataSet*>(dtm->Components(i))) dataSet->SetRemoteServer(connection);
    }
    ~DistributionModule() { root->Free(); }
    DistributionModule(const DistributionModule&) = delete;
    DistributionModule& operator=(const DistributionModule&) = delete;

    // Counts the statements the look-up datasets send: each open sends one.
    void CountLookUpStatements(int& statements) {
        for (int i = 0; i < dtm->ComponentCount(); ++i) {
            auto* dataSet = dynamic_cast<SClientDataSet*>(dtm->Components(i));
            if (dataSet && dataSet != dtm->QryNmZolta) dataSet->SetBeforeOpen([&statements](TDataSet*) { ++statements; });
        }
    }
};
