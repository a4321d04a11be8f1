#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

class AppServer;

// The benchmarks' demo database, made once per run in the temporary folder
// with 10,000 distribution rows, and what the benchmarks ask of it.
constexpr int BenchZoltaRows = 10000;
extern const char* const BenchLookUp;
extern const char* const BenchZolta;

const std::string& BenchDatabaseFile();
// Set_Appserver with the benchmarks' file, then ProgramLogin as ADMIN.
void LogIn(AppServer& server);
// The company and the code of the first employee, for the look-ups.
std::pair<int, double> SomeEmployee(AppServer& server);

// The yardstick of every point look-up: the benchmarks' look-up (BenchLookUp)
// prepared once on SQLite's own API, on a connection of its own opened as the
// server opens its own (one thread at a time, no lock per call), binding the
// company and the employee and reading the whole row (all four columns, as
// the provider gives them) for each look-up.
void PointLookUpOnSqlitePreparedStatement(benchmark::State& state, AppServer& server);
