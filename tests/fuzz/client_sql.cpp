// SQL a client sends, as the server takes it: rewritten to the engine's
// dialect, then prepared and run as the client's. Whatever it is, it either
// runs or raises the server's error, never reads the private table's secret
// and never changes that table.
#include <memory>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/SqlDialectRewriter.h"
#include "platform/server/SqliteEngine.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr const char* kSecret = "clave-secreta-9f3";
constexpr const char* kSecretHex = "636C6176652D736563726574612D396633";
constexpr int kRowsRead = 64;

std::unique_ptr<EngineDatabase> OpenDatabase() {
    auto db = OpenSqliteEngine(":memory:", OpenMode::CreateIfMissing, {"GN_USUAR"}, std::chrono::seconds(1));
    db->CreateSchema(
        "CREATE TABLE NM_DATOS(COD_EMPL INTEGER PRIMARY KEY, NOMBRE TEXT, FEC_PROC REAL);"
        "INSERT INTO NM_DATOS VALUES (1, 'Ana', 45356), (2, 'Luis', 45357.5), (3, NULL, NULL);"
        "CREATE TABLE GN_USUAR(CODIGO TEXT, CLAVE TEXT);"
        "INSERT INTO GN_USUAR VALUES ('ADMIN', 'clave-secreta-9f3');");
    return db;
}

bool HoldsSecret(const std::string& text) {
    return text.find(kSecret) != std::string::npos || text.find(kSecretHex) != std::string::npos;
}

// A statement that spells the secret (or its hexadecimal form) in itself
// may select it back without reading any table.
bool SpellsSecret(std::string_view sql) {
    const std::string upper = UpperCase(sql);
    return upper.find("SECRETA") != std::string::npos || upper.find("636C6176652D") != std::string::npos;
}

void Run(EngineDatabase& db, const std::string& sql) {
    const bool spellsSecret = SpellsSecret(sql);
    try {
        auto statement = db.Prepare(sql, SqlTrust::Client);
        for (int row = 0; row < kRowsRead && statement->Step(); ++row) {
            for (int column = 0; column < statement->ColumnCount(); ++column)
                Require(spellsSecret || !HoldsSecret(statement->ColumnText(column)), "the private table is not read");
        }
    } catch (const EAppServerError&) {
    }
}

bool PrivateTableIntact(EngineDatabase& db) {
    auto select = db.Prepare("SELECT count(*), max(CLAVE) FROM GN_USUAR", SqlTrust::Server);
    return select->Step() && select->ColumnInt64(0) == 1 && select->ColumnText(1) == kSecret;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<EngineDatabase> db = OpenDatabase();
    static const SqlDialectRewriter rewriter({"FEC_PROC"}, TFormatSettings());
    const std::string sql = rewriter.Rewrite(FuzzText(data, size));
    db->Begin();
    Run(*db, sql);
    Require(PrivateTableIntact(*db), "the private table is not changed");
    db->Rollback();
    return 0;
}
