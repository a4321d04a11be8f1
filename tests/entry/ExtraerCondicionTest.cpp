#include "entry/ExtraerCondicion.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* filtro;
    const char* condicion;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "[" << c.filtro << "]";
}

class ExtraerCondicionTest : public testing::TestWithParam<Case> {};

TEST_P(ExtraerCondicionTest, ReducesTheFilterToItsCondition) {
    std::string filtro = GetParam().filtro;
    ExtraerCondicion(filtro);
    EXPECT_EQ(filtro, GetParam().condicion) << "filter: [" << GetParam().filtro << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraerCondicionTest,
    testing::Values(
        Case{"COD_EMPL = 5", ""},                                      // no token begins with AND
        Case{"AND COD_EMPL = 5", "AND"},                               // unquoted: only the first word
        Case{"x \"AND COD_EMPL = 5\" y", "AND COD_EMPL = 5"},          // quoted: the whole condition
        Case{"\"  and cod_empl = 5  \"", "and cod_empl = 5"},          // lower case kept, trimmed
        Case{"ANDES \"AND COD_EMPL = 5\"", "ANDES"},                   // any word beginning with AND
        Case{"\"unclosed AND x", "AND"},                               // unclosed quote dropped
        Case{"   \"AND A = 1\"", "AND A = 1"},                         // leading blanks
        Case{"x\tAND y", ""},                                          // a tab does not separate
        Case{"x \tAND", "AND"},                                        // control characters trimmed off a token
        Case{"\"\" AND", "AND"},                                       // empty quoted token
        Case{"\"AND \"\"AND B\"", "AND"}));                            // the first of two

TEST(ExtraerCondicionLargo, FindsTheConditionAtTheEndOfALongFilter) {
    std::string filtro;
    while (filtro.size() < 400000) filtro += "xy ";
    filtro += " \"and B = 2\"  ";
    ExtraerCondicion(filtro);
    EXPECT_EQ(filtro, "and B = 2");
}

}  // namespace
