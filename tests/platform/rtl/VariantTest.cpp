/*
 * Pins the Variant type: which kind each constructor gives, how the As methods convert, when two
 * values are equal and how arrays behave. A conversion that cannot be done raises EVariantError.
 * Empty and Null are kept apart throughout: Empty converts to a zero-like value, while Null
 * refuses. Conversions to and from text read the process-wide format settings, hence the shared
 * fixture. Arrays act as values, so writing to one must not show in another.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Variant.h"
#include "tests/platform/rtl/SettingsFixture.h"

class VariantTest : public SettingsFixture {};

TEST_F(VariantTest, KindsOfTheConstructors) {
    // A local, so a Variant made from its address must not delete it.
    TObject object;
    EXPECT_EQ(Variant().Type(), VarType::Empty);
    EXPECT_EQ(Variant::Null().Type(), VarType::Null);
    EXPECT_EQ(Variant(true).Type(), VarType::Boolean);
    // The cast picks the constructor, and with it the kind; a bare 3 gives Integer.
    EXPECT_EQ(Variant(std::int16_t(3)).Type(), VarType::SmallInt);
    EXPECT_EQ(Variant(3).Type(), VarType::Integer);
    EXPECT_EQ(Variant(std::int64_t(3)).Type(), VarType::Int64);
    EXPECT_EQ(Variant(3.5).Type(), VarType::Double);
    EXPECT_EQ(Variant(Currency::FromDouble(3.5)).Type(), VarType::Currency);
    // Dates need a named constructor, as a plain double becomes a Double.
    EXPECT_EQ(Variant::FromDate(45296).Type(), VarType::Date);
    EXPECT_EQ(Variant("x").Type(), VarType::String);
    EXPECT_EQ(Variant(&object).Type(), VarType::Object);
    EXPECT_EQ(VarArrayOf({1, 2}).Type(), VarType::Array);
}

TEST_F(VariantTest, NumbersTextsAndDatesConvert) {
    EXPECT_EQ(Variant(" 42 ").AsInteger(), 42);
    // Text with a fraction is read as a number and then rounded, not cut off: 2.6 gives 3.
    EXPECT_EQ(Variant("2.6").AsInteger(), 3);
    EXPECT_EQ(Variant(2.4).AsInt64(), 2);
    EXPECT_DOUBLE_EQ(Variant("1.25").AsDouble(), 1.25);
    // True converts to -1, not 1, so code that compares the integer with 1 would go wrong.
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_EQ(Variant(0.1 + 0.2).AsString(), "0.3");
    EXPECT_EQ(Variant(std::int64_t(9000000000)).AsString(), "9000000000");
    EXPECT_EQ(Variant(false).AsString(), "False");
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_FALSE(Variant(" FALSE ").AsBoolean());
    EXPECT_TRUE(Variant("2").AsBoolean());
    // The value itself is tested against zero, so a fraction counts as true.
    EXPECT_TRUE(Variant(0.5).AsBoolean());
    // Four decimals are kept: 1.23456 times 10000 is 12345.6, which rounds to 12346.
    EXPECT_EQ(Variant(1.23456).AsCurrency().scaled, 12346);
    EXPECT_EQ(Variant(Currency{12345}).AsString(), "1.2345");

    settings().ShortDateFormat = "dd/mm/yyyy";
    settings().DateSeparator = '/';
    // A date is a count of days, so adding 0.75 means 18:00. The time is written only when there
    // is one: midnight gives the bare date.
    const double date = EncodeDate(2024, 1, 5);
    EXPECT_EQ(Variant::FromDate(date).AsString(), "05/01/2024");
    EXPECT_EQ(Variant::FromDate(date + 0.75).AsString(), "05/01/2024 18:00:00");
    EXPECT_EQ(Variant("05/01/2024").AsDateTime(), date);
    EXPECT_EQ(Variant(date).AsDateTime(), date);
    // Changed only now, so the checks above ran with the point and those below read and write the
    // comma.
    settings().DecimalSeparator = ',';
    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
}

TEST_F(VariantTest, EmptyConvertsToNothingAndNullRefuses) {
    const Variant empty;
    EXPECT_EQ(empty.AsInteger(), 0);
    EXPECT_EQ(empty.AsDouble(), 0);
    EXPECT_EQ(empty.AsString(), "");
    EXPECT_FALSE(empty.AsBoolean());
    EXPECT_EQ(empty.AsObject(), nullptr);

    const Variant null = Variant::Null();
    EXPECT_THROW(null.AsInteger(), EVariantError);
    EXPECT_THROW(null.AsDouble(), EVariantError);
    EXPECT_THROW(null.AsString(), EVariantError);
    EXPECT_THROW(null.AsBoolean(), EVariantError);
    EXPECT_THROW(null.AsDateTime(), EVariantError);
    // VarToStr is the way to read a possibly Null value as text, since AsString throws on it.
    EXPECT_EQ(VarToStr(null), "");
    EXPECT_TRUE(VarIsNull(null));
    EXPECT_TRUE(VarIsEmpty(empty));
}

TEST_F(VariantTest, ValuesThatDoNotConvertRaiseVariantErrors) {
    EXPECT_THROW(Variant("abc").AsInteger(), EVariantError);
    EXPECT_THROW(Variant("").AsDouble(), EVariantError);
    EXPECT_THROW(Variant("12x").AsInt64(), EVariantError);
    EXPECT_THROW(Variant("maybe").AsBoolean(), EVariantError);
    // Neither 31 February nor a month 31 exists, so the text is refused whichever part is read as
    // the day.
    EXPECT_THROW(Variant("31/02/2024").AsDateTime(), EVariantError);
    // 3e9 would fit 64 bits but not 32; 1e300 on the next lines is too large even for the 64-bit
    // targets.
    EXPECT_THROW(Variant(3e9).AsInteger(), EVariantError);
    EXPECT_THROW(Variant(1e300).AsInt64(), EVariantError);
    EXPECT_THROW(Variant(1e300).AsCurrency(), EVariantError);
    EXPECT_THROW(VarArrayOf({1}).AsString(), EVariantError);
    TObject object;
    EXPECT_THROW(Variant(&object).AsInteger(), EVariantError);
    EXPECT_THROW(Variant(5).AsObject(), EVariantError);
    try {
        Variant("abc").AsInteger();
    } catch (const EVariantError& error) {
        // The target is named Int64 although AsInteger was called, so the message does not tell
        // callers which method they used.
        EXPECT_EQ(error.Message, "Could not convert variant of type (String) into type (Int64)");
    }
}

TEST_F(VariantTest, EqualityComparesNumbersByValueAndNullOnlyWithNull) {
    EXPECT_EQ(Variant(2), Variant(2.0));
    EXPECT_EQ(Variant(std::int16_t(2)), Variant(std::int64_t(2)));
    // Text and number compare as numbers when the text can be read as one; otherwise they are
    // simply unequal, as with "abc" and 2 below, and nothing is thrown.
    EXPECT_EQ(Variant("2"), Variant(2));
    EXPECT_EQ(Variant("abc"), Variant("abc"));
    EXPECT_FALSE(Variant("abc") == Variant("ABC"));
    EXPECT_FALSE(Variant("abc") == Variant(2));
    EXPECT_EQ(Variant::Null(), Variant::Null());
    EXPECT_FALSE(Variant::Null() == Variant());
    EXPECT_FALSE(Variant::Null() == Variant(0));
    EXPECT_EQ(Variant(), Variant());
    // Empty equals zero but Null does not, so the two must not be swapped in code that compares.
    EXPECT_EQ(Variant(), Variant(0));
    // Elements are compared pair by pair under the same rules, so 1 matches 1.0; arrays of
    // different length are unequal.
    EXPECT_EQ(VarArrayOf({1, "a"}), VarArrayOf({1.0, "a"}));
    EXPECT_FALSE(VarArrayOf({1}) == VarArrayOf({1, 2}));
}

TEST_F(VariantTest, ArraysKeepTheirBoundsAndRefuseIndexesOutside) {
    Variant buffer = VarArrayCreate(0, 1);  // the record copy buffer starts with two empty elements
    EXPECT_EQ(VarArrayLowBound(buffer, 1), 0);
    EXPECT_EQ(VarArrayHighBound(buffer, 1), 1);
    EXPECT_TRUE(buffer[0].IsEmpty());
    EXPECT_TRUE(buffer[1].IsEmpty());

    // Both bounds are inclusive, so 5 to 7 holds three elements, and indexes are given in those
    // bounds, not from zero. 4 and 8 are the nearest ones outside.
    Variant shifted = VarArrayCreate(5, 7);
    shifted[5] = "first";
    shifted[7] = Variant::Null();
    EXPECT_EQ(shifted.LowBound(), 5);
    EXPECT_EQ(shifted.HighBound(), 7);
    EXPECT_EQ(shifted[5].AsString(), "first");
    EXPECT_TRUE(shifted[7].IsNull());
    EXPECT_THROW(shifted[4], EVariantError);
    EXPECT_THROW(shifted[8], EVariantError);
    // The second argument is the dimension, counted from one; this array has no second.
    EXPECT_THROW(VarArrayHighBound(shifted, 2), EVariantError);
    EXPECT_THROW(Variant(1)[0], EVariantError);
    EXPECT_THROW(Variant(1).LowBound(), EVariantError);

    // Redim takes a new high bound, not a size, and the low bound stays. This grows 5..7 to 5..9,
    // keeps the old elements and adds Empty ones; the call with 5 below leaves a single element.
    VarArrayRedim(shifted, 9);
    EXPECT_EQ(shifted.HighBound(), 9);
    EXPECT_EQ(shifted[5].AsString(), "first");
    EXPECT_TRUE(shifted[9].IsEmpty());
    shifted.Redim(5);
    EXPECT_EQ(shifted.HighBound(), 5);
    EXPECT_THROW(shifted[6], EVariantError);
    Variant notArray = 1;
    EXPECT_THROW(VarArrayRedim(notArray, 3), EVariantError);

    // A high bound one below the low bound makes an array without elements, so even its low bound
    // is refused as an index.
    const Variant none = VarArrayCreate(0, -1);
    EXPECT_EQ(none.HighBound(), -1);
    EXPECT_THROW(none[0], EVariantError);

    // Bounds at the ends of the integers: an index far from them is refused, never wrapped round.
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    // The offset of an index is its distance from the low bound. In 32 bits, bottom minus top
    // would wrap to 1 and top minus bottom to -1, so the distance needs wider arithmetic.
    const Variant atTheTop = VarArrayCreate(top, top);
    EXPECT_EQ(atTheTop.HighBound(), top);
    EXPECT_THROW(atTheTop[bottom], EVariantError);
    const Variant atTheBottom = VarArrayCreate(bottom, bottom);
    EXPECT_TRUE(atTheBottom[bottom].IsEmpty());
    EXPECT_THROW(atTheBottom[top], EVariantError);
}

TEST_F(VariantTest, CopiesOfArraysAreIndependent) {
    Variant original = VarArrayOf({1, 2, 3});
    Variant copy = original;
    copy[0] = 100;
    EXPECT_EQ(original[0].AsInteger(), 1);
    EXPECT_EQ(copy[0].AsInteger(), 100);

    // Copying must go down through inner arrays as well; a copy of the outer level alone would let
    // the write below reach the original.
    Variant nested = VarArrayOf({VarArrayOf({"a"}), 2});
    Variant nestedCopy = nested;
    nestedCopy[0][0] = "changed";
    EXPECT_EQ(nested[0][0].AsString(), "a");

    Variant redimmed = original;
    redimmed.Redim(5);
    EXPECT_EQ(original.HighBound(), 2);

    Variant grown = VarArrayCreate(0, 1);
    Variant holder = VarArrayCreate(0, 0);
    // Storing an array in an element takes its value at this moment, so the later write to grown
    // does not show in holder.
    holder[0] = grown;
    grown[1] = 5;
    EXPECT_TRUE(holder[0][1].IsEmpty());
}
