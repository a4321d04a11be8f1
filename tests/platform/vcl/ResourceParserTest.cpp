/*
 * Feeds small resource texts to ParseResource and checks the tree of nodes and values it returns,
 * or the line and column of the error it throws. Single values go through a helper that wraps one
 * property in a minimal form, while block structure and failures use whole texts. The last test
 * builds deeply nested input to pin down where the nesting limit takes effect. The expected places
 * can be worked out by counting from 1 in the text given.
 */
#include <gtest/gtest.h>

#include "platform/vcl/ResourceError.h"
#include "platform/vcl/ResourceLexer.h"
#include "platform/vcl/ResourceTree.h"

namespace {

// The value of the only property of a one-line resource body.
ResourceValue valueOf(const std::string& property) {
    const ResourceNode root = ParseResource("object f: TForm\n  " + property + "\nend\n", "Values.dfm");
    EXPECT_EQ(root.properties.size(), 1u);
    return root.properties.at(0).value;
}

TEST(ResourceParserTest, ReadsNumbersOfEveryForm) {
    EXPECT_EQ(valueOf("A = 42").integer, 42);
    EXPECT_EQ(valueOf("A = -11").integer, -11);
    EXPECT_EQ(valueOf("A = $00FBFBFB").integer, 0x00FBFBFB);
    EXPECT_EQ(valueOf("A = $80000018").integer, 0x80000018);
    EXPECT_EQ(valueOf("A = 1.5").kind, ResourceValue::Kind::Float);
    // An exponent makes it a float as well: -2.5 * 10^2 = -250.
    EXPECT_DOUBLE_EQ(valueOf("A = -2.5E2").number, -250);
}

TEST(ResourceParserTest, JoinsStringPiecesCodePointsAndContinuations) {
    EXPECT_EQ(valueOf("S = 'it''s'").text, "it's");
    // The quoted pieces and the code #243 have no blanks between them and form one string; the
    // code becomes the UTF-8 bytes of that character.
    EXPECT_EQ(valueOf("S = 'Versi'#243'n'").text, "Versi\u00f3n");
    EXPECT_EQ(valueOf("S = 'a'#13#10'b'").text, "a\r\nb");
    // Codes may be decimal or, after $, hexadecimal: 8364 is 0x20AC, the euro sign, and $41 is A.
    // They also reach beyond one byte.
    EXPECT_EQ(valueOf("S = #8364#$41").text, "\u20acA");
    EXPECT_EQ(valueOf("S = 'Men\u00fa'").text, "Men\u00fa") << "resource texts are UTF-8";
    // A plus sign at the end of a line carries the string on to the next one.
    EXPECT_EQ(valueOf("S = 'uno ' +\n    'dos'").text, "uno dos");
    EXPECT_EQ(valueOf("S = ''").text, "");
}

TEST(ResourceParserTest, ReadsIdentifiersSetsListsCollectionsAndBinaryData) {
    const ResourceValue reference = valueOf("R = FrmNmZolta.DCOMCnction");
    EXPECT_EQ(reference.kind, ResourceValue::Kind::Identifier);
    EXPECT_EQ(reference.text, "FrmNmZolta.DCOMCnction");

    const ResourceValue set = valueOf("S = [biSystemMenu, biMinimize]");
    EXPECT_EQ(set.AsStrings(), (std::vector<std::string>{"biSystemMenu", "biMinimize"}));
    EXPECT_TRUE(valueOf("S = []").list.empty());

    // Three elements, not four: the plus joins 'M' and 'x', while a mere line break separates
    // elements.
    const ResourceValue list = valueOf("L.Strings = (\n    'A'\n    'M' +\n  'x'\n    'T')");
    EXPECT_EQ(list.AsStrings(), (std::vector<std::string>{"A", "Mx", "T"}));

    const ResourceValue items = valueOf("C = <\n  item\n    Value = 100\n    SizeStyle = ssAbsolute\n  end\n  item\n  end>");
    ASSERT_EQ(items.items.size(), 2u);
    EXPECT_EQ(items.items[0].properties.at(1).first, "SizeStyle");
    EXPECT_EQ(items.items[0].properties.at(1).second.line, 5);
    // An item without properties still counts as an item.
    EXPECT_TRUE(items.items[1].properties.empty());

    // Digits of either case are accepted, and line breaks may fall between bytes.
    EXPECT_EQ(valueOf("B = {\n  0A0b\n  FF}").bytes, (std::vector<std::uint8_t>{0x0A, 0x0B, 0xFF}));
}

TEST(ResourceParserTest, ReadsBlocksWithTheirKindsIndexesAndPlaces) {
    const ResourceNode root = ParseResource(
        "inherited FrmNmZolta: TFrmNmZolta\n"
        "  inherited GridPanel2: TGridPanel\n"
        "  end\n"
        "  inline Frame1: TFrame1 [3]\n"
        "  end\n"
        "  object TPanel\n"
        "  end\n"
        "end\n",
        "Blocks.dfm");
    EXPECT_EQ(root.kind, ResourceNode::Kind::Inherited);
    EXPECT_EQ(root.className, "TFrmNmZolta");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].kind, ResourceNode::Kind::Inherited);
    EXPECT_EQ(root.children[1].kind, ResourceNode::Kind::Inline);
    EXPECT_EQ(root.children[1].index, 3);
    // A block's place is that of its opening keyword: the fourth line, after two blanks.
    EXPECT_EQ(root.children[1].line, 4);
    EXPECT_EQ(root.children[1].column, 3);
    // A single word with no colon is the class, and the name stays empty.
    EXPECT_EQ(root.children[2].name, "");
    EXPECT_EQ(root.children[2].className, "TPanel");
}

