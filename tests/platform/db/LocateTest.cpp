/*
 * Checks how a dataset finds rows by key values: Locate moves the cursor to the first match, while
 * Lookup reads values and leaves the cursor where it was. Both work over the same four rows, which
 * a MemoryDataSet hands over when opened, so the source has to be filled before Open. The Locate
 * cases form a parameter table, and each run opens its own dataset, goes to the last row and
 * compares the row it ends on.
 */
#include <gtest/gtest.h>

#include "tests/platform/db/MemoryDataSet.h"

namespace {

// The rows tell the options apart: accented names, two names starting with "ana" in different
// case, Lima twice so that the first match matters, and a null name.
RowSet People() {
    return RowSet{{{"ID", TFieldType::ftSmallint, 0, false},
                   {"NAME", TFieldType::ftString, 30, false},
                   {"CITY", TFieldType::ftFixedChar, 8, false}},
                  {{Variant(std::int16_t{1}), Variant("Álvaro Núñez"), Variant("Lima")},
                   {Variant(std::int16_t{2}), Variant("ana maría"), Variant("Quito")},
                   {Variant(std::int16_t{3}), Variant("Ana Lucía"), Variant("Lima")},
                   {Variant(std::int16_t{4}), Variant::Null(), Variant("Cali")}}};
}

struct LocateCase {
    const char* keys;
    Variant values;
    TLocateOptions options;
    int expectedId;  // 0: not found
};

class LocateTest : public ::testing::TestWithParam<LocateCase> {};

TEST_P(LocateTest, FindsTheFirstMatchingRow) {
    MemoryDataSet dataSet;
    dataSet.source = People();
    dataSet.Open();
    // Starting at the end proves that the search also covers the rows before the cursor, and gives
    // a failed search a known row to stay on, ID 4.
    dataSet.Last();
    const LocateCase& c = GetParam();
    const bool found = dataSet.Locate(c.keys, c.values, c.options);
    // Two cases expect row 4, where the cursor already stands, so only the returned flag tells a
    // match from a failure there.
    EXPECT_EQ(found, c.expectedId != 0);
    EXPECT_EQ(dataSet.FieldByName("ID")->AsInteger(), found ? c.expectedId : 4) << "a failed search stays put";
}

using enum TLocateOption;
// Blanks count up to the column's width of 8: "cali" with four blanks matches as a partial key,
// "Cali" with five is nine characters long and does not. In the last case Quito has ID 2, so no
// row meets both keys.
INSTANTIATE_TEST_SUITE_P(
    Options, LocateTest,
    ::testing::Values(LocateCase{"NAME", Variant("Ana Lucía"), {}, 3},
                      LocateCase{"NAME", Variant("ana lucía"), {}, 0},
                      LocateCase{"NAME", Variant("ANA LUCÍA"), {loCaseInsensitive}, 3},
                      LocateCase{"NAME", Variant("ÁLVARO"), {loCaseInsensitive}, 0},
                      LocateCase{"NAME", Variant("ÁLVARO"), {loCaseInsensitive, loPartialKey}, 1},
                      LocateCase{"NAME", Variant("Ana"), {loPartialKey}, 3},
                      LocateCase{"NAME", Variant("ana"), {loCaseInsensitive, loPartialKey}, 2},
                      LocateCase{"NAME", Variant::Null(), {}, 4},
                      LocateCase{"CITY", Variant("Lima"), {}, 1},
                      LocateCase{"CITY", Variant("LIM"), {loCaseInsensitive, loPartialKey}, 1},
                      LocateCase{"CITY", Variant("LIMA"), {loCaseInsensitive}, 1},
                      LocateCase{"CITY", Variant("Quito  "), {loPartialKey}, 2},
                      LocateCase{"CITY", Variant("cali    "), {loCaseInsensitive, loPartialKey}, 4},
                      LocateCase{"CITY", Variant("Cali     "), {loPartialKey}, 0},
                      LocateCase{"CITY", Variant("Lima  x"), {loPartialKey}, 0},
                      LocateCase{"ID", Variant("3"), {}, 3},
                      LocateCase{"ID", Variant(3.0), {}, 3},
                      LocateCase{"CITY;NAME", VarArrayOf({"Lima", "ana"}), {loCaseInsensitive, loPartialKey}, 3},
                      LocateCase{"city;id", VarArrayOf({"Quito", 3}), {}, 0}));

TEST(Locate, RaisesForAnUnknownKeyField) {
    MemoryDataSet dataSet;
    dataSet.source = People();
    dataSet.Open();
    EXPECT_THROW(dataSet.Locate("MISSING", Variant(1)), EDatabaseError);
}

TEST(Lookup, ReadsTheMatchingRowWithoutMovingTheCursor) {
    MemoryDataSet dataSet;
    dataSet.source = People();
    dataSet.Open();
    EXPECT_EQ(dataSet.Lookup("ID", Variant(2), "NAME"), Variant("ana maría"));
    const Variant both = dataSet.Lookup("ID", Variant(3), "NAME;ID");
    // Several result fields come back as an array in the order asked for, so index 1 is ID.
    EXPECT_EQ(both[1], Variant(3));
    EXPECT_TRUE(dataSet.Lookup("ID", Variant(9), "NAME").IsNull());
    EXPECT_EQ(dataSet.RecNo(), 1);
}

}  // namespace
