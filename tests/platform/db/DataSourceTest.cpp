/*
 * Drives a memory dataset and checks what its data source passes on to a link and to the source's
 * own event handlers. The link writes each notification into one text, so a comparison checks
 * order and number as well as kind. Tests that care only about later events clear that text after
 * opening.
 */
#include <gtest/gtest.h>

#include "platform/db/DataSource.h"
#include "tests/platform/db/MemoryDataSet.h"

namespace {

class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataSet->source = EmployeeRows();
        source->SetDataSet(dataSet);
        link.SetDataSource(source);
    }

    TComponent owner{nullptr};
    MemoryDataSet* dataSet = new MemoryDataSet(&owner);
    TDataSource* source = new TDataSource(&owner);
    // Declared last and so destroyed first, while the owner and the components it still holds
    // exist.
    TraceLink link;
};

TEST_F(DataSourceTest, LinksFollowTheDataSet) {
    dataSet->Open();
    link.trace += "|";
    dataSet->Next();
    link.trace += "|";
    // Edit gives Editing and a Record without a field, the assignment gives Record(NAME), and Post
    // asks for pending input with Update before Editing and DataSet report the end.
    dataSet->Edit();
    dataSet->FieldByName("NAME")->SetAsString("Bea");
    dataSet->Post();
    link.trace += "|";
    dataSet->Close();
    EXPECT_EQ(link.trace,
              "Active;DataSet;|"
              "DataSet;|"
              "Editing;Record();Record(NAME);Update;Editing;DataSet;|"
              "Active;");
}

TEST_F(DataSourceTest, DataSourceEventsCarryTheChangedField) {
    std::string events;
    source->SetOnStateChange([&](TObject*) { events += "State;"; });
    source->SetOnDataChange([&](TObject* sender, TField* field) {
        EXPECT_EQ(sender, source);
        events += "Data(" + (field ? field->FieldName() : "") + ");";
    });
    dataSet->Open();
    dataSet->Edit();
    dataSet->FieldByName("CODE")->SetAsInteger(5);
    EXPECT_EQ(events, "State;Data();State;Data();Data(CODE);");
}

TEST_F(DataSourceTest, DisabledControlsCollapseABurstIntoOneEvent) {
    dataSet->Open();
    link.trace.clear();
    dataSet->DisableControls();
    dataSet->DisableControls();
    dataSet->Next();
    dataSet->Next();
    // Disabling nests: one enable after two disables leaves controls off, so Prior stays silent
    // too.
    dataSet->EnableControls();
    EXPECT_TRUE(dataSet->ControlsDisabled());
    dataSet->Prior();
    EXPECT_EQ(link.trace, "");
    dataSet->EnableControls();
    EXPECT_FALSE(dataSet->ControlsDisabled());
    EXPECT_EQ(link.trace, "DataSet;");

    link.trace.clear();
    dataSet->DisableControls();
    dataSet->Edit();
    dataSet->EnableControls();
    // A state change made while disabled is delivered as well, ahead of the single DataSet.
    EXPECT_EQ(link.trace, "Editing;DataSet;");
}

TEST_F(DataSourceTest, AutoEditDecidesWhetherALinkMayStartEditing) {
    dataSet->Open();
    source->SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    source->SetAutoEdit(true);
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(dataSet->State(), TDataSetState::dsEdit);
}

TEST_F(DataSourceTest, DisabledSourceLooksInactiveAndPassesNothingOn) {
    dataSet->Open();
    link.trace.clear();
    source->SetEnabled(false);
    EXPECT_FALSE(link.Active());
    dataSet->Next();
    source->SetEnabled(true);
    // One Active for switching off, one for switching on; the Next between them leaves nothing.
    EXPECT_EQ(link.trace, "Active;Active;");
}

TEST_F(DataSourceTest, FreeingTheDataSetLeavesTheSourceWithoutOne) {
    dataSet->Open();
    link.trace.clear();
    dataSet->Free();
    EXPECT_EQ(source->DataSet(), nullptr);
    EXPECT_EQ(link.DataSet(), nullptr);
    EXPECT_EQ(link.trace, "Active;");
}

TEST_F(DataSourceTest, FreeingTheSourceLeavesTheLinkWithoutOne) {
    source->Free();
    EXPECT_EQ(link.DataSource(), nullptr);
    dataSet->Open();
    EXPECT_EQ(link.trace, "");
}

TEST_F(DataSourceTest, AFreedLinkIsNoLongerTold) {
    auto* passing = new TraceLink;
    passing->SetDataSource(source);
    // Destroyed while still attached, so it must take itself off the source's list before Open
    // notifies.
    delete passing;
    dataSet->Open();
    EXPECT_EQ(link.trace, "Active;DataSet;");
}

}  // namespace
