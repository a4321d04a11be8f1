// The lookup list over the contracts of one company with 50,000 and with
// 500,000 of them: opening the employee list through the dialog, the suite's
// client dataset and the local server, and one key typed into the
// incremental search on the name column; against SQLite answering the same
// statement straight in this process, and the same name column scanned as
// plain texts in memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/DemoLogin.h"
#include "lookup/Captura.h"
#include "platform/server/DemoData.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/UserInput.h"

namespace {

// Five companies share the demo's employees, and about one in four has a
// second contract: 200,400 employees give the first company just over 50,000
// contracts.
constexpr int EmployeesFor(std::int64_t contracts) { return static_cast<int>(contracts * 200400 / 50000); }
constexpr const char* kContracts =
    " SELECT C.COD_EMPL, E.NOM_EMPL, E.APE_EMPL, C.NRO_CONT, C.IND_ACTI "
    " FROM BI_EMPLE E, NM_CONTR C "
    " WHERE (E.COD_EMPR = C.COD_EMPR) AND (E.COD_EMPL = C.COD_EMPL) AND (E.COD_EMPR = 1) ";
// A start of a name that no row has, so that the search reads every row.
constexpr const char* kTypedBefore = "xq";
constexpr char32_t kKey = U'w';

// A demo database with the employees for that many contracts, made once per run.
const std::string& DatabaseFile(std::int64_t contracts) {
    static std::map<std::int64_t, std::string> files;
    auto [file, added] = files.try_emplace(contracts);
    if (added) {
        const auto path =
            std::filesystem::temp_directory_path() / ("vorlix-bench-lookup-" + std::to_string(contracts) + ".sqlite");
        CreateDemoDatabaseFile(path.string(), {EmployeesFor(contracts), 10});
        file->second = path.string();
    }
    return file->second;
}

// The dialog and an employee lookup button on one logged-in connection.
struct Lookup {
    TComponent* root = new TComponent(nullptr);
    SDCOMConnection* connection = new SDCOMConnection(root);
    TVPField* button = new TVPField(root);

    explicit Lookup(std::int64_t contracts) {
        LogInAsDemoAdmin(*connection, DatabaseFile(contracts));
        Captura = new TCaptura(root);
        button->SetServidor(connection);
        button->SetTitulo(" Lista de Empleados ");
        button->SQL().Add(kContracts);
        for (const char* title : {"Código", "Nombre", "Apellido", "Contrato", "Estado"}) button->Titulos().Add(title);
    }
    ~Lookup() {
        root->Free();
        Captura = nullptr;
    }

    // Opens the list; `act` works in it, then it is cancelled. The rows it held.
    int Open(const std::function<void(TCaptura&)>& act) {
        int rows = 0;
        Headless().AnswerModal([&](TForm& form) {
            auto& list = static_cast<TCaptura&>(form);
            rows = list.CdsTmp->RecordCount();
            act(list);
            form.SetModalResult(mrCancel);
        });
        AbrirCaptura(button);
        return rows;
    }
};

void OpenTheEmployeeListThroughTheDialog(benchmark::State& state) {
    Lookup lookup(state.range(0));
    int rows = 0;
    for (auto _ : state) rows = lookup.Open([](TCaptura&) {});
    state.counters["rows"] = rows;
}
BENCHMARK(OpenTheEmployeeListThroughTheDialog)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

void OneKeyOfTheIncrementalSearchOnTheName(benchmark::State& state) {
    Lookup lookup(state.range(0));
    const int rows = lookup.Open([&](TCaptura& list) {
        list.CmbCampos->Choose(1);
        for (auto _ : state) {
            state.PauseTiming();
            list.edtBusqueda->SetText(kTypedBefore);
            state.ResumeTiming();
            UserType(*list.edtBusqueda, std::string(1, static_cast<char>(kKey)));
        }
    });
    state.counters["rows"] = rows;
}
BENCHMARK(OneKeyOfTheIncrementalSearchOnTheName)->Arg(50000)->Arg(500000)->Unit(benchmark::kMicrosecond);

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct Database {
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, &sqlite3_close};

    explicit Database(std::int64_t contracts) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(DatabaseFile(contracts).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        handle.reset(db);
    }
    Statement Prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(handle.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return Statement(statement, &sqlite3_finalize);
    }
};

// Steps through the rows copying every column as its text; the count of rows.
int ReadRows(sqlite3_stmt* statement) {
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            benchmark::DoNotOptimize(std::string(text ? reinterpret_cast<const char*>(text) : ""));
        }
        ++rows;
    }
    sqlite3_reset(statement);
    return rows;
}

void TheSameStatementStraightOnSqlite(benchmark::State& state) {
    const Database db(state.range(0));
    const Statement statement = db.Prepare(kContracts);
    int rows = 0;
    for (auto _ : state) rows = ReadRows(statement.get());
    state.counters["rows"] = rows;
}
BENCHMARK(TheSameStatementStraightOnSqlite)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

// The search's yardstick: the same column held as plain texts, scanned for
// the first one that starts with the typed text regardless of case.
void TheSameColumnScannedInMemory(benchmark::State& state) {
    const Database db(state.range(0));
    const Statement statement = db.Prepare(kContracts);
    std::vector<std::string> names;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1)));
    const std::string typed = std::string(kTypedBefore) + static_cast<char>(kKey);
    const auto startsWithTyped = [&typed](const std::string& name) {
        if (name.size() < typed.size()) return false;
        for (std::size_t i = 0; i < typed.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[i])) != typed[i]) return false;
        return true;
    };
    for (auto _ : state) benchmark::DoNotOptimize(std::find_if(names.begin(), names.end(), startsWithTyped));
    state.counters["rows"] = static_cast<double>(names.size());
}
BENCHMARK(TheSameColumnScannedInMemory)->Arg(50000)->Arg(500000)->Unit(benchmark::kMicrosecond);

}  // namespace
