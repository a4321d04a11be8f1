/*
 * Checks a store that keeps rows of Variants and is addressed by row and column. Rows go in
 * through push_back, Insert, Set or an initializer list, and come back whole through Row and
 * iteration, or value by value through Value, IsNull and TextAt. The tests cover the kind and
 * content of what is read back, the order of rows after changes, texts replaced many times, and
 * columns padded with blanks.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/db/RowStore.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The type is compared besides the value, so a number that comes back equal but of another kind
// still fails. The size assertion ends only this function: it keeps the loop within both rows, and
// the calling test goes on.
void ExpectSameRow(const std::vector<Variant>& actual, const std::vector<Variant>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].Type(), expected[i].Type()) << what << ", value " << i;
        EXPECT_EQ(actual[i], expected[i]) << what << ", value " << i;
    }
}

// The later rows put nulls, an empty Variant and an array into columns that began with another
// kind, so a column cannot rely on the kind of its first value. The text that begins with a zero
// byte is two bytes long and only survives if its length is kept with it.
TEST(RowStore, EveryValueReadsBackOfItsOwnKind) {
    // One column per kind, a column that starts null, and one of mixed kinds.
    const std::vector<std::vector<Variant>> rows{
        {Variant(true), Variant(std::int16_t{-7}), Variant(70000), Variant(std::int64_t{1} << 40), Variant(2.5),
         Variant(Currency{12345}), Variant::FromDate(45000.25), Variant("año"), Variant::Null(), Variant(1)},
        {Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(),
         Variant::Null(), Variant::Null(), Variant(3), Variant(1.5)},
        {Variant(false), Variant(std::int16_t{7}), Variant(-1), Variant(std::int64_t{-5}), Variant(-0.0),
         Variant(Currency{-1}), Variant::FromDate(-700.5), Variant(""), Variant(4), Variant("uno")},
        {Variant(), VarArrayOf({1, "a"}), Variant(2), Variant(3), Variant(4.0), Variant(Currency{0}),
         Variant::FromDate(0), Variant(std::string("\0x", 2)), Variant::Null(), Variant()},
    };
    RowStore store;
    for (const auto& row : rows) store.push_back(row);
    ASSERT_EQ(store.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) ExpectSameRow(store.Row(row), rows[row], "row " + std::to_string(row));
    EXPECT_TRUE(store.IsNull(1, 0));
    EXPECT_FALSE(store.IsNull(3, 0)) << "Empty is not null";
}

TEST(RowStore, InsertsRemovesAndReplacesRowsInOrder) {
    RowStore store{{Variant(1), Variant("uno")}, {Variant(3), Variant::Null()}};
    store.Insert(1, {Variant(2), Variant("dos")});
    store.Insert(0, {Variant(0), Variant("cero")});
    // The two inserts have made the numbers run 0, 1, 2, 3, so index 3 is the row with the null
    // text.
    store.Erase(3);
    store.Set(0, {Variant::Null(), Variant("nada")});
    store.push_back({Variant(9), Variant("nueve")});
    const std::vector<std::vector<Variant>> expected{{Variant::Null(), Variant("nada")},
                                                     {Variant(1), Variant("uno")},
                                                     {Variant(2), Variant("dos")},
                                                     {Variant(9), Variant("nueve")}};
    ASSERT_EQ(store.size(), expected.size());
    std::size_t row = 0;
    for (const std::vector<Variant>& values : store) {
        ExpectSameRow(values, expected[row], "row " + std::to_string(row));
        ++row;
    }
    EXPECT_THROW(store.push_back({Variant(1)}), EDatabaseError) << "a row of another width";
    // Four rows are left, so 4 is the first index past the end.
    EXPECT_THROW(store.at(4), std::out_of_range);
}

// Every third row, 34 of the 100, is replaced 200 times by a text of 41 or 42 characters, longer
// than the one it started with. The rows between are never written again, so they show whether
// replacing a text disturbs its neighbours.
TEST(RowStore, TextsReplacedManyTimesKeepTheirValues) {
    RowStore store;
    for (int row = 0; row < 100; ++row) store.push_back({Variant("fila " + std::to_string(row))});
    const auto replacement = [](int round, int row) {
        return std::string(40, static_cast<char>('a' + round % 26)) + std::to_string(row);
    };
    for (int round = 0; round < 200; ++round)
        for (int row = 0; row < 100; row += 3) store.Set(static_cast<std::size_t>(row), {Variant(replacement(round, row))});
    for (int row = 0; row < 100; ++row) {
        // Only the last round remains: 199 % 26 is 17, so the replaced rows hold forty times 'r'
        // and their row number.
        const std::string expected = row % 3 == 0 ? replacement(199, row) : "fila " + std::to_string(row);
        EXPECT_EQ(store.Value(static_cast<std::size_t>(row), 0), Variant(expected)) << "row " << row;
    }
}

// Padding to 8 fills shorter texts when they are read, leaves the longer "Barranquilla" whole and
// keeps null as null. The width counts characters, not bytes: "Bogotá" takes seven bytes in UTF-8
// and still reads with two blanks.
TEST(RowStore, PaddedTextsReadWithTheirBlanksAndAreScannedWithout) {
    RowStore store{{Variant("Lima")}, {Variant("Quito   ")}, {Variant("Bogotá")}, {Variant("Barranquilla")},
                   {Variant("  ")}, {Variant::Null()}};
    store.PadTexts(0, 8);
    // A value set after PadTexts follows the same rule: it arrives with its blanks, is held
    // without them and gets them back when read.
    store.Set(2, {Variant("Bogotá  ")});
    const char* const expected[] = {"Lima    ", "Quito   ", "Bogotá  ", "Barranquilla", "        "};
    for (std::size_t row = 0; row < 5; ++row) EXPECT_EQ(store.Value(row, 0), Variant(expected[row])) << "row " << row;
    EXPECT_TRUE(store.Value(5, 0).IsNull());
    std::string_view text;
    ASSERT_TRUE(store.TextAt(2, 0, text));
    EXPECT_EQ(text, "Bogotá") << "a padded value is kept without its blanks";
    EXPECT_FALSE(store.TextAt(5, 0, text));
    // The search begins at the row given and returns a row index, or the store's size when nothing
    // matches. "Lima" stands in row 0, so a search from row 3 does not find it.
    EXPECT_EQ(store.FindText(0, 0, [](std::string_view t) { return t.starts_with("B"); }), 2u);
    EXPECT_EQ(store.FindText(0, 3, [](std::string_view t) { return t == "Lima"; }), store.size());
}

}  // namespace
