/*
 * Drives the navigator through BtnClick, as a user pressing its buttons would, over an open
 * dataset of three rows. Dialog answers are queued in advance, and the dialogs shown are examined
 * afterwards. The tests cover the question before a delete, the row kept after a refresh, and
 * which buttons are visible.
 */
#include "platform/suite/TVNavegador.h"

#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

class TVNavegadorTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        navigator->SetDataSource(source);
        dataSet->Open();
    }

    // Placed while the fixture is being constructed, so the navigator exists by the time SetUp
    // connects it to the data source.
    TVNavegador* navigator = Place<TVNavegador>();
};

TEST_F(TVNavegadorTest, DeleteAsksYesOrNoInTheSuitesWords) {
    // The answer must be queued before the click, because the dialog opens and closes inside
    // BtnClick. After No the row count is still 3.
    Headless().AnswerButton(mrNo);
    navigator->BtnClick(TNavigateBtn::nbDelete);
    EXPECT_EQ(dataSet->RecordCount(), 3);
    Headless().AnswerButton(mrYes);
    navigator->BtnClick(TNavigateBtn::nbDelete);
    EXPECT_EQ(dataSet->RecordCount(), 2);
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "¿Desea borrar el registro actual?");
    EXPECT_EQ(shown[0].buttons, (std::vector<TModalResult>{mrYes, mrNo}));
}

TEST_F(TVNavegadorTest, RefreshFetchesAgainAndKeepsTheRowNumber) {
    dataSet->Last();
    // Removes a row behind the dataset's back, so its count can change only by fetching again.
    dataSet->source.rows.pop_back();
    navigator->BtnClick(TNavigateBtn::nbRefresh);
    EXPECT_EQ(dataSet->RecordCount(), 2);
    // The dataset stood on row 3, which no longer exists, so it lands on the last one, row 2. Row
    // 1 still exists in the second round and is kept.
    EXPECT_EQ(dataSet->RecNo(), 2);
    dataSet->First();
    navigator->BtnClick(TNavigateBtn::nbRefresh);
    EXPECT_EQ(dataSet->RecNo(), 1);
}

TEST_F(TVNavegadorTest, HidingButtonsTakesThemOutOfTheVisibleSetForGood) {
    using enum TNavigateBtn;
    navigator->SetVisibleButtons({nbFirst, nbPrior, nbInsert, nbEdit, nbPost, nbCancel});
    // nbRefresh is not visible to begin with, and nbEdit is hidden twice; neither does harm. The
    // six buttons become five, then nbInsert, nbPost and nbCancel.
    navigator->HideButtons({nbEdit, nbRefresh});
    navigator->HideButtons({nbFirst, nbPrior, nbEdit});
    EXPECT_EQ(navigator->VisibleButtons(), (TNavButtonSet{nbInsert, nbPost, nbCancel}));
    // An empty set hides nothing more and brings nothing back.
    navigator->HideButtons({});
    EXPECT_EQ(navigator->VisibleButtons(), (TNavButtonSet{nbInsert, nbPost, nbCancel}));
}

TEST_F(TVNavegadorTest, ResourceGivesTheVisibleButtonsAndHints) {
    constexpr std::string_view text = R"(object NavigatorForm: TResourceForm
  object VNvgdrFrm: TVNavegador
    Left = 144
    Top = 4
    Width = 252
    Height = 28
    VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel]
    Flat = True
    Hints.Strings = (
      'Primero'
      'Anterior'
      'Siguiente'
      'Ultimo'
      'Nuevo'
      'Borrar'
      'Editar'
      'Aplicar'
      'Descartar'
      'Refrescar')
    ParentShowHint = False
    ShowHint = True
    TabOrder = 1
  end
end
)";
    auto* loaded = FindComponentAs<TVNavegador>(*LoadForm("VNavegadorTest.dfm", text), "VNvgdrFrm");
    EXPECT_FALSE(loaded->ButtonVisible(TNavigateBtn::nbRefresh));
    EXPECT_TRUE(loaded->ButtonVisible(TNavigateBtn::nbCancel));
    // Hints go by the button's position: "Aplicar" is the eighth line and nbPost the eighth
    // button.
    EXPECT_EQ(loaded->ButtonHint(TNavigateBtn::nbPost), "Aplicar");
    EXPECT_TRUE(loaded->Flat());
}

}  // namespace
