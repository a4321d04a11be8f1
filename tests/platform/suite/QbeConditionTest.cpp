/*
 * Checks how a typed filter value becomes an SQL condition, and how the form of it kept in a saved
 * query turns back into the same SQL. The fixture supplies one field of each kind that matters:
 * small integer, float, text and date-time. Accepted input goes through ParseQbeCondition, and its
 * fileValue is then fed to readBack, which must reproduce the SQL exactly. Input that would read
 * back as something else may still run, but is marked as not savable and makes saving the query
 * throw. The sort order has its own parser, which accepts only columns from a given list.
 */
#include "platform/suite/QbeCondition.h"

#include <gtest/gtest.h>

#include "SuiteForm.h"
#include "platform/db/ClientDataSet.h"
#include "platform/suite/QbeQuery.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The saved-query reader's rule for one "[SQL]" entry N=V, as the master
// form applies it: what a saved value must rebuild.
std::string readBack(const TField& field, const std::string& name, const std::string& value) {
    // Keywords are searched in an upper-case copy, so "between" counts too, while the result is
    // built from the value as it was written.
    const std::string upper = UpperCase(value);
    const bool date = field.DataType() == TFieldType::ftDate || field.DataType() == TFieldType::ftDateTime;
    const bool text = IsTextFieldType(field.DataType());
    // Comparisons go first, so a value such as >'EXPRESS' is not taken for an expression. An empty
    // value is fine here: index 0 of an empty std::string reads as a null character.
    if (value[0] == '<' || value[0] == '>') return name + value;
    if (date && Pos("BETWEEN", upper) > 0) return name + " " + value;
    if (date) return name + "='" + value + "'";
    // Cuts the first four characters wherever the word was found, so "EXPR COD IN (1, 2)" gives "
    // COD IN (1, 2)" with its leading blank, but a plain text "EXPRESS" would shrink to "ESS".
    if (Pos("EXPR", upper) > 0) return value.substr(4);
    if (Pos("BETWEEN", upper) > 0) return name + " " + value;
    if (text && value.find('%') != std::string::npos) return name + " like '" + value + "'";
    // The quotes are added without doubling those inside, so the saved value must already carry
    // O''Brien to rebuild 'O''Brien'.
    if (text) return name + "='" + value + "'";
    return name + "=" + value;
}

class QbeConditionTest : public ::testing::Test {
protected:
    QbeConditionTest() {
        AddTestField<TSmallintField>(dataSet, "COD");
        AddTestField<TFloatField>(dataSet, "NIT");
        AddTestField<TStringField>(dataSet, "NOM", 40);
        AddTestField<TDateTimeField>(dataSet, "FEC");
    }

    TClientDataSet dataSet{nullptr};
};

struct Case {
    const char* field;
    const char* input;
    const char* sql;
};

// Each input is checked twice, once for its SQL and once through readBack. Quotes typed around a
// text are taken as delimiters, so blanks inside them survive and ''' OR 1=1 OR ''' stays a single
// literal; an AND inside quotes does not split a BETWEEN.
TEST_F(QbeConditionTest, ValuesBecomeLiteralsAndTheSavedValueRebuildsTheSameCondition) {
    const Case cases[] = {
        {"COD", "5", "COD=5"},
        {"COD", " = 5 ", "COD=5"},
        {"NIT", "1234.50", "NIT=1234.5"},
        {"COD", ">=5", "COD>=5"},
        {"COD", "<> 7", "COD<>7"},
        {"COD", "BETWEEN 1 AND 5", "COD BETWEEN 1 AND 5"},
        {"NOM", "O'Brien", "NOM='O''Brien'"},
        {"NOM", "'quoted'", "NOM='quoted'"},
        {"NOM", "''", "NOM=''"},
        {"NOM", "'  Calle 5  '", "NOM='  Calle 5  '"},
        {"NOM", "''' OR 1=1 OR '''", "NOM=''' OR 1=1 OR '''"},
        {"NOM", "ab%", "NOM like 'ab%'"},
        {"NOM", ">M", "NOM>'M'"},
        {"NOM", "BETWEEN 'A AND B' AND C", "NOM BETWEEN 'A AND B' AND 'C'"},
        {"FEC", "05/03/2024", "FEC='05/03/2024'"},
        {"FEC", "5/3/2024", "FEC='05/03/2024'"},
        {"FEC", "<'01/02/2024'", "FEC<'01/02/2024'"},
        {"FEC", "between '01/01/2024' and 31/01/2024", "FEC BETWEEN '01/01/2024' AND '31/01/2024'"},
        {"COD", "EXPR COD IN (1, 2)", " COD IN (1, 2)"},
        {"NOM", ">EXPRESS", "NOM>'EXPRESS'"},
    };
    for (const Case& test : cases) {
        const TField& field = *dataSet.FieldByName(test.field);
        const QbeCondition condition = ParseQbeCondition(field, test.field, test.input);
        EXPECT_EQ(condition.sql, test.sql) << test.input;
        EXPECT_TRUE(condition.savable) << test.input;
        EXPECT_EQ(readBack(field, test.field, condition.fileValue), test.sql) << test.input;
    }
    // Blank input is no error: it yields an empty condition.
    EXPECT_EQ(ParseQbeCondition(*dataSet.FieldByName("COD"), "COD", "   ").sql, "");
}

