/*
 * Checks how each kind of field converts, limits, stores and displays values. The fixture opens a
 * dataset with no rows and appends one, so every field starts null and can be written at once.
 * Parameterized tests feed text through SetText, and the rest use typed setters and compare the
 * stored value with its edit and display forms.
 */
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/platform/db/MemoryDataSet.h"

namespace {

// One column of each kind, in a row being inserted.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataSet.source = RowSet{{{"NAME", TFieldType::ftString, 5, false},
                                 {"CODE", TFieldType::ftFixedChar, 4, false},
                                 {"SMALL", TFieldType::ftSmallint, 0, false},
                                 {"WHOLE", TFieldType::ftInteger, 0, false},
                                 {"REAL", TFieldType::ftFloat, 0, false},
                                 {"WHEN", TFieldType::ftDateTime, 0, false},
                                 {"DAY", TFieldType::ftDate, 0, false},
                                 {"FLAG", TFieldType::ftBoolean, 0, false},
                                 {"NOTES", TFieldType::ftMemo, 0, false}},
                                {}};
        dataSet.Open();
        // Puts the dataset in insert state; the setters in the tests rely on it, since none of
        // them calls Edit.
        dataSet.Append();
    }
    TField& field(const std::string& name) { return *dataSet.FieldByName(name); }

    MemoryDataSet dataSet;
};

struct TextCase {
    const char* field;
    const char* text;
    const char* asString;
};

class FieldTextTest : public FieldTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FieldTextTest, TextIsConvertedToTheFieldsType) {
    field(GetParam().field).SetText(GetParam().text);
    EXPECT_EQ(field(GetParam().field).AsString(), GetParam().asString);
}

// NAME holds five characters, not bytes: Ñandú fits although it takes seven bytes in UTF-8. CODE
// is padded with blanks to its size of 4, SMALL drops the surrounding blanks, and empty text in
// WHOLE reads back as empty, not as 0.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldTextTest,
                         ::testing::Values(TextCase{"NAME", "Ñandúes", "Ñandú"}, TextCase{"CODE", "AB", "AB  "},
                                           TextCase{"SMALL", " -12 ", "-12"}, TextCase{"WHOLE", "70000", "70000"},
                                           TextCase{"REAL", "2.5", "2.5"},
                                           TextCase{"WHEN", "24/12/2026 10:30:00", "24/12/2026 10:30:00"},
                                           TextCase{"DAY", "01/02/2026", "01/02/2026"},
                                           TextCase{"FLAG", "true", "True"},
                                           TextCase{"NOTES", "first\r\nsecond", "first\r\nsecond"},
                                           TextCase{"WHOLE", "", ""}));

class FieldRefusalTest : public FieldTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FieldRefusalTest, TextThatDoesNotConvertRaisesAndKeepsTheValue) {
    TField& refused = field(GetParam().first);
    EXPECT_THROW(refused.SetText(GetParam().second), EConvertError);
    // The value before the attempt was the new row's null, so null here means nothing was half
    // stored.
    EXPECT_TRUE(refused.IsNull());
}

// Dates are read day first, so 32/01/2026 fails on its day.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldRefusalTest,
                         ::testing::Values(std::pair{"SMALL", "1a"}, std::pair{"WHOLE", "x"}, std::pair{"REAL", "1,2,3"},
                                           std::pair{"WHEN", "32/01/2026"}, std::pair{"FLAG", "maybe"}));

TEST_F(FieldTest, IntegersOutsideTheirRangeAreRefused) {
    // A 16-bit field ends at 32767, so 40000 raises instead of wrapping round; the lowest value,
    // -32768, is still accepted.
    EXPECT_THROW(field("SMALL").SetAsInteger(40000), EDatabaseError);
    field("SMALL").SetAsInteger(-32768);
    EXPECT_EQ(field("SMALL").AsInteger(), -32768);
}

TEST_F(FieldTest, NullReadsAsEmptyTextAndZero) {
    EXPECT_TRUE(field("REAL").IsNull());
    EXPECT_EQ(field("REAL").AsString(), "");
    EXPECT_EQ(field("REAL").AsFloat(), 0);
    EXPECT_EQ(field("WHOLE").AsInteger(), 0);
    field("REAL").SetAsFloat(3);
    field("REAL").Clear();
    EXPECT_TRUE(field("REAL").IsNull());
}

TEST_F(FieldTest, DatesKeepTheirKindsPart) {
    // A date counts whole days and the time is a fraction, so noon adds 0.5. DAY drops that half
    // and WHEN keeps it.
    const double moment = EncodeDate(2026, 3, 4) + EncodeTime(12, 0, 0, 0);
    field("DAY").SetAsDateTime(moment);
    field("WHEN").SetAsDateTime(moment);
    EXPECT_EQ(field("DAY").AsDateTime(), EncodeDate(2026, 3, 4));
    EXPECT_EQ(field("WHEN").AsDateTime(), moment);
    field("WHEN").SetDisplayFormat("yyyy-mm-dd hh:nn");
    EXPECT_EQ(field("WHEN").DisplayText(), "2026-03-04 12:00");
}

TEST_F(FieldTest, DisplayTextShowsCurrencyAndFormats) {
    // The cast is unchecked and relies on an ftFloat column being created as a TFloatField.
    auto& real = static_cast<TFloatField&>(field("REAL"));
    real.SetAsFloat(-1234.5);
    EXPECT_EQ(real.DisplayText(), "-1234.5");
    real.SetCurrency(true);
    // The sign comes before the currency text, with grouping and two decimals; Text, the form used
    // for editing, stays plain.
    EXPECT_EQ(real.DisplayText(), "-" + FormatSettings().CurrencyString + "1,234.50");
    EXPECT_EQ(real.Text(), "-1234.5");
    // An explicit format wins over the currency setting, so symbol and grouping disappear.
    real.SetDisplayFormat("0.000");
    EXPECT_EQ(real.DisplayText(), "-1234.500");
}

TEST_F(FieldTest, LabelAndWidthDefaultToTheNameAndSize) {
    EXPECT_EQ(field("NAME").DisplayLabel(), "NAME");
    EXPECT_EQ(field("NAME").DisplayWidth(), 5);
    // REAL has size 0, so its width falls back to 10 where NAME takes its size of 5.
    EXPECT_EQ(field("REAL").DisplayWidth(), 10);
    field("NAME").SetDisplayLabel("Nombre");
    EXPECT_EQ(field("NAME").DisplayLabel(), "Nombre");
}

}  // namespace
