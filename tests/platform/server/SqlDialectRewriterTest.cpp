/*
 * Runs client SQL through SqlDialectRewriter and compares the whole resulting text, so blanks,
 * line breaks and letter case outside the rewritten spots must survive. The rewriter gets the
 * names of the date columns and the session's date format; constants set against those columns
 * become day numbers, and a DELETE without FROM gains one.
 */
#include "platform/server/SqlDialectRewriter.h"

#include <gtest/gtest.h>

#include "platform/rtl/FormatSettings.h"

namespace {

struct RewriteCase {
    const char* sql;
    const char* expected;
};

// Only the short date format is set; the other settings keep their defaults.
TFormatSettings sessionDates(const char* shortDateFormat) {
    TFormatSettings dates;
    dates.ShortDateFormat = shortDateFormat;
    return dates;
}

class SqlDialectRewriterTest : public ::testing::TestWithParam<RewriteCase> {
protected:
    // One name is given in capitals and one in small letters, while the cases write them the other
    // way round too: column names must match in any case.
    SqlDialectRewriter rewriter{{"FEC_PROC", "act_hora"}, sessionDates("dd/mm/yyyy")};
};

// A time becomes the fraction of its day, so 12:00:00 on day 45356 gives 45356.5. Unquoted dates
// are converted beside a date column, but 10/2/5 beside VAL_TRAN stays a division, and 31/02/2024
// stays text because no such day exists.
TEST_P(SqlDialectRewriterTest, BringsTheStatementToSqlite) {
    EXPECT_EQ(rewriter.Rewrite(GetParam().sql), GetParam().expected);
}

// 05/03/2024 is day 45356, 01/01/2024 day 45292, 31/01/2024 day 45322.
INSTANTIATE_TEST_SUITE_P(
    Statements, SqlDialectRewriterTest,
    ::testing::Values(
        RewriteCase{"SELECT * FROM NM_ZOLTA WHERE FEC_PROC='05/03/2024'",
                    "SELECT * FROM NM_ZOLTA WHERE FEC_PROC=45356"},
        RewriteCase{"select * from NM_ZOLTA H where H.fec_proc <> '05/03/2024' and 1=1",
                    "select * from NM_ZOLTA H where H.fec_proc <> 45356 and 1=1"},
        RewriteCase{"WHERE ACT_HORA between '01/01/2024' AND '31/01/2024'",
                    "WHERE ACT_HORA between 45292 AND 45322"},
        RewriteCase{"WHERE ACT_HORA NOT BETWEEN '01/01/2024' and '31/01/2024'",
                    "WHERE ACT_HORA NOT BETWEEN 45292 and 45322"},
        RewriteCase{"WHERE '05/03/2024' <= H.FEC_PROC", "WHERE 45356 <= H.FEC_PROC"},
        RewriteCase{"WHERE FEC_PROC >= '05/03/2024 12:00:00'", "WHERE FEC_PROC >= 45356.5"},
        // Not a date column, not a date, inside another literal or a comment: unchanged.
        RewriteCase{"WHERE NRO_CONT = '05/03/2024'", "WHERE NRO_CONT = '05/03/2024'"},
        RewriteCase{"WHERE FEC_PROC = 'abc' OR FEC_PROC = '31/02/2024'",
                    "WHERE FEC_PROC = 'abc' OR FEC_PROC = '31/02/2024'"},
        RewriteCase{"WHERE NOM = 'FEC_PROC = ''05/03/2024''' -- FEC_PROC = '05/03/2024'",
                    "WHERE NOM = 'FEC_PROC = ''05/03/2024''' -- FEC_PROC = '05/03/2024'"},
        RewriteCase{"UPDATE NM_ZOLTA SET FEC_PROC = '05/03/2024' WHERE COD_EMPO = 1",
                    "UPDATE NM_ZOLTA SET FEC_PROC = 45356 WHERE COD_EMPO = 1"},
        RewriteCase{" DELETE \r\nNM_ZOLTA WHERE COD_EMPO = 3", " DELETE FROM \r\nNM_ZOLTA WHERE COD_EMPO = 3"},
        RewriteCase{"delete from NM_ZOLTA", "delete from NM_ZOLTA"},
        RewriteCase{"WHERE ACT_HORA >= 01/01/2024 AND ACT_HORA < 31/01/2024 ORDER BY ACT_HORA",
                    "WHERE ACT_HORA >= 45292 AND ACT_HORA < 45322 ORDER BY ACT_HORA"},
        RewriteCase{"WHERE FEC_PROC BETWEEN 01/01/2024 AND '31/01/2024'", "WHERE FEC_PROC BETWEEN 45292 AND 45322"},
        RewriteCase{"WHERE VAL_TRAN >= 10/2/5 AND FEC_PROC = 1 / 2 / 2024", "WHERE VAL_TRAN >= 10/2/5 AND FEC_PROC = 1 / 2 / 2024"}));

TEST(SqlDialectRewriter, FollowsTheSessionsShortDateFormat) {
    // Month first, 03/05/2024 is 5 March, day 45356; read day first it would be 3 May, day 45415.
    SqlDialectRewriter rewriter({"FEC_PROC"}, sessionDates("mm/dd/yyyy"));
    EXPECT_EQ(rewriter.Rewrite("FEC_PROC = '03/05/2024'"), "FEC_PROC = 45356");
}

}  // namespace
