#pragma once

#include <string>

class EngineDatabase;

// How much demo data to make. The defaults give a believable small payroll;
// benchmarks ask for more distribution rows.
struct DemoDataSize {
    int employees = 300;
    int distributionRows = 3000;
};

// Fills a database that has just been given its schema with demo data:
// companies with small pictures, employees with active and inactive
// contracts, cost centres, concepts, accounts, distribution rows, program
// paths, saved report definitions and the demo users of DEMO_USERS.md.
// The same seed always gives the same rows (only the credential salts differ).
// Runs inside the caller's transaction, if any.
void FillDemoData(EngineDatabase& db, const DemoDataSize& size = {}, unsigned seed = 20240305);

// The schema and the demo data in one transaction, so that a database is
// either complete or untouched.
void InstallDemoDatabase(EngineDatabase& db, const DemoDataSize& size = {});
// A new demo database file at `path`, replacing any file there.
void CreateDemoDatabaseFile(const std::string& path, const DemoDataSize& size = {});
