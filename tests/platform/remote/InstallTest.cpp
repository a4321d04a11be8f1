/*
 * Runs the server program's demo installation through the shell and judges it by its exit code and
 * by the rows it leaves. The first run must succeed and the second, on the same database, must be
 * refused.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/server/ServerDatabase.h"
#include "platform/win/Paths.h"
#include "tests/support/TestDatabases.h"

// vorlix-appserver --install-demo gives a new database, a file or an empty
// PostgreSQL database, the server's tables with the demo data, once.
namespace {

int installDemo(const std::string& database) {
    // The quotes keep a path or connection string with spaces one argument.
    const std::string command = std::string("'") + VORLIX_APPSERVER_PROGRAM + "' --database '" + database +
                                "' --install-demo >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit code and gives -1, which matches neither expected
    // code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AppServerInstall, GivesANewDatabaseTheTablesAndTheDemoDataOnceAndRefusesItAgain) {
    const std::string database = TestDatabases::OnPostgres() ? TestDatabases::NewPostgres()
                                                             : (VorlixRoot() / "nueva.sqlite").string();
    ASSERT_EQ(installDemo(database), 0);
    auto db = ServerDatabase::Open(database);
    auto count = db->Server("SELECT count(*) FROM NM_ZOLTA");
    ASSERT_TRUE(count->Step());
    EXPECT_EQ(count->ColumnInt64(0), 3000);
    // Ends the read before another process opens the same database.
    count->Reset();
    EXPECT_EQ(installDemo(database), 3) << "a database that has the tables is left as it is";
}

}  // namespace
