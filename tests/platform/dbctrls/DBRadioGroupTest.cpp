/*
 * Checks both directions of a data-bound radio group: the field's value selects an item as the
 * dataset moves, and setting a value puts the dataset into edit state and writes the field.
 */
#include "platform/dbctrls/DBRadioGroup.h"

#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

class DBRadioGroupTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        for (const char* item : {"Uno", "Dos", "Tres"}) group->Items().Add(item);
        // Values pair with items by position, so "2" selects index 1. The third record matches
        // neither value and gives -1.
        for (const char* value : {"1", "2"}) group->Values().Add(value);
        group->SetDataSource(source);
        group->SetDataField("CODE");
        dataSet->Open();
    }

    TDBRadioGroup* group = Place<TDBRadioGroup>();
};

TEST_F(DBRadioGroupTest, TheFieldsValueSelectsTheItem) {
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(group->Value(), "1");
    dataSet->Next();
    EXPECT_EQ(group->ItemIndex(), 1);
    dataSet->Next();
    EXPECT_EQ(group->ItemIndex(), -1);
    dataSet->Close();
    EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(DBRadioGroupTest, ChoosingAValueWritesTheFieldUnlessItIsReadOnly) {
    group->SetValue("2");
    EXPECT_EQ(dataSet->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Field("CODE")->AsInteger(), 2);
    EXPECT_EQ(group->ItemIndex(), 1);
    dataSet->Cancel();

    // With the group read-only, SetValue must neither start an edit nor move the selection.
    group->SetReadOnly(true);
    group->SetValue("2");
    EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(group->ItemIndex(), 0);
}

}  // namespace
