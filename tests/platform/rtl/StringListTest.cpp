/*
 * Checks the comma text splitter and joiner, and the string list that reads and writes the same
 * form. The list checks cover editing by position, lookup without regard to case, objects attached
 * to lines, name=value lines and multi-line text. Several of them compare CommaText to see the
 * whole content at once, so they also depend on the quoting rules tested first.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Classes.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Exceptions.h"

using Items = std::vector<std::string>;

TEST(CommaText, SplitsAtCommasAndBlanksKeepingQuotedItemsWhole) {
    struct Case {
        const char* text;
        Items expected;
    };
    // Blanks separate items as commas do, but blanks around a comma belong to it: "  a ,  b  " has
    // two items. Two commas with only blanks between them enclose an empty item, and a comma at
    // either end adds one. Text of blanks alone has no items, while a bare pair of quotes has one
    // empty item. Inside quotes, a doubled quote stands for one.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b\tc", {"a", "b", "c"}},
        {"  a ,  b  ", {"a", "b"}},
        {"\"x y\",\"p,q\"", {"x y", "p,q"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"a, ,b", {"a", "", "b"}},
        {"\"\"", {""}},
        {"", {}},
        {"   ", {}},
        {"\"open ended", {"open ended"}},
        {"ab\"c d\"", {"ab\"c", "d\""}},  // a quote inside an item is an ordinary character
        {"Año,Niño", {"Año", "Niño"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommaText(c.text), c.expected) << c.text;
}

TEST(CommaText, JoinQuotesWhatWouldNotSplitBack) {
    EXPECT_EQ(JoinCommaText({"a", "b c", "d,e", "say \"hi\"", "", "ñ"}), "a,\"b c\",\"d,e\",\"say \"\"hi\"\"\",,ñ");
    // An empty item on its own has to be quoted, because the empty text splits into no items.
    // Between other items the commas already mark its place.
    EXPECT_EQ(JoinCommaText({""}), "\"\"");
    EXPECT_EQ(JoinCommaText({}), "");
    for (const Items& items : {Items{"a", "b c", "d,e", "say \"hi\"", "", "ñ"}, Items{""}, Items{"x", ""}, Items{}})
        EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
}

TEST(StringList, AddInsertDeleteAndIndexOf) {
    TStringList list;
    EXPECT_EQ(list.Add("one"), 0);
    EXPECT_EQ(list.Add("two"), 1);
    list.Insert(0, "zero");
    // Inserting at the position equal to the count is allowed and appends; the list holds three
    // lines here.
    list.Insert(3, "three");
    EXPECT_EQ(list.CommaText(), "zero,one,two,three");
    list.Delete(1);
    // Both forms of access reach the stored line itself, so assigning or appending through them
    // changes the list.
    list[0] = "ZERO";
    list.Strings(1) += "!";
    EXPECT_EQ(list.CommaText(), "ZERO,two!,three");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf("zero"), 0);  // without regard to case
    EXPECT_EQ(list.IndexOf("four"), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOutOfRangeRaises) {
    TStringList list;
    list.Add("a");
    EXPECT_THROW(list.Strings(1), EListError);
    EXPECT_THROW(list[-1], EListError);
    EXPECT_THROW(list.Delete(1), EListError);
    // With one line, positions 0 and 1 accept an insert; 2 would leave a gap.
    EXPECT_THROW(list.Insert(2, "x"), EListError);
    EXPECT_THROW(list.Objects(1), EListError);
    EXPECT_THROW(list.Names(3), EListError);
}

TEST(StringList, ObjectsTravelWithTheirLines) {
    // Declared ahead of the lists, these objects are destroyed after them, so the lists never hold
    // a dangling address.
    TObject first, second;
    TStringList list;
    list.AddObject("a", &first);
    list.Add("b");
    // Inserting in front moves "a" and its object to position 1 and "b" to 2. The new line starts
    // with a null object.
    list.Insert(0, "c");
    list.SetObjects(2, &second);
    EXPECT_EQ(list.Objects(0), nullptr);
    EXPECT_EQ(list.Objects(1), &first);
    EXPECT_EQ(list.Objects(2), &second);
    list.Delete(0);
    EXPECT_EQ(list.Objects(0), &first);

    TStringList copy;
    copy.Add("old");
    // Assign drops the old line and takes over the object addresses along with the text; the
    // objects themselves are not duplicated.
    copy.Assign(list);
    EXPECT_EQ(copy.CommaText(), "a,b");
    EXPECT_EQ(copy.Objects(1), &second);
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    // "=x" has an empty name, which is why looking up the empty name finds "x", while "plain" has
    // no name to be found by.
    list.SetCommaText("COD_CCOS=5,POR_DIST=10,plain,=x,cod_ccos=7");
    EXPECT_EQ(list.Names(0), "COD_CCOS");
    EXPECT_EQ(list.ValueFromIndex(1), "10");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.ValueFromIndex(2), "");
    EXPECT_EQ(list.Values("cod_ccos"), "5");  // the first line of that name, without regard to case
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.Values(""), "x");
    EXPECT_EQ(list.IndexOfName("plain"), -1);  // a line without '=' has no name

    // One call covers three outcomes: a known name gets the new value in place, an unknown one is
    // appended, and an empty value deletes the first line of that name. The later cod_ccos=7
    // therefore survives. Only the first '=' divides a line, so "a=b" stays whole as a value.
    list.SetValues("POR_DIST", "20");
    list.SetValues("NEW", "a=b");
    list.SetValues("COD_CCOS", "");
    EXPECT_EQ(list.CommaText(), "POR_DIST=20,plain,=x,cod_ccos=7,NEW=a=b");
    EXPECT_EQ(list.Values("new"), "a=b");
}

TEST(StringList, TextWritesCrLfAndReadsAnyLineBreak) {
    TStringList list;
    // CR LF together count as one break, and the break at the end closes the fourth line without
    // opening a fifth.
    list.SetText("SELECT *\r\nFROM T\nWHERE A\rORDER BY B\r\n");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[3], "ORDER BY B");
    EXPECT_EQ(list.Text(), "SELECT *\r\nFROM T\r\nWHERE A\r\nORDER BY B\r\n");

    list.SetText("a\r\n\r\nb");
    EXPECT_EQ(list.CommaText(), "a,,b");
    // A lone break is one empty line, whereas empty text has no lines.
    list.SetText("\n");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], "");
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), "");

    std::string joined;
    list.SetCommaText("x,y");
    for (const std::string& line : list) joined += line;
    EXPECT_EQ(joined, "xy");
}
