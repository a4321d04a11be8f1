#pragma once

#include <string>

#include "platform/server/DemoData.h"

// The engine a test program's servers run on: SQLite files, or, when CTest
// runs the program a second time with "--postgres-cluster=DIR", databases on
// the private PostgreSQL cluster that CTest starts for the run (its socket
// folder DIR, kept in VORLIX_TEST_PG_HOST).
namespace TestDatabases {

bool OnPostgres();

// A new, empty database on the test cluster: its connection string.
std::string NewPostgres();
// A new database on the test cluster holding the demo data, copied from a
// template that the first test of the run makes.
std::string NewPostgresDemo(const DemoDataSize& size = {});

}  // namespace TestDatabases
