/*
 * Checks the XML packet form of a row set from both sides: what is written must read back equal,
 * and what could not be read back must be refused with EDatabaseError. Most tests build a small
 * RowSet, write it, and compare either the text or the rows read from it. Others hand the reader
 * packets written by hand, with bad types, bad values or stray elements. The last one takes the
 * same packet through a file with a client data set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/db/DataPacket.h"
#include "platform/rtl/DateUtils.h"
#include "tests/platform/db/MemoryDataSet.h"

namespace {

// One column of each kind the tests cover and two rows: a full one, and one with nothing but the
// required TEXT. The fixed text is already padded to its width of 6, and the picture gives its
// length of 3 explicitly, because its first byte is zero and would end a plain literal.
RowSet EveryKind() {
    return RowSet{{{"TEXT", TFieldType::ftString, 40, true},
                   {"FIXED", TFieldType::ftFixedChar, 6, false},
                   {"SMALL", TFieldType::ftSmallint, 0, false},
                   {"WHOLE", TFieldType::ftInteger, 0, false},
                   {"REAL", TFieldType::ftFloat, 0, false},
                   {"MONEY", TFieldType::ftCurrency, 0, false},
                   {"DAY", TFieldType::ftDate, 0, false},
                   {"MOMENT", TFieldType::ftDateTime, 0, false},
                   {"NOTES", TFieldType::ftMemo, 0, false},
                   {"PICTURE", TFieldType::ftBlob, 0, false}},
                  {{Variant("Niño & \"Ñandú\" <ok>"), Variant("A     "), Variant(std::int16_t{-3}), Variant(70000),
                    Variant(0.1), Variant(999999999999999.0), Variant::FromDate(EncodeDate(2026, 2, 28)),
                    Variant::FromDate(EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 125)),
                    Variant("line one\r\nline 'two'\ttabbed"), Variant(std::string("\x00\x01\xff", 3))},
                   {Variant("sólo"), Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(),
                    Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null()}}};
}

// The count assertions come before the loops that index by the expected sizes; when one fails, it
// leaves this helper before reading past the end.
void ExpectSameRows(const RowSet& actual, const RowSet& expected) {
    ASSERT_EQ(actual.fields.size(), expected.fields.size());
    for (std::size_t i = 0; i < expected.fields.size(); ++i) {
        EXPECT_EQ(actual.fields[i].name, expected.fields[i].name);
        EXPECT_EQ(actual.fields[i].type, expected.fields[i].type) << expected.fields[i].name;
        EXPECT_EQ(actual.fields[i].required, expected.fields[i].required);
        // Width is compared for sized text alone. A memo is a text kind too, but the packet writes
        // no WIDTH for it.
        if (IsTextFieldType(expected.fields[i].type) && expected.fields[i].type != TFieldType::ftMemo) {
            EXPECT_EQ(actual.fields[i].size, expected.fields[i].size);
        }
    }
    ASSERT_EQ(actual.rows.size(), expected.rows.size());
    for (std::size_t r = 0; r < expected.rows.size(); ++r)
        for (std::size_t c = 0; c < expected.fields.size(); ++c)
            EXPECT_EQ(actual.rows[r][c], expected.rows[r][c]) << expected.fields[c].name << " of row " << r;
}

TEST(DataPacket, RowsWrittenAreReadBackEqual) {
    const RowSet rows = EveryKind();
    ExpectSameRows(ReadDataPacket(WriteDataPacket(rows.fields, rows.rows)), rows);
}

// Looks for pieces of the packet, so a failure names the piece that is missing. The milliseconds
// follow the seconds without a separator: 23:59:58 and 125 become 23:59:58125. The line break is
// written as references, since an XML reader may turn a raw one inside an attribute into a space.
// Empty values are left out, which reduces the second row to its TEXT.
TEST(DataPacket, WritesThePacketLayout) {
    const RowSet rows = EveryKind();
    const std::string packet = WriteDataPacket(rows.fields, rows.rows);
    for (const char* part :
         {R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)",
          R"(<FIELD attrname="TEXT" fieldtype="string" WIDTH="40" required="true"/>)",
          R"(<FIELD attrname="FIXED" fieldtype="string" WIDTH="6" SUBTYPE="FixedChar"/>)",
          R"(<FIELD attrname="MONEY" fieldtype="r8" SUBTYPE="Money"/>)",
          R"(<FIELD attrname="NOTES" fieldtype="bin.hex" SUBTYPE="Text"/>)",
          R"(</FIELDS><PARAMS/></METADATA><ROWDATA><ROW TEXT="Niño &amp; &quot;Ñandú&quot; &lt;ok>")",
          R"(DAY="20260228" MOMENT="19991231T23:59:58125")", R"(NOTES="line one&#13;&#10;line 'two')",
          R"(<ROW TEXT="sólo"/></ROWDATA></DATAPACKET>)"})
        EXPECT_NE(packet.find(part), std::string::npos) << part;
}

// Three ways to be no packet: another root element, a field type the reader does not know, and an
// attribute value whose closing quote is missing.
TEST(DataPacket, RefusesTextThatIsNoPacket) {
    EXPECT_THROW(ReadDataPacket("<html><body/></html>"), EDatabaseError);
    EXPECT_THROW(ReadDataPacket(R"(<DATAPACKET><FIELDS><FIELD attrname="A" fieldtype="r16"/></FIELDS>)"),
                 EDatabaseError);
    EXPECT_THROW(ReadDataPacket(R"(<DATAPACKET><ROW A="1)"), EDatabaseError);
}

// Both arguments are taken by value and moved, so a caller can pass braced lists without naming a
// vector.
RowSet OneRow(std::vector<FieldDescription> fields, std::vector<Variant> row) {
    return RowSet{std::move(fields), {std::move(row)}};
}

RowSet ReadBack(const RowSet& rows) {
    return ReadDataPacket(WriteDataPacket(rows.fields, rows.rows));
}

// Attribute names cannot hold blanks, an equals sign, parentheses or a leading digit, so such
// names need escaping. A_x0020_B and A B are both present on purpose: with the usual escape for a
// blank, the second would be written just like the first, and two columns would become one.
TEST(DataPacket, ColumnNamesThatNoXmlNameHoldsReadBack) {
    const RowSet rows = OneRow({{"NOMBRE COMPLETO", TFieldType::ftString, 20}, {"A=B", TFieldType::ftInteger},
                                {"1ER", TFieldType::ftInteger}, {"A_x0020_B", TFieldType::ftInteger},
                                {"A B", TFieldType::ftInteger}, {"_x", TFieldType::ftInteger},
                                {"COUNT(*)", TFieldType::ftInteger}, {"AÑO", TFieldType::ftInteger}},
                               {Variant("Ana"), Variant(1), Variant(2), Variant(3), Variant(4), Variant(5), Variant(6),
                                Variant(7)});
    ExpectSameRows(ReadBack(rows), rows);
}

// Day 0 is 30 December 1899, and the fraction counts forward from midnight even when the day is
// negative: -1.25 is 29 December at 06:00, not 18:00 the day before. Plain rounding down would
// move it. The largest value is the last second of the year 9999.
TEST(DataPacket, DateTimesBeforeTheEpochKeepTheirTime) {
    for (double days : {-1.25, -693000.5, -1.0, 0.75, 2958465.999988426}) {
        const RowSet rows = OneRow({{"MOMENT", TFieldType::ftDateTime}}, {Variant::FromDate(days)});
        EXPECT_EQ(ReadBack(rows).rows[0][0].AsDateTime(), days);
    }
}

TEST(DataPacket, ControlCharactersAreWrittenAsReferences) {
    // The literal is split after \x01 because the b that follows is a hexadecimal digit and would
    // be read as part of the escape.
    const RowSet rows = OneRow({{"TEXT", TFieldType::ftString, 10}}, {Variant("a\x01" "b\x1f")});
    const std::string packet = WriteDataPacket(rows.fields, rows.rows);
    // The references are decimal with at least two digits: 1 becomes 01, and 0x1f becomes 31.
    EXPECT_NE(packet.find(R"(TEXT="a&#01;b&#31;")"), std::string::npos) << packet;
    ExpectSameRows(ReadDataPacket(packet), rows);
}

// Each case holds a value or column that the packet could not give back as it was, so writing
// fails at once. The limits are 32767 for the small integer and 2147483647 for the integer. The
// first day of the year 1 is day -693593, which puts -700000 before it.
TEST(DataPacket, RefusesToWriteWhatWouldNotReadBack) {
    const struct Case {
        const char* what;
        RowSet rows;
    } cases[] = {
        {"a small integer past 16 bits", OneRow({{"SMALL", TFieldType::ftSmallint}}, {Variant(70000)})},
        {"an integer past 32 bits", OneRow({{"WHOLE", TFieldType::ftInteger}}, {Variant(std::int64_t{3000000000})})},
        {"a zero character", OneRow({{"TEXT", TFieldType::ftString, 5}}, {Variant(std::string("a\0b", 3))})},
        {"two columns of one name", OneRow({{"A", TFieldType::ftInteger}, {"A", TFieldType::ftInteger}}, {1, 2})},
        {"a column without a name", OneRow({{"", TFieldType::ftInteger}}, {Variant(1)})},
        {"a date before the year 1", OneRow({{"DAY", TFieldType::ftDate}}, {Variant::FromDate(-700000)})},
    };
    // The description is printed on failure, since the cases throw the same type of exception.
    for (const Case& c : cases) EXPECT_THROW(WriteDataPacket(c.rows.fields, c.rows.rows), EDatabaseError) << c.what;
}

// The reading side of the same rule: a value that does not fit its declared field is an error and
// is not cut or rounded. 70000 is beyond 16 bits, 1.5 is no integer, a repeated field name leaves
// a value without a clear column, and 2023 had no 29 February.
TEST(DataPacket, RefusesPacketsThatWouldLoseValues) {
    const auto packet = [](const std::string& fields, const std::string& row) {
        return "<DATAPACKET><METADATA><FIELDS>" + fields + "</FIELDS></METADATA><ROWDATA><ROW " + row +
               "/></ROWDATA></DATAPACKET>";
    };
    const std::string small = R"(<FIELD attrname="A" fieldtype="i2"/>)";
    for (const std::string& text :
         {packet(small, R"(A="70000")"), packet(small, R"(A="1.5")"), packet(small + small, R"(A="1")"),
          packet(R"(<FIELD attrname="A" fieldtype="string" WIDTH="?"/>)", ""),
          packet(R"(<FIELD attrname="A" fieldtype="time"/>)", R"(A="25:00:00")"),
          packet(R"(<FIELD attrname="A" fieldtype="date"/>)", R"(A="20230229")")})
        EXPECT_THROW(ReadDataPacket(text), EDatabaseError) << text;
}

// The FIELD element between the rows and the attribute B of the second row are ignored: columns
// come from the metadata, and both rows are still read.
TEST(DataPacket, OnlyTheFieldsOfTheMetadataAreColumns) {
    const RowSet read = ReadDataPacket(
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i4"/></FIELDS></METADATA>)"
        R"(<ROWDATA><ROW A="1"/><FIELD attrname="B" fieldtype="i4"/><ROW A="2" B="3"/></ROWDATA></DATAPACKET>)");
    ASSERT_EQ(read.fields.size(), 1u);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[1][0], Variant(2));
}

TEST(DataPacket, ClientDataSetSavesAndLoadsItsRows) {
    MemoryDataSet saved;
    saved.source = EveryKind();
    saved.Open();
    const char* root = std::getenv("VORLIX_ROOT");
    // The folder comes from the environment when it is set and is otherwise the temporary one.
    // Both branches have to give a string type, hence the conversion of the second.
    const std::filesystem::path folder = root ? root : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "packet.xml").string();
    saved.SaveToFile(file);

    TClientDataSet loaded(nullptr);
    loaded.LoadFromFile(file);
    // Compares the whole packet text of the two data sets, which covers fields and rows together.
    EXPECT_EQ(loaded.XMLData(), saved.XMLData());
    EXPECT_EQ(loaded.RecordCount(), 2);
    EXPECT_EQ(loaded.FieldByName("TEXT")->AsString(), "Niño & \"Ñandú\" <ok>");
    EXPECT_TRUE(loaded.FieldByName("FIXED")->DataType() == TFieldType::ftFixedChar);
    EXPECT_THROW(loaded.LoadFromFile((folder / "missing.xml").string()), EDatabaseError);
}

}  // namespace
