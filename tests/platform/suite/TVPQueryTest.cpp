/*
 * Checks that a query button loaded from resource text drops its connection when that connection
 * is freed, and that its click still reaches the form afterwards.
 */
#include "platform/suite/TVPQuery.h"

#include <gtest/gtest.h>

#include "SuiteForm.h"

namespace {

constexpr std::string_view kResource = R"(object Form: TSuiteTestForm
  object VPQuery1: TVPQuery
    Left = 8
    Flat = True
    NumGlyphs = 2
    OnClick = Click
  end
end
)";

using TVPQueryTest = HeadlessTest;

TEST_F(TVPQueryTest, KeepsItsConnectionUntilTheConnectionGoesAway) {
    TComponent root(nullptr);
    auto* form = new TSuiteTestForm(&root, kResource);
    auto* button = FindComponentAs<TVPQuery>(*form, "VPQuery1");
    auto* connection = new SDCOMConnection(&root);
    button->SetServidor(connection);
    EXPECT_EQ(button->Servidor(), connection);
    connection->Free();
    EXPECT_EQ(button->Servidor(), nullptr);

    // The click comes after the connection is gone, so it also shows that OnClick needs no
    // connection.
    button->Click();
    EXPECT_EQ(form->trace, "Click(VPQuery1) ");
}

}  // namespace