TEST(ResourceParserTest, ReportsThePlaceOfMalformedText) {
    struct Case {
        const char* text;
        int line;
        int column;
    };
    for (const Case& item : {Case{"object f: TForm\n  A = {0}\nend", 2, 7}, Case{"object f: TForm\n  A = 12x\nend", 2, 7},
                             Case{"object f: TForm\n  A = ~\nend", 2, 7}, Case{"object f: TForm\n  A = (1\n", 3, 1},
                             Case{"object f: TForm\nend\nend", 3, 1}, Case{"thing f: TForm\nend", 1, 1},
                             Case{"object f: TForm\n  A = [x y]\nend", 2, 10}}) {
        try {
            ParseResource(item.text, "Bad.dfm");
            ADD_FAILURE() << item.text;
        } catch (EResourceError& error) {
            EXPECT_EQ(error.Line, item.line) << item.text << ": " << error.Message;
            EXPECT_EQ(error.Column, item.column) << item.text << ": " << error.Message;
        }
    }
}

// Components, lists or collections inside one another, `levels` deep.
std::string NestedObjects(int levels) {
    std::string text;
    // One object to a line, so the block at level n opens on line n, column 1.
    for (int i = 0; i < levels; ++i) text += "object c" + std::to_string(i) + ": TPanel\n";
    for (int i = 0; i < levels; ++i) text += "end\n";
    return text;
}

// The enclosing object is itself a level, so n nested values reach level n + 1: 99 lists are the
// most that fit in 100.
std::string NestedValue(const std::string& open, const std::string& close, int levels) {
    std::string value;
    for (int i = 0; i < levels; ++i) value += open;
    for (int i = 0; i < levels; ++i) value += close;
    return "object f: TForm\n  A = " + value + "\nend\n";
}

TEST(ResourceParserTest, RefusesNestingPastAHundredLevelsWhereItGoesTooDeep) {
    EXPECT_NO_THROW(ParseResource(NestedObjects(100), "Deep.dfm"));
    EXPECT_NO_THROW(ParseResource(NestedValue("(", ")", 99), "Deep.dfm"));
    // The 101st level is where each error must point. The k-th list bracket is at column 6 + k, so
    // the 100th, inside the object, is at 106. "<item B = " is ten characters long, which puts the
    // 100th collection at 7 + 99 * 10 = 997. The huge counts must fail at the same place as the
    // small ones, that is, without first descending through the rest.
    const struct Case {
        const char* what;
        std::string text;
        int line;
        int column;
    } cases[] = {
        {"101 components", NestedObjects(101), 101, 1},
        {"30,000 components", NestedObjects(30000), 101, 1},
        {"100 lists in a component", NestedValue("(", ")", 100), 2, 106},
        {"10,000 lists", NestedValue("(", ")", 10000), 2, 106},
        {"collections", NestedValue("<item B = ", "end>", 200), 2, 997},
    };
    for (const Case& c : cases) {
        try {
            ParseResource(c.text, "Deep.dfm");
            ADD_FAILURE() << c.what << " were read";
        } catch (const EResourceError& error) {
            EXPECT_EQ(error.Line, c.line) << c.what;
            EXPECT_EQ(error.Column, c.column) << c.what;
            // Only this part of the message is fixed; the text around it may vary.
            EXPECT_NE(error.Message.find("Nesting deeper than 100 levels"), std::string::npos) << error.Message;
        }
    }
}

}  // namespace