TEST_F(QbeConditionTest, ValuesThatDoNotFitTheirFieldAreRefused) {
    const Case cases[] = {
        {"COD", "abc", ""},
        {"COD", "5; DELETE FROM NM_ZOLTA", ""},
        {"COD", "1 OR 1=1", ""},
        {"COD", ">", ""},
        {"COD", "BETWEEN 1", ""},
        {"FEC", "32/01/2024", ""},
        {"FEC", "EXPR 1=1", ""},
        {"NOM", "EXPR", ""},
    };
    for (const Case& test : cases)
        EXPECT_THROW(ParseQbeCondition(*dataSet.FieldByName(test.field), test.field, test.input), EConvertError)
            << test.input;
}

// All of these give valid SQL, but the reader tests for its keywords and signs before it treats a
// value as text. "=<abc" means the text <abc, which would come back as a comparison, and a line
// break cannot fit into a one-line entry.
TEST_F(QbeConditionTest, TextsTheReaderWouldTakeForAnotherFormRunButCannotBeSaved) {
    const TField& nom = *dataSet.FieldByName("NOM");
    for (const char* input : {"EXPRESS", "in between", "BETWEEN 'A' AND 'expr'", "yyyy", "=<abc", "= '> 1 OR 1=1'",
                              "E\rm", "EXPR NOM IS NULL\nOR 1=1"}) {
        const QbeCondition condition = ParseQbeCondition(nom, "NOM", input);
        EXPECT_FALSE(condition.sql.empty()) << input;
        EXPECT_FALSE(condition.savable) << input;
        const QbeQuery query{{condition}, {}};
        EXPECT_THROW(query.SaveToFile("c:\\Vorlix\\Consultas\\x.vqb"), EConvertError) << input;
    }
}

// Column names match in any case and come back in the list's spelling, a missing direction means
// ascending, and the trailing comma adds no entry.
TEST_F(QbeConditionTest, TheOrderNamesListedColumnsWithTheirDirection) {
    const std::vector<std::string> names{"COD", "NOM"};
    const std::vector<QbeSort> sorts = ParseQbeOrder("nom desc, COD ,", names);
    ASSERT_EQ(sorts.size(), 2u);
    EXPECT_EQ(sorts[0].field, "NOM");
    EXPECT_TRUE(sorts[0].descending);
    EXPECT_EQ(sorts[1].field, "COD");
    EXPECT_FALSE(sorts[1].descending);
    EXPECT_THROW(ParseQbeOrder("COD sideways", names), EConvertError);
    // FEC is refused because it is missing from the names passed in; the parser is given no data
    // set to look in.
    EXPECT_THROW(ParseQbeOrder("FEC", names), EConvertError);
    EXPECT_THROW(ParseQbeOrder("COD; DROP TABLE X", names), EConvertError);
}

}  // namespace
