/*
 * Checks the static lookup from a field name to its zero-based grid column, which must work while
 * the shared instance pointer is still null.
 */
#include "platform/gnforms/TDtmGnLibre.h"

#include <gtest/gtest.h>

#include "platform/dbctrls/DBGrid.h"

namespace {

TEST(TDtmGnLibreTest, NumeroColumnaFindsTheColumnOfAFieldBeforeTheSharedInstanceExists) {
    ASSERT_EQ(DtmGnLibre, nullptr);
    TComponent root(nullptr);
    auto* grid = new TDBGrid(&root);
    // COD_EMPO stands at 0 and 3, so the result 0 shows that the first match wins.
    for (const char* name : {"COD_EMPO", "DtfNmbEmpr", "COD_EMPL", "COD_EMPO"}) grid->Columns().Add()->SetFieldName(name);
    EXPECT_EQ(TDtmGnLibre::NumeroColumna(*grid, "COD_EMPL"), 2);
    EXPECT_EQ(TDtmGnLibre::NumeroColumna(*grid, "cod_empo"), 0) << "the first column of the field, in any case";
    EXPECT_EQ(TDtmGnLibre::NumeroColumna(*grid, "VAL_TRAN"), -1);
}

}  // namespace
