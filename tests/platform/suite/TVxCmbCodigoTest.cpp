/*
 * Checks a combo box that shows one text and gives another as its code, first as loaded with no
 * items and then with two filled lists.
 */
#include "platform/suite/TVxCmbCodigo.h"

#include <gtest/gtest.h>

#include "SuiteForm.h"

namespace {

constexpr std::string_view kResource = R"(object Form: TSuiteTestForm
  object CmbCampos: TVxCmbCodigo
    Left = 13
    Top = 23
    Width = 190
    Height = 21
    DropDownCount = 15
    ItemHeight = 13
    TabOrder = 2
    Text = 'CmbCampos'
    OnClick = Click
  end
end
)";

using TVxCmbCodigoTest = HeadlessTest;

TEST_F(TVxCmbCodigoTest, ShowsTheItemAndGivesItsCode) {
    TComponent root(nullptr);
    auto* form = new TSuiteTestForm(&root, kResource);
    auto* combo = FindComponentAs<TVxCmbCodigo>(*form, "CmbCampos");
    EXPECT_EQ(combo->DropDownCount(), 15);
    // The text from the resource stands although it is no item, so there is no index and the code
    // is empty.
    EXPECT_EQ(combo->Text(), "CmbCampos");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Codigo(), "");

    // The two lists are matched by position: index 0 shows "Identificación" and gives "COD_EMPL".
    for (const char* item : {"Identificación", "Nombres"}) combo->Items().Add(item);
    for (const char* code : {"COD_EMPL", "NOM_EMPL"}) combo->Codigos().Add(code);
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), "Identificación");
    EXPECT_EQ(combo->Codigo(), "COD_EMPL");
    EXPECT_EQ(form->trace, "") << "setting the index from code runs no event";

    // Choose acts as the user would and runs OnClick, unlike SetItemIndex above.
    combo->Choose(1);
    EXPECT_EQ(combo->Codigo(), "NOM_EMPL");
    EXPECT_EQ(form->trace, "Click(CmbCampos) ");
    EXPECT_THROW(combo->SetItemIndex(2), EListError);
}

}  // namespace
