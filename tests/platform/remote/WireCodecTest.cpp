/*
 * Sends variants, row blocks and server errors through their wire forms and checks that they come
 * back unchanged, then feeds the readers faulty messages and expects EAppServerError. Single
 * values pass through a serialized protobuf message, while rows pass through a RowBlock string
 * whose reader is told the row count and the width by its caller. The faulty inputs are built by
 * hand, field by field or byte by byte, to break one rule at a time.
 */
#include "platform/remote/WireCodec.h"

#include "platform/remote/RowBlock.h"

#include <gtest/gtest.h>

namespace {

namespace pb = vorlix::appserver;

Variant roundTrip(const Variant& value) {
    pb::Value message;
    WireCodec::Write(value, message);
    pb::Value parsed;
    EXPECT_TRUE(parsed.ParseFromString(message.SerializeAsString()));
    return WireCodec::Read(parsed);
}

TEST(WireCodec, EveryKindOfVariantTravelsWithItsKind) {
    // Bounds 3 to 4 rather than 0 to 1 make a lost low bound visible, and the elements cover a
    // nested array and a Null.
    Variant bounded = Variant::Array(3, 4);
    bounded[3] = Variant::ArrayOf({1, "dos"});
    bounded[4] = Variant::Null();
    // The byte string starts with a zero byte, so its length is given explicitly; as a plain
    // literal it would end there. Array(0, -1) is the empty array: its high bound lies one below
    // its low bound.
    const Variant values[] = {
        Variant(), Variant::Null(), Variant(true), Variant(static_cast<std::int16_t>(-7)), Variant(123456),
        Variant(static_cast<std::int64_t>(1) << 40), Variant(2.5), Variant(Currency{12345}),
        Variant::FromDate(45356.75), Variant("año"), Variant(std::string("\x00\xff\x89PNG", 6)),
        Variant::Array(0, -1), bounded,
    };
    for (const Variant& value : values) {
        const Variant back = roundTrip(value);
        EXPECT_EQ(back.Type(), value.Type()) << VarToStr(value);
        if (value.IsArray()) {
            EXPECT_EQ(back.LowBound(), value.LowBound());
            EXPECT_EQ(back.HighBound(), value.HighBound());
        } else {
            // The second half accepts a pair of Empty values whatever == answers for them.
            EXPECT_TRUE(back == value || (value.IsEmpty() && back.IsEmpty())) << VarToStr(value);
        }
    }
    // The loop compares just the bounds of arrays, so the contents are checked here: element 3 is
    // the inner array and its index 1 holds "dos".
    EXPECT_EQ(roundTrip(bounded)[3][1].AsString(), "dos");
}

TEST(WireCodec, MalformedMessagesAreRefusedNotTrusted) {
    pb::Value untyped;
    pb::Value shortOutOfRange;
    // 70000 fits the message field but not a signed 16-bit integer, which ends at 32767.
    shortOutOfRange.set_small_int(70000);
    pb::RowChange wrongWidth;
    wrongWidth.set_kind(pb::MODIFY);
    wrongWidth.add_fields()->set_name("A");
    wrongWidth.add_original()->set_integer(1);
    pb::RowChange unknownKind;
    unknownKind.set_kind(static_cast<pb::UpdateKind>(9));
    pb::ProviderParam unknownType;
    unknownType.set_type(static_cast<pb::FieldType>(99));
    unknownType.mutable_value()->set_null(true);
    pb::Value emptyAtTheLowestBound;
    // With no items the high bound would be the low bound minus one, which does not exist below
    // INT32_MIN.
    emptyAtTheLowestBound.mutable_array()->set_low_bound(INT32_MIN);
    pb::Value pastTheHighestBound;
    // The first item sits at INT32_MAX, so the second would need an index one past the integer
    // range.
    pastTheHighestBound.mutable_array()->set_low_bound(INT32_MAX);
    pastTheHighestBound.mutable_array()->add_items()->set_null(true);
    pastTheHighestBound.mutable_array()->add_items()->set_null(true);
    EXPECT_THROW(WireCodec::Read(untyped), EAppServerError);
    EXPECT_THROW(WireCodec::Read(shortOutOfRange), EAppServerError);
    EXPECT_THROW(WireCodec::Read(wrongWidth), EAppServerError);
    EXPECT_THROW(WireCodec::Read(unknownKind), EAppServerError);
    EXPECT_THROW(WireCodec::Read(unknownType), EAppServerError);
    EXPECT_THROW(WireCodec::Read(emptyAtTheLowestBound), EAppServerError);
    EXPECT_THROW(WireCodec::Read(pastTheHighestBound), EAppServerError);
}

TEST(RowBlock, RowsTravelAsOneBlockAndAShortOrLyingBlockIsRefused) {
    const std::vector<std::vector<Variant>> rows = {{1, "uno", Variant::Null(), Variant::FromDate(45356.5)},
                                                    {static_cast<std::int16_t>(2), "", 2.25, Variant::ArrayOf({3})}};
    const std::string block = RowBlock::Encode(rows);
    const auto back = RowBlock::Decode(block, 2, 4);
    ASSERT_EQ(back.size(), 2u);
    // The last column is left out because its second row holds an array, which is looked into
    // below. Null passes the second check by IsNull, after the type check has shown that the
    // original was Null too.
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            EXPECT_EQ(back[row][column].Type(), rows[row][column].Type());
            EXPECT_TRUE(back[row][column] == rows[row][column] || back[row][column].IsNull());
        }
    EXPECT_EQ(back[1][3][0].AsInteger(), 3);
    struct Bad {
        std::string block;
        std::size_t count;
        std::size_t width;
    };
    const Bad cases[] = {
        {block.substr(0, block.size() - 1), 2, 4},   // cut short
        {block + "\x01", 2, 4},                      // bytes left over
        {block, 3, 4},                               // more rows than it holds
        {block, 1u << 30, 1u << 30},                 // a count no block could hold
        {"", 1u << 30, 0},                           // rows without values
        {std::string("\x0b", 1), 1, 1},              // an object
        {std::string("\x7f", 1), 1, 1},              // no such kind
        {std::string("\x09\xff\xff\xff\xff\x0f", 6), 1, 1},  // a text longer than the block
        {std::string(40, '\x0a') + std::string("\x00\x01", 2), 1, 1},  // arrays nested too deep
        {std::string("\x0a\xff\xff\xff\xff\x0f\x00", 7), 1, 1},   // an empty array at the lowest bound
        {std::string("\x0a\x80\x80\x80\x80\x10\x00", 7), 1, 1},   // a low bound past the integers
    };
    for (const Bad& bad : cases) EXPECT_THROW(RowBlock::Decode(bad.block, bad.count, bad.width), EAppServerError);
}

TEST(WireCodec, ErrorsKeepTheirKindAndText) {
    pb::ServerError message;
    WireCodec::Write(EAppServerError(ServerErrorKind::Constraint, "UNIQUE constraint failed"), message);
    try {
        // Raise throws the error again from the message, which is handed over directly here
        // without being serialized.
        WireCodec::Raise(message);
    } catch (const EAppServerError& error) {
        EXPECT_EQ(error.Kind, ServerErrorKind::Constraint);
        EXPECT_EQ(error.Message, "UNIQUE constraint failed");
    }
}

}  // namespace
