#include "platform/remote/WireCodec.h"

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
    Variant bounded = Variant::Array(3, 4);
    bounded[3] = Variant::ArrayOf({1, "dos"});
    bounded[4] = Variant::Null();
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
            EXPECT_TRUE(back == value || (value.IsEmpty() && back.IsEmpty())) << VarToStr(value);
        }
    }
    EXPECT_EQ(roundTrip(bounded)[3][1].AsString(), "dos");
}

TEST(WireCodec, MalformedMessagesAreRefusedNotTrusted) {
    pb::Value untyped;
    pb::Value shortOutOfRange;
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
    EXPECT_THROW(WireCodec::Read(untyped), EAppServerError);
    EXPECT_THROW(WireCodec::Read(shortOutOfRange), EAppServerError);
    EXPECT_THROW(WireCodec::Read(wrongWidth), EAppServerError);
    EXPECT_THROW(WireCodec::Read(unknownKind), EAppServerError);
    EXPECT_THROW(WireCodec::Read(unknownType), EAppServerError);
}

TEST(WireCodec, ErrorsKeepTheirKindAndText) {
    pb::ServerError message;
    WireCodec::Write(EAppServerError(ServerErrorKind::Constraint, "UNIQUE constraint failed"), message);
    try {
        WireCodec::Raise(message);
    } catch (const EAppServerError& error) {
        EXPECT_EQ(error.Kind, ServerErrorKind::Constraint);
        EXPECT_EQ(error.Message, "UNIQUE constraint failed");
    }
}

}  // namespace
