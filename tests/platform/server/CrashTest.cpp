// The server killed in the middle of a change: a child process runs the
// change and the engine's fault injection kills it as a given statement
// starts; the database then holds the whole change or none of it.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "ServerFixture.h"
#include "platform/server/ServerDatabase.h"

namespace {

constexpr const char* kKillAt = "VORLIX_KILL_AT_STATEMENT";

// KilledAt logs in inside the child process, so the parent's server_ has no session afterwards; a
// test that then calls a method itself must call Connect first.
class Crash : public ServerTest {
protected:
    void SetUp() override {
        if (OnPostgres()) GTEST_SKIP() << "the fault injection is the SQLite engine's";
        ServerTest::SetUp();
    }

    // Logs in, then runs `change` in a child process that is killed as the
    // statement holding `killText` starts.
    template <class Change>
    void KilledAt(const char* killText, Change change) {
        // The kill text is set after Connect so that the login's own statements do not set off the
        // kill. If the change never reaches a matching statement, exit(0) ends the child normally
        // and the assertion fails.
        EXPECT_EXIT(
            {
                setenv(kKillAt, "", 1);
                Connect();
                setenv(kKillAt, killText, 1);
                change();
                std::exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << killText;
    }

    void GroupDelete(const char* logOperation) {
        Call("EjecutarSQL", {Variant::ArrayOf({"DELETE NM_ZOLTA WHERE COD_EMPO = 3", Variant::Array(0, -1)}),
                             Variant(logOperation), ""});
    }
};

TEST_F(Crash, AGroupDeleteAndItsLogRowAreWholeOrAbsent) {
    const double rows = Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 3");
    const double logRows = Scalar("SELECT count(*) FROM GN_LOGBO");
    ASSERT_GT(rows, 0);
    // At the first kill the log row is not yet written; at the second the COMMIT has not run.
    // Either way both counts must stay at their starting values.
    for (const char* killText : {"INSERT INTO GN_LOGBO", "COMMIT"}) {
        KilledAt(killText, [&] { GroupDelete("D"); });
        EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 3"), rows) << killText;
        EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO"), logRows) << killText;
    }
    // The same call left to finish changes both counts, which shows that the unchanged ones above
    // are due to the kill.
    Connect();
    GroupDelete("D");
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 3"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_LOGBO"), logRows + 1);
}

TEST_F(Crash, APostKilledBeforeItsCommitLeavesTheRowAsItWas) {
    const char* statement = "SELECT H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.FEC_PROC, H.COD_EMPD, H.COD_CCOS, H.COD_CUEN, "
                            "H.COD_CONC, H.POR_DIST FROM NM_ZOLTA H WHERE H.COD_EMPO = 2\r\n";
    const double sum = Scalar("SELECT sum(POR_DIST) FROM NM_ZOLTA WHERE COD_EMPO = 2");
    ASSERT_GT(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE COD_EMPO = 2"), 0);
    // The row is read inside the child, where the session is. POR_DIST is the last of the nine
    // columns, so back() raises it by 1000 and a post that got through would show in the sum.
    KilledAt("COMMIT", [&] {
        const RowSet read = server_.Fetch("DtsPNmZolta", statement, {});
        std::vector<Variant> edited = read.rows.at(0);
        edited.back() = Variant(edited.back().AsDouble() + 1000);
        server_.Apply("DtsPNmZolta", statement, {UpdateKind::Modify, read.fields, read.rows.at(0), edited});
    });
    EXPECT_EQ(Scalar("SELECT sum(POR_DIST) FROM NM_ZOLTA WHERE COD_EMPO = 2"), sum);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
}

// The group update of a post loop's step: it sets the step's number and its
// log row records that statement.
std::string StepUpdate(int step) {
    // The check after the kill looks up GN_LOGBO by this exact text, so the posting loop and the
    // check must both build it here.
    return "UPDATE NM_ZOLTA SET POR_DIST = " + std::to_string(step) + " WHERE COD_EMPO = 2";
}

TEST_F(Crash, APostLoopKilledAtRandomKeepsTheDatabaseWholeAndEveryConfirmedPost) {
    std::mt19937 random(19);
    for (int trial = 0; trial < 5; ++trial) {
        // The trials share one database: trial 1 starts at 100001, so a log row left by trial 0
        // cannot pass for one of its steps.
        const int first = trial * 100000 + 1;  // each trial's steps have numbers of their own
        int confirmations[2];
        ASSERT_EQ(pipe(confirmations), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(confirmations[0]);
            Connect();
            for (int step = first;; ++step) {
                const std::string sql = StepUpdate(step);
                // A step goes into the pipe only after its call answered 0. What is already in the
                // pipe stays readable when the writer is killed.
                if (Call("EjecutarSQL", {Variant::ArrayOf({sql, Variant::Array(0, -1)}), Variant("E"), ""}).AsInteger() != 0)
                    _exit(1);
                if (write(confirmations[1], &step, sizeof step) != sizeof step) _exit(1);
            }
        }
        // If the parent kept this end open, the draining read below would block instead of meeting
        // the end of the pipe.
        close(confirmations[1]);
        // The kill comes at a random point once the loop is posting.
        int confirmed = first - 1;
        // Waiting for the first confirmed step keeps the kill out of the child's login.
        EXPECT_EQ(read(confirmations[0], &confirmed, sizeof confirmed), static_cast<ssize_t>(sizeof confirmed));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 300)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the loop ended by itself";
        // Steps arrive in rising order, so the last one read is the highest confirmed.
        for (int step; read(confirmations[0], &step, sizeof step) == sizeof step;) confirmed = step;
        close(confirmations[0]);

        auto db = ServerDatabase::OpenEngine(serverText_);
        auto check = db->Prepare("PRAGMA integrity_check", SqlTrust::Server);
        ASSERT_TRUE(check->Step());
        EXPECT_EQ(check->ColumnText(0), "ok") << "trial " << trial;
        for (int step = first; step <= confirmed; ++step) {
            auto logged = db->Prepare("SELECT count(*) FROM GN_LOGBO WHERE SQL_LOGB = ?", SqlTrust::Server);
            logged->Bind(1, StepUpdate(step));
            ASSERT_TRUE(logged->Step());
            EXPECT_GE(logged->ColumnInt64(0), 1) << "confirmed post " << step << " of trial " << trial;
        }
        const double value = Scalar("SELECT min(POR_DIST) FROM NM_ZOLTA WHERE COD_EMPO = 2");
        // The stored value may be ahead of the pipe: if step 42 committed but the kill came before
        // its write, confirmed is 41 and the column holds 42.
        EXPECT_GE(value, confirmed) << "trial " << trial;
        EXPECT_EQ(value, Scalar("SELECT max(POR_DIST) FROM NM_ZOLTA WHERE COD_EMPO = 2")) << "one update is whole";
    }
}

}  // namespace
