/*
 * Checks which rows a dataset calculates for a link that shows three of them, and which row events
 * that link hears. The fixture keeps two logs, the CODE of each row calculated and the events as
 * text; After clears both, runs one step and returns what the step added. Fields, calculation
 * handler and link are set up before Open, so opening already calculates the first three rows.
 * Most expectations depend on the steps before them, as the cases of one table share a dataset.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/DataSource.h"
#include "tests/platform/db/MemoryDataSet.h"

namespace {

// Records the rows events it hears as "Kind(row[,field])" and shows three rows.
class WindowLink : public TDataLink {
public:
    std::string trace;

protected:
    void RowsChanged(const TRowsEvent& event) override {
        // Indexed by the numeric value of the event's kind, so the names must stay in the order of
        // TRowsEvent::Kind.
        static const char* const kinds[] = {"Reset", "Changed", "Inserted", "Removed", "Moved"};
        trace += std::string(kinds[static_cast<int>(event.kind)]) + "(" + std::to_string(event.row);
        if (event.field) trace += "," + event.field->FieldName();
        // Only a move carries the row it came from: "Moved(1,0);" means from row 0 to row 1.
        if (event.kind == TRowsEvent::Kind::CurrentMoved) trace += "," + std::to_string(event.former);
        trace += ");";
    }
};

// Five employees, a calculated field DOUBLED (twice the salary) that counts
// its calculations by row code, and a link showing three rows.
class RowWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataSet->source = EmployeeRows();
        dataSet->source.rows.push_back({Variant(4), Variant("Dora"), Variant(400.0)});
        dataSet->source.rows.push_back({Variant(5), Variant("Eva"), Variant(500.0)});
        for (const FieldDescription& column : dataSet->source.fields)
            CreateFieldFor(column, &owner)->SetDataSet(dataSet);
        doubled->SetFieldName("DOUBLED");
        doubled->SetFieldKind(TFieldKind::fkCalculated);
        doubled->SetDataSet(dataSet);
        // The codes are single digits, so a log of "123" means that rows 1, 2 and 3 were
        // calculated once each, in that order. A newly inserted row has no code yet and leaves no
        // mark in the log.
        dataSet->SetOnCalcFields([this](TDataSet* calculating) {
            calculated += calculating->FieldByName("CODE")->AsString();
            doubled->SetAsFloat(calculating->FieldByName("SALARY")->AsFloat() * 2);
        });
        source->SetDataSet(dataSet);
        link.SetBufferCount(3);
        link.SetDataSource(source);
        dataSet->Open();
    }

    // The DOUBLED values of the display rows, read as a view reads them.
    std::string Shown() const {
        std::string text;
        // A row without calculated values adds just a semicolon, while a null salary is calculated
        // as 0 and shows "0".
        for (int row = 0; row < dataSet->DisplayRowCount(); ++row) text += doubled->DisplayText(row) + ";";
        return text;
    }

    // What `step` calculated and told the link.
    std::pair<std::string, std::string> After(const std::function<void()>& step) {
        calculated.clear();
        link.trace.clear();
        step();
        return {calculated, link.trace};
    }

    // Frees the components created with it. Being declared first, it is destroyed last, after the
    // link that is attached to its data source.
    TComponent owner{nullptr};
    MemoryDataSet* dataSet = new MemoryDataSet(&owner);
    TFloatField* doubled = new TFloatField(&owner);
    TDataSource* source = new TDataSource(&owner);
    WindowLink link;
    std::string calculated;
};

TEST_F(RowWindowTest, TheRowsShownAreCalculatedOnceAndReadWithoutCalculating) {
    EXPECT_EQ(calculated, "123");
    EXPECT_EQ(After([&] { EXPECT_EQ(Shown(), "200;400;0;;;"); }).first, "");
    EXPECT_EQ(After([&] { dataSet->Next(); }).first, "");
    EXPECT_EQ(doubled->AsFloat(), 400);
}

TEST_F(RowWindowTest, TheWindowFollowsTheCurrentRowAndCalculatesOnlyTheRowsEnteringIt) {
    struct Case {
        std::function<void(TDataSet&)> move;
        const char* calculated;
        int firstRow;
    };
    // The window moves no further than it must. MoveBy(2) reaches row 2, still inside rows 0 to 2;
    // Next shifts it to 1 to 3 and only code 4 enters; Last shifts it to 2 to 4. First goes back
    // to 0 to 2 and calculates codes 1 and 2, since code 3 was in both windows.
    const Case cases[] = {
        {[](TDataSet& d) { d.MoveBy(2); }, "", 0},
        {[](TDataSet& d) { d.Next(); }, "4", 1},
        {[](TDataSet& d) { d.Last(); }, "5", 2},
        {[](TDataSet& d) { d.First(); }, "12", 0},
        {[](TDataSet& d) { d.Locate("CODE", Variant(3)); }, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(After([&] { c.move(*dataSet); }).first, c.calculated);
        EXPECT_EQ(link.FirstRow(), c.firstRow);
    }
    EXPECT_EQ(Shown(), "200;400;0;;;");
}

TEST_F(RowWindowTest, AViewScrolledByItselfGetsTheRowsEnteringItsWindowCalculated) {
    EXPECT_EQ(After([&] { link.SetFirstRow(2); }).first, "45");
    // The window now covers rows 2 to 4. The current row 0 keeps its value although it is outside,
    // while row 1 has lost its own.
    EXPECT_EQ(Shown(), "200;;0;800;1000;");
    // Moving to row 1 pulls the window back to rows 1 to 3, where only code 2 lacks its values.
    EXPECT_EQ(After([&] { dataSet->Next(); }).first, "2");
    EXPECT_EQ(link.FirstRow(), 1);
}

TEST_F(RowWindowTest, ChangedRowsAreCalculatedAgainAndTheLinkToldWhichRowAndField) {
    struct Case {
        std::function<void(TDataSet&)> step;
        const char* calculated;
        const char* told;
    };
    // The steps build on each other. Cancelling an edit brings the former values back without a
    // second calculation. Cancelling the insert lets code 3 back into the window, and deleting
    // code 2 lets code 4 in. Reopening fetches the unchanged source again, so code 2 returns and
    // the log reads "123".
    const Case cases[] = {
        {[](TDataSet& d) { d.Next(); }, "", "Moved(1,0);"},
        {[](TDataSet& d) { d.Edit(); }, "", ""},
        {[](TDataSet& d) { d.FieldByName("SALARY")->SetAsFloat(7); }, "2", "Changed(1,SALARY);Changed(1,DOUBLED);"},
        {[](TDataSet& d) { d.Post(); }, "2", "Changed(1);"},
        {[](TDataSet& d) { d.Edit(); d.FieldByName("SALARY")->SetAsFloat(8); d.Cancel(); }, "2",
         "Changed(1,SALARY);Changed(1,DOUBLED);Changed(1);"},
        {[](TDataSet& d) { d.Insert(); }, "", "Inserted(1);"},
        {[](TDataSet& d) { d.Cancel(); }, "3", "Removed(1);"},
        {[](TDataSet& d) { d.Delete(); }, "4", "Removed(1);"},
        {[](TDataSet& d) { d.DisableControls(); d.Next(); d.EnableControls(); }, "", "Reset(-1);"},
        {[](TDataSet& d) { d.Close(); d.Open(); }, "123", "Reset(-1);"},
    };
    for (const Case& c : cases) {
        const auto [calculated, told] = After([&] { c.step(*dataSet); });
        EXPECT_EQ(calculated, c.calculated) << told;
        EXPECT_EQ(told, c.told) << calculated;
    }
}

TEST_F(RowWindowTest, ThePostedRowShowsItsNewValuesAndAnInsertedRowItsPlace) {
    dataSet->Next();
    dataSet->Edit();
    dataSet->FieldByName("SALARY")->SetAsFloat(7);
    EXPECT_EQ(Shown(), "200;14;0;;;");
    dataSet->Post();
    EXPECT_EQ(Shown(), "200;14;0;;;");
    dataSet->Insert();
    // The new row takes the current place, 1, and its missing salary doubles to 0. The edited row
    // moves down to 2, which pushes Carla's row out of the window.
    EXPECT_EQ(Shown(), "200;0;14;;;;");
}

}  // namespace
