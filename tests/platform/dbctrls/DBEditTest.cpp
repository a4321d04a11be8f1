#include "platform/dbctrls/DBEdit.h"

#include "platform/vcl/Keys.h"
#include "platform/vcl/UserInput.h"
#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

class DBEditTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        other->SetDataSource(source);
        other->SetDataField("CODE");
        edit->SetDataSource(source);
        dataSet->Open();
    }

    TDBEdit* other = Place<TDBEdit>();
    TDBEdit* edit = Place<TDBEdit>();
};

TEST_F(DBEditTest, PostWritesThePendingTextOfTheFocusedEdit) {
    edit->SetDataField("NAME");
    UserFocus(*edit);
    edit->SelectAll();
    UserType(*edit, "Berta");
    dataSet->Post();
    ASSERT_EQ(dataSet->received.size(), 1u);
    EXPECT_EQ(Field("NAME")->AsString(), "Berta     ");
    EXPECT_FALSE(edit->Modified());
}

// Each case makes the field unwritable in one way; typing then changes
// neither the edit nor the dataset's state.
TEST_F(DBEditTest, TypingIsRefusedWhileTheFieldCannotBeModified) {
    struct Case {
        const char* name;
        std::function<void()> lock;
    };
    const Case cases[] = {
        {"field read-only", [this] { Field("NAME")->SetReadOnly(true); }},
        {"dataset read-only", [this] { dataSet->SetReadOnly(true); }},
        {"edit read-only", [this] { edit->SetReadOnly(true); }},
        {"no AutoEdit", [this] { source->SetAutoEdit(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataSet->Close();
        dataSet->SetReadOnly(false);
        source->SetAutoEdit(true);
        edit->SetReadOnly(false);
        dataSet->Open();
        edit->SetDataField("NAME");
        c.lock();
        UserFocus(*edit);
        UserType(*edit, "Zoe");
        EXPECT_FALSE(edit->CanModify());
        EXPECT_EQ(edit->Text(), "Ana       ");
        EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);
        UserFocus(*other);
    }
}

TEST_F(DBEditTest, TextFieldSizeLimitsTypingWithoutMaxLength) {
    edit->SetDataField("NAME");
    UserFocus(*edit);
    edit->SelectAll();
    UserType(*edit, "Maximiliano");
    EXPECT_EQ(edit->Text(), "Maximilian");
    edit->SetMaxLength(3);
    edit->SelectAll();
    UserType(*edit, "Maximiliano");
    EXPECT_EQ(edit->Text(), "Max");
}

TEST_F(DBEditTest, FollowsTheRowAndForgetsAFreedDataSource) {
    edit->SetDataField("NAME");
    dataSet->Next();
    EXPECT_EQ(edit->Text(), "Bruno     ");
    dataSet->Close();
    EXPECT_EQ(edit->Text(), "");
    source->Free();
    EXPECT_EQ(edit->DataSource(), nullptr);
    EXPECT_EQ(edit->Field(), nullptr);
}

}  // namespace
