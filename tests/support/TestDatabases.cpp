#include "tests/support/TestDatabases.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/server/DemoData.h"
#include "platform/server/PostgresEngine.h"
#include "platform/server/Schema.h"

namespace {

// The template of the demo data of that size.
std::string demoTemplate(const DemoDataSize& size) {
    return "vorlix_demo_" + std::to_string(size.employees) + "_" + std::to_string(size.distributionRows);
}

std::string connectionTo(const std::string& database) {
    const char* host = std::getenv("VORLIX_TEST_PG_HOST");
    if (!host) throw std::runtime_error("VORLIX_TEST_PG_HOST names no test cluster");
    return "postgresql://vorlix@/" + database + "?host=" + host;
}

// A connection to the cluster's maintenance database, for creating others.
class Maintenance {
public:
    Maintenance() : connection_(PQconnectdb(connectionTo("postgres").c_str())) {
        if (PQstatus(connection_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(connection_));
    }
    ~Maintenance() { PQfinish(connection_); }

    void Run(const std::string& sql) {
        PGresult* result = PQexec(connection_, sql.c_str());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        const std::string error = PQresultErrorMessage(result);
        PQclear(result);
        if (!ok) throw std::runtime_error(sql + ": " + error);
    }
    bool Exists(const std::string& database) {
        const char* values[] = {database.c_str()};
        PGresult* result = PQexecParams(connection_, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr,
                                        values, nullptr, nullptr, 0);
        const bool found = PQntuples(result) == 1;
        PQclear(result);
        return found;
    }

private:
    PGconn* connection_;
};

std::string uniqueName() {
    static int count = 0;
    return "t" + std::to_string(getpid()) + "_" + std::to_string(++count);
}

// Made once for the cluster: test programs run side by side, so the first
// makes it under a lock of the cluster and the others wait for it.
void ensureDemoTemplate(Maintenance& maintenance, const DemoDataSize& size) {
    const std::string name = demoTemplate(size);
    maintenance.Run("SELECT pg_advisory_lock(20240305)");
    try {
        if (!maintenance.Exists(name)) {
            const std::string building = name + "_building";
            maintenance.Run("DROP DATABASE IF EXISTS " + building);
            maintenance.Run("CREATE DATABASE " + building);
            InstallDemoDatabase(*OpenPostgresEngine(connectionTo(building), Schema::PrivateTables()), size);
            maintenance.Run("ALTER DATABASE " + building + " RENAME TO " + name);
        }
    } catch (...) {
        maintenance.Run("SELECT pg_advisory_unlock(20240305)");
        throw;
    }
    maintenance.Run("SELECT pg_advisory_unlock(20240305)");
}

}  // namespace

namespace TestDatabases {

bool OnPostgres() {
    return std::getenv("VORLIX_TEST_PG_HOST") != nullptr;
}

std::string NewPostgres() {
    Maintenance maintenance;
    const std::string name = uniqueName();
    maintenance.Run("CREATE DATABASE " + name);
    return connectionTo(name);
}

std::string NewPostgresDemo(const DemoDataSize& size) {
    Maintenance maintenance;
    ensureDemoTemplate(maintenance, size);
    const std::string name = uniqueName();
    maintenance.Run("CREATE DATABASE " + name + " TEMPLATE " + demoTemplate(size));
    return connectionTo(name);
}

}  // namespace TestDatabases
