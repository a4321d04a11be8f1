/*
 * Checks how parameters are found in a statement and how they keep typed values. Setting a command
 * text parses its colon-marked names and rebuilds the parameter list, carrying over values by
 * name. The remaining tests use a TParams on its own.
 */
#include <gtest/gtest.h>

#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

struct StatementCase {
    const char* statement;
    std::vector<std::string> names;
};

class ParameterNamesTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(ParameterNamesTest, FindsTheNamesMarkedWithAColon) {
    EXPECT_EQ(ParameterNames(GetParam().statement), GetParam().names);
}

// A colon inside single or double quotes marks nothing, nor does the double colon of a cast. A
// doubled quote stays inside its literal, so :NOT is skipped and :REAL found. Names differing only
// in case count once, in the first spelling, and an unclosed literal runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Statements, ParameterNamesTest,
    ::testing::Values(
        StatementCase{"SELECT * FROM T", {}},
        StatementCase{"WHERE ACT_HORA >= :P_FEC_INIC and ACT_HORA < :P_FEC_FINA ORDER BY ACT_HORA",
                      {"P_FEC_INIC", "P_FEC_FINA"}},
        StatementCase{"WHERE A = :PSM_A AND B = :psm_a", {"PSM_A"}},
        StatementCase{"WHERE T = '10:30' AND N = 'it''s :NOT' AND M = :REAL", {"REAL"}},
        StatementCase{"WHERE \"COL:X\" = :P1 AND C = X::TEXT", {"P1"}},
        StatementCase{"WHERE A = :P1)", {"P1"}},
        StatementCase{"WHERE A = 'unterminated :P1", {}}));

TEST(Params, ReparsingKeepsTheValuesOfNamesStillUsed) {
    TClientDataSet dataSet(nullptr);
    dataSet.SetCommandText("SELECT * FROM T WHERE A = :P_ONE AND B = :P_TWO");
    dataSet.Params().ParamByName("P_ONE").SetAsInteger(7);
    dataSet.Params().ParamByName("p_two").SetAsString("x");
    // The list follows the new order, P_TWO, P_THREE, P_ONE; the new P_THREE starts null and the
    // others keep their values despite the changed case.
    dataSet.SetCommandText("SELECT * FROM T WHERE B = :P_TWO AND C = :P_THREE AND A = :p_one");
    TParams& params = dataSet.Params();
    ASSERT_EQ(params.Count(), 3);
    EXPECT_EQ(params[0].Name(), "P_TWO");
    EXPECT_EQ(params[0].AsString(), "x");
    EXPECT_EQ(params[0].DataType(), TFieldType::ftString);
    EXPECT_TRUE(params[1].IsNull());
    EXPECT_EQ(params.ParamByName("P_ONE").AsInteger(), 7);
    dataSet.SetCommandText("");
    EXPECT_EQ(params.Count(), 0);
}

TEST(Params, TypedSettersSetTheDataType) {
    TParams params;
    TParam& param = params.CreateParam(TFieldType::ftUnknown, "P_FEC_INIC");
    // Each typed setter replaces the type too, here the initial ftUnknown.
    param.SetAsDateTime(46000.5);
    EXPECT_EQ(param.DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(param.AsDateTime(), 46000.5);
    param.SetAsSmallInt(3);
    EXPECT_EQ(param.DataType(), TFieldType::ftSmallint);
    param.SetAsFloat(2.5);
    EXPECT_EQ(param.AsFloat(), 2.5);
    param.Clear();
    EXPECT_TRUE(param.IsNull());
    EXPECT_EQ(param.AsInteger(), 0);
    EXPECT_EQ(params.FindParam("p_fec_inic"), &param);
    // FindParam answers null for a missing name, where ParamByName raises.
    EXPECT_EQ(params.FindParam("OTHER"), nullptr);
}

TEST(Params, ParamByNameNamesTheMissingParameter) {
    TParams params;
    try {
        params.ParamByName("P_FEC_FINA");
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Parameter 'P_FEC_FINA' not found");
    }
}

}  // namespace
