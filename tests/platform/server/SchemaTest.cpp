/*
 * Checks the layers under the server against real engines: the schema and its demo rows, what
 * client SQL may reach, the limits on rows and time, text comparison and credential hashes.
 * Statements are prepared with either SqlTrust::Server or SqlTrust::Client, and much of what is
 * tested is the difference between the two. The fixture's tests start from an empty database and
 * call Schema::Create themselves before using a table.
 */
#include "platform/server/Schema.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/server/CredentialHash.h"
#include "platform/server/DemoData.h"
#include "platform/server/AppServer.h"
#include "platform/server/ClientStatement.h"
#include "platform/server/PostgresEngine.h"
#include "platform/server/RowReader.h"
#include "platform/server/ServerMessages.h"
#include "platform/server/SqliteEngine.h"
#include "tests/support/TestDatabases.h"

namespace {

// GoogleTest builds a new fixture object for each test, so no test sees the rows of another.
class DemoDatabase : public ::testing::Test {
protected:
    // In memory, or a new database of the PostgreSQL test cluster.
    static std::unique_ptr<EngineDatabase> memoryDatabase() {
        if (TestDatabases::OnPostgres()) return OpenPostgresEngine(TestDatabases::NewPostgres(), Schema::PrivateTables());
        return OpenSqliteEngine(":memory:", OpenMode::CreateIfMissing, Schema::PrivateTables());
    }
    // Reads the first column of the first row only, so the query must yield a row, as an aggregate
    // without grouping does.
    std::int64_t count(const char* sql) {
        auto statement = db.Prepare(sql, SqlTrust::Server);
        statement->Step();
        return statement->ColumnInt64(0);
    }

    // Must stay declared before db: members are initialized in declaration order, and db refers to
    // the object engine owns.
    std::unique_ptr<EngineDatabase> engine = memoryDatabase();
    EngineDatabase& db = *engine;
};

TEST_F(DemoDatabase, SameSeedGivesTheSameRows) {
    Schema::Create(db);
    // The second number is the count of NM_ZOLTA rows, checked at the end of the test. Both
    // databases need the same pair for their digests to agree.
    FillDemoData(db, {40, 200});
    auto other = memoryDatabase();
    Schema::Create(*other);
    FillDemoData(*other, {40, 200});
    // Folds amounts, dates and codes into one number, so two databases can be compared without
    // reading them row by row.
    const char* digest =
        "SELECT sum(VAL_TRAN) + count(DISTINCT FEC_PROC) + sum(COD_EMPL * COD_CCOS) FROM NM_ZOLTA";
    auto first = db.Prepare(digest, SqlTrust::Server);
    auto second = other->Prepare(digest, SqlTrust::Server);
    ASSERT_TRUE(first->Step() && second->Step());
    EXPECT_EQ(first->ColumnDouble(0), second->ColumnDouble(0));
    EXPECT_EQ(count("SELECT count(*) FROM NM_ZOLTA"), 200);
}

TEST_F(DemoDatabase, HasActiveAndInactiveContractsAndEveryUserKind) {
    Schema::Create(db);
    FillDemoData(db);
    EXPECT_EQ(count("SELECT count(*) FROM BI_EMPLE"), 300);
    EXPECT_EQ(count("SELECT count(*) FROM NM_ZOLTA"), 3000);
    EXPECT_GT(count("SELECT count(*) FROM NM_CONTR WHERE IND_ACTI = 'A'"), 200);
    EXPECT_GT(count("SELECT count(*) FROM NM_CONTR WHERE IND_ACTI = 'I'"), 20);
    EXPECT_EQ(count("SELECT count(*) FROM GN_EMPRE WHERE length(BMP_REPO) > 54"), 5);
    for (const char* letter : {"C", "D", "A"}) {
        // The letter is bound as a parameter and joined to the wildcards in SQL, which finds it
        // anywhere in PER_USUA.
        auto users = db.Prepare("SELECT count(*) FROM GN_USUAR WHERE PER_USUA LIKE '%' || ? || '%'", SqlTrust::Server);
        users->Bind(1, letter);
        users->Step();
        EXPECT_GT(users->ColumnInt64(0), 0) << letter;
    }
    // The credentials the server tests log in with contain this word, so one stored as plain text
    // would match.
    EXPECT_EQ(count("SELECT count(*) FROM GN_USUAR WHERE CLA_USUA LIKE '%Zolta%'"), 0)
        << "credentials are kept only as hashes";
}

TEST_F(DemoDatabase, ClientSqlCannotReachPrivateTablesOrTheSchema) {
    Schema::Create(db);
    // Prepare itself must throw; no statement here is ever stepped. The list covers a private
    // table in either letter case, schema changes, transaction control, two statements in one
    // text, and the engine's catalogs read as tables or as functions.
    for (const char* sql : {"SELECT CLA_USUA FROM GN_USUAR", "SELECT count(*) FROM gn_usuar",
                            "DELETE FROM GN_PARAM", "DROP TABLE NM_ZOLTA", "ATTACH 'x.db' AS x",
                            "PRAGMA writable_schema = 1", "COMMIT",
                            "SELECT * FROM NM_ZOLTA; DELETE FROM NM_ZOLTA",
                            "SELECT * FROM pragma_table_info('GN_USUAR')", "SELECT file FROM pragma_database_list",
                            "SELECT * FROM dbstat", "SELECT sql FROM sqlite_schema", "SELECT name FROM main.SQLITE_MASTER"})
        EXPECT_THROW(db.Prepare(sql, SqlTrust::Client), EDatabaseError) << sql;
    // The counterpart of the list: an ordinary query with an alias and a named parameter must
    // still pass for a client.
    EXPECT_NO_THROW(db.Prepare("SELECT * FROM NM_ZOLTA H WHERE H.COD_EMPO = :P", SqlTrust::Client));
}

TEST(ClientRows, AQueryOfTooManyRowsIsRefused) {
    auto db = OpenSqliteEngine(":memory:", OpenMode::CreateIfMissing);
    // Yields the numbers 1 up to the bound value, so the parameter sets the row count: 10 gives
    // exactly the limit and is read whole, 11 is one too many.
    const char* rows = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) SELECT x FROM n";
    ClientStatement query(db->Prepare(rows, SqlTrust::Client));
    query.Statement().Bind(1, 10);
    EXPECT_EQ(ReadRows(query, 10).rows.size(), 10u);
    // The same prepared statement runs again, so it is reset before its parameter gets a new
    // value.
    query.Reset();
    query.Statement().Bind(1, 11);
    try {
        ReadRows(query, 10);
        ADD_FAILURE() << "eleven rows were read";
    } catch (const EAppServerError& error) {
        EXPECT_EQ(error.Message, ServerMessages::TooManyRows(10));
    }
}

