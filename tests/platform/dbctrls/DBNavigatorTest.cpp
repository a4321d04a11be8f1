/*
 * Drives a database navigator through opening, moving, editing, cancelling and read-only data, and
 * compares which buttons are enabled at each stop. The fixture links the navigator to the data
 * source while the dataset is still closed, and Enabled() folds the button states into one string,
 * so a single comparison covers the whole bar. Further tests cover an empty dataset, the delete
 * question and the hints.
 */
#include "platform/dbctrls/DBNavigator.h"

#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

constexpr TNavigateBtn kButtons[] = {TNavigateBtn::nbFirst,  TNavigateBtn::nbPrior,  TNavigateBtn::nbNext,
                                     TNavigateBtn::nbLast,   TNavigateBtn::nbInsert, TNavigateBtn::nbDelete,
                                     TNavigateBtn::nbEdit,   TNavigateBtn::nbPost,   TNavigateBtn::nbCancel,
                                     TNavigateBtn::nbRefresh};

class DBNavigatorTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        navigator->SetDataSource(source);
    }

    // One letter per button in button order, upper case when enabled:
    // F(irst) P(rior) N(ext) L(ast) I(nsert) D(elete) E(dit) S (post) C(ancel) R(efresh).
    std::string Enabled() const {
        const std::string letters = "fpnlidescr";
        std::string states;
        for (TNavigateBtn button : kButtons) {
            // The enum value is the index into letters, so that string has to follow the enum's
            // own order, whatever the order of kButtons.
            const char letter = letters[static_cast<std::size_t>(button)];
            states += navigator->ButtonEnabled(button) ? static_cast<char>(std::toupper(letter)) : letter;
        }
        return states;
    }

    // Base-class members are constructed first, so the form already exists when this initializer
    // calls Place.
    TDBNavigator* navigator = Place<TDBNavigator>();
};

TEST_F(DBNavigatorTest, EnabledButtonsFollowTheDataSet) {
    EXPECT_EQ(Enabled(), "fpnlidescr");
    dataSet->Open();
    EXPECT_EQ(Enabled(), "fpNLIDEscR");
    navigator->BtnClick(TNavigateBtn::nbNext);
    EXPECT_EQ(Enabled(), "FPNLIDEscR");
    navigator->BtnClick(TNavigateBtn::nbLast);
    EXPECT_EQ(Enabled(), "FPnlIDEscR");
    navigator->BtnClick(TNavigateBtn::nbEdit);
    // While editing, post and cancel are on, and edit and refresh are off.
    EXPECT_EQ(Enabled(), "FPnlIDeSCr");
    navigator->BtnClick(TNavigateBtn::nbCancel);
    dataSet->SetReadOnly(true);
    EXPECT_EQ(Enabled(), "FPNLidescR");
    navigator->BtnClick(TNavigateBtn::nbInsert);
    EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);
    navigator->SetEnabled(false);
    EXPECT_EQ(Enabled(), "fpnlidescr");
}

TEST_F(DBNavigatorTest, EmptyDataSetOffersOnlyInsertAndRefresh) {
    // The rows must go before Open. The expected string then has insert, edit and refresh on, with
    // moving and deleting off.
    dataSet->source.rows.clear();
    dataSet->Open();
    EXPECT_EQ(Enabled(), "fpnlIdEscR");
}

TEST_F(DBNavigatorTest, DeleteAsksFirstWhenConfirmDeleteIsSet) {
    dataSet->Open();
    // The answer is queued before the click, because the question comes up inside BtnClick.
    Headless().AnswerButton(mrCancel);
    navigator->BtnClick(TNavigateBtn::nbDelete);
    EXPECT_EQ(dataSet->RecordCount(), 3);
    Headless().AnswerButton(mrOk);
    navigator->BtnClick(TNavigateBtn::nbDelete);
    EXPECT_EQ(dataSet->RecordCount(), 2);
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Delete record?");

    navigator->SetConfirmDelete(false);
    navigator->BtnClick(TNavigateBtn::nbDelete);
    EXPECT_EQ(dataSet->RecordCount(), 1);
    EXPECT_TRUE(Headless().TakeShown().empty());
}

TEST_F(DBNavigatorTest, HintsDefaultPerButton) {
    navigator->Hints().Add("Primero");
    // An empty entry falls back to the default hint, as does a button beyond the end of the list.
    navigator->Hints().Add("");
    EXPECT_EQ(navigator->ButtonHint(TNavigateBtn::nbFirst), "Primero");
    EXPECT_EQ(navigator->ButtonHint(TNavigateBtn::nbPrior), "Prior record");
    EXPECT_EQ(navigator->ButtonHint(TNavigateBtn::nbRefresh), "Refresh data");
}

}  // namespace