TEST(ClientStatementTime, AStatementThatNeverEndsIsInterruptedAndTheServersOwnAreNot) {
    const std::chrono::milliseconds allowed(200);
    auto db = TestDatabases::OnPostgres() ? OpenPostgresEngine(TestDatabases::NewPostgres(), {}, allowed)
                                          : OpenSqliteEngine(":memory:", OpenMode::CreateIfMissing, {}, allowed);
    db->CreateSchema("CREATE TABLE NM_TIEMP (COD_TIEM INTEGER)");  // and, on PostgreSQL, the client's role
    // The recursion has no end condition and count(*) needs all its rows, so Step cannot return by
    // itself; only the time limit ends it.
    const char* endless = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT count(*) FROM n";
    try {
        db->Prepare(endless, SqlTrust::Client)->Step();
        ADD_FAILURE() << "the statement ended";
    } catch (const EAppServerError& error) {
        EXPECT_EQ(error.Message, ServerMessages::StatementTooLong);
    }
    // Runs on the same database object, under the same limit and after the interruption. Reaching
    // the full 3000000 shows that the limit does not cut server statements and that the connection
    // still works.
    auto own = db->Prepare("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000000) "
                           "SELECT count(*) FROM n",
                           SqlTrust::Server);
    ASSERT_TRUE(own->Step());
    EXPECT_EQ(own->ColumnInt64(0), 3000000);
}

TEST_F(DemoDatabase, TextsCompareWithoutTrailingBlanksAndConcatTakesTwoArguments) {
    Schema::Create(db);
    // Stored without blanks, then searched with four trailing ones, which must not count in the
    // comparison.
    db.Prepare("INSERT INTO NM_NCMCO VALUES (1, '510506', 'SUELDOS')", SqlTrust::Server)->Run();
    EXPECT_EQ(count("SELECT count(*) FROM NM_NCMCO WHERE COD_CUEN = '510506    '"), 1);
    // The inner CONCAT adds one blank to the code, and the outer one adds NULL, which must count
    // as empty text. With the standard || operator the whole result would be NULL instead of
    // "510506 ".
    auto concat = db.Prepare("SELECT CONCAT (CONCAT (RTRIM (COD_CUEN), ' ') , NULL) FROM NM_NCMCO", SqlTrust::Client);
    ASSERT_TRUE(concat->Step());
    EXPECT_EQ(concat->ColumnText(0), "510506 ");
}

// Covers a credential differing only in letter case, and a stored value that is the plain
// credential itself: equality with the stored text must not pass as a match.
TEST(CredentialHashTest, VerifiesOnlyTheRightCredential) {
    const std::string stored = CredentialHash::Make("secreto", 1000);
    EXPECT_EQ(stored.find("secreto"), std::string::npos);
    EXPECT_TRUE(CredentialHash::Verify("secreto", stored));
    EXPECT_FALSE(CredentialHash::Verify("Secreto", stored));
    EXPECT_FALSE(CredentialHash::Verify("secreto", "secreto"));
    EXPECT_NE(CredentialHash::Make("secreto", 1000), stored) << "each hash has its own salt";
}

}  // namespace
