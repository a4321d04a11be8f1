/*
 * Checks the rules that a data set keeps over rows in memory: the order of its events, its states,
 * its cursor, validation, bookmarks and what its backend receives. The first fixture opens a
 * MemoryDataSet over three employees, whose codes are 1, 2 and 3, and lets the data set create the
 * fields. The second declares its fields before opening and adds a calculated one, to follow when
 * that is computed. MemoryDataSet stands for the backend: it records the changes it accepts and
 * can be told to refuse them.
 */
#include <gtest/gtest.h>

#include "platform/db/DataSetRows.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/db/MemoryDataSet.h"

namespace {

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows must be in place before Open, which is what loads them.
        dataSet.source = EmployeeRows();
        dataSet.Open();
    }
    TField& field(const char* name) { return *dataSet.FieldByName(name); }
    // Walks the data set itself, so the cursor is left at the end. Tests call it last, once they
    // no longer need the current row.
    std::vector<int> codes() {
        std::vector<int> result;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) result.push_back(field("CODE").AsInteger());
        return result;
    }

    MemoryDataSet dataSet;
    std::string trace;
};

// The bars split the trace by operation. The data set is closed first, so that the traced Open has
// its events heard from the start. Opening scrolls to the first row without a BeforeScroll, an
// appended row scrolls between BeforeInsert and AfterInsert, and cancelling it gives no scroll
// events.
TEST_F(DataSetTest, EachOperationRunsItsEventsInOrder) {
    dataSet.Close();
    TraceDataSetEvents(dataSet, trace);
    dataSet.Open();
    trace += "|";
    dataSet.Next();
    trace += "|";
    dataSet.Edit();
    field("SALARY").SetAsFloat(250);
    dataSet.Post();
    trace += "|";
    dataSet.Append();
    dataSet.Cancel();
    trace += "|";
    dataSet.Delete();
    trace += "|";
    dataSet.Close();
    EXPECT_EQ(trace,
              "BeforeOpen;AfterOpen;AfterScroll;|"
              "BeforeScroll;AfterScroll;|"
              "BeforeEdit;AfterEdit;BeforePost;AfterPost;|"
              "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll;BeforeCancel;AfterCancel;|"
              "BeforeDelete;BeforeScroll;AfterDelete;AfterScroll;|"
              "BeforeClose;AfterClose;");
}

TEST_F(DataSetTest, StatesFollowTheOperations) {
    EXPECT_EQ(dataSet.State(), TDataSetState::dsBrowse);
    dataSet.Edit();
    EXPECT_EQ(dataSet.State(), TDataSetState::dsEdit);
    dataSet.Cancel();
    dataSet.Insert();
    EXPECT_EQ(dataSet.State(), TDataSetState::dsInsert);
    // A new row starts empty and does not take over the values of the row it was inserted at.
    EXPECT_TRUE(field("CODE").IsNull());
    dataSet.Cancel();
    EXPECT_EQ(dataSet.State(), TDataSetState::dsBrowse);
    dataSet.Close();
    EXPECT_EQ(dataSet.State(), TDataSetState::dsInactive);
    EXPECT_THROW(dataSet.First(), EDatabaseError);
}

// A move is cut off at the ends and tells how far it got: five steps from the first of three rows
// make 2. Eof then means that a move tried to pass the last row, while the cursor still stands on
// row 3, and one step back clears it.
TEST_F(DataSetTest, CursorStopsAtBothEnds) {
    EXPECT_TRUE(dataSet.Bof());
    EXPECT_EQ(dataSet.MoveBy(5), 2);
    EXPECT_TRUE(dataSet.Eof());
    EXPECT_EQ(dataSet.RecNo(), 3);
    dataSet.Prior();
    EXPECT_FALSE(dataSet.Eof());
    EXPECT_EQ(field("CODE").AsInteger(), 2);
    dataSet.First();
    dataSet.Prior();
    EXPECT_TRUE(dataSet.Bof());
    EXPECT_EQ(dataSet.RecNo(), 1);
    dataSet.SetRecNo(3);
    EXPECT_EQ(field("CODE").AsInteger(), 3);
    EXPECT_EQ(dataSet.RecordCount(), 3);
}

// During validation the field already reads as the new value and the other fields of the row can
// be read too. An exception from the handler puts the old value back and skips the change event,
// so 5000 is seen but 150 stays and the count remains 1.
TEST_F(DataSetTest, ValidationSeesTheNewValueAndCanRefuseIt) {
    std::string seen;
    field("SALARY").SetOnValidate([&](TField* salary) {
        seen = salary->AsString() + " with name " + Trim(field("NAME").AsString());
        if (salary->AsFloat() > 1000) throw Exception("too much");
    });
    int changes = 0;
    field("SALARY").SetOnChange([&](TField*) { ++changes; });
    dataSet.Edit();
    field("SALARY").SetAsFloat(150);
    EXPECT_EQ(seen, "150 with name Ana");
    EXPECT_EQ(changes, 1);

    EXPECT_THROW(field("SALARY").SetAsFloat(5000), Exception);
    EXPECT_EQ(seen, "5000 with name Ana");
    EXPECT_EQ(field("SALARY").AsFloat(), 150);
    EXPECT_EQ(changes, 1);
}

// Clearing goes through the same handler as an assignment, so a handler must be ready for an empty
// field.
TEST_F(DataSetTest, ClearingRunsTheValidationWithAnEmptyValue) {
    bool sawEmpty = false;
    field("SALARY").SetOnValidate([&](TField* salary) { sawEmpty = salary->IsNull(); });
    dataSet.Edit();
    field("SALARY").Clear();
    EXPECT_TRUE(sawEmpty);
}

TEST_F(DataSetTest, AssigningOutsideEditOrInsertRaisesAndChangesNothing) {
    try {
        field("SALARY").SetAsFloat(1);
        // Reached when the assignment raised nothing; it fails the test and leaves it.
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Dataset not in edit or insert mode");
    }
    EXPECT_EQ(field("SALARY").AsFloat(), 100);
    EXPECT_FALSE(dataSet.Modified());
}

// The required check comes after BeforePost, which gives a handler the chance to fill the field.
// When the check fails, the row stays in insert state with what was typed, and the message uses
// the display label instead of the field name.
TEST_F(DataSetTest, PostRefusesAnEmptyRequiredFieldAfterTheBeforePostEvent) {
    field("CODE").SetDisplayLabel("Código");
    TraceDataSetEvents(dataSet, trace);
    dataSet.Append();
    field("NAME").SetAsString("Dora");
    // Drops the events of Append, so the trace holds those of the post alone.
    trace.clear();
    try {
        dataSet.Post();
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Field 'Código' must have a value");
    }
    EXPECT_EQ(trace, "BeforePost;");
    EXPECT_EQ(dataSet.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Trim(field("NAME").AsString()), "Dora");
    // The row being inserted does not count until it is posted.
    EXPECT_EQ(dataSet.RecordCount(), 3);

    // A before-post handler that fills the field lets the row pass.
    dataSet.SetBeforePost([&](TDataSet*) { field("CODE").SetAsInteger(4); });
    dataSet.Post();
    EXPECT_EQ(dataSet.RecordCount(), 4);
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3, 4}));
}

// From row 2, Insert puts 10 before it, and the new row takes position 2. Append then goes to
// position 5 although the cursor stands elsewhere, which gives 1, 10, 2, 3, 20.
TEST_F(DataSetTest, InsertPutsTheRowBeforeTheCurrentOneAndAppendAtTheEnd) {
    dataSet.Next();
    dataSet.Insert();
    field("CODE").SetAsInteger(10);
    dataSet.Post();
    EXPECT_EQ(dataSet.RecNo(), 2);
    dataSet.Append();
    field("CODE").SetAsInteger(20);
    dataSet.Post();
    EXPECT_EQ(dataSet.RecNo(), 5);
    EXPECT_EQ(codes(), (std::vector<int>{1, 10, 2, 3, 20}));
}

TEST_F(DataSetTest, CancelDropsTheEditedValues) {
    dataSet.Edit();
    field("NAME").SetAsString("Zoe");
    EXPECT_TRUE(dataSet.Modified());
    dataSet.Cancel();
    EXPECT_EQ(Trim(field("NAME").AsString()), "Ana");
    EXPECT_FALSE(dataSet.Modified());
}

// Leaving a changed row saves it without a call to Post, so code that moves the cursor has to
// expect the post and its errors.
TEST_F(DataSetTest, MovingPostsAModifiedRow) {
    dataSet.Edit();
    field("SALARY").SetAsFloat(111);
    dataSet.Next();
    EXPECT_EQ(dataSet.State(), TDataSetState::dsBrowse);
    dataSet.First();
    EXPECT_EQ(field("SALARY").AsFloat(), 111);
}

// After row 2 goes, row 3 is current. Row 3 is the last, so deleting it falls back to row 1. With
// no row left, fields read as empty and another delete raises an error.
TEST_F(DataSetTest, DeleteMakesTheNextRowCurrent) {
    dataSet.Next();
    dataSet.Delete();
    EXPECT_EQ(field("CODE").AsInteger(), 3);
    dataSet.Delete();
    EXPECT_EQ(field("CODE").AsInteger(), 1);
    dataSet.Delete();
    EXPECT_TRUE(dataSet.IsEmpty());
    EXPECT_TRUE(dataSet.Eof());
    EXPECT_TRUE(field("CODE").IsNull());
    EXPECT_THROW(dataSet.Delete(), EDatabaseError);
}

// There is no Next in the loop: each delete already brings up the following row, and a Next would
// skip one. Deleting the last remaining row sets Eof and ends the loop, and the row number is then
// 0.
TEST_F(DataSetTest, DeletingFromTheFirstRowUntilTheEndEmptiesTheDataSet) {
    for (dataSet.First(); !dataSet.Eof();) dataSet.Delete();
    EXPECT_EQ(dataSet.RecordCount(), 0);
    EXPECT_EQ(dataSet.RecNo(), 0);
}

// A bookmark belongs to the row and not to its position: after an insert before row 1, the marked
// row is found at position 3. Once the row is deleted, the bookmark is invalid and going to it
// raises an error.
TEST_F(DataSetTest, BookmarksFollowTheirRowAcrossInsertsAndDeletes) {
    dataSet.Next();
    TBookmark second = dataSet.GetBookmark();
    dataSet.First();
    dataSet.Insert();
    field("CODE").SetAsInteger(9);
    dataSet.Post();
    dataSet.GotoBookmark(second);
    EXPECT_EQ(field("CODE").AsInteger(), 2);
    EXPECT_EQ(dataSet.RecNo(), 3);

    dataSet.Delete();
    EXPECT_FALSE(dataSet.BookmarkValid(second));
    EXPECT_THROW(dataSet.GotoBookmark(second), EDatabaseError);
    dataSet.FreeBookmark(second);
    // FreeBookmark also empties the variable passed to it.
    EXPECT_FALSE(second);
}

// A read-only field lets the row enter edit state and refuses at the assignment. A read-only data
// set refuses earlier, at the edit, append or delete itself.
TEST_F(DataSetTest, ReadOnlyDataSetsAndFieldsRefuseChanges) {
    field("NAME").SetReadOnly(true);
    dataSet.Edit();
    EXPECT_THROW(field("NAME").SetAsString("X"), EDatabaseError);
    dataSet.Cancel();
    dataSet.SetReadOnly(true);
    EXPECT_THROW(dataSet.Edit(), EDatabaseError);
    EXPECT_THROW(dataSet.Append(), EDatabaseError);
    EXPECT_THROW(dataSet.Delete(), EDatabaseError);
}

TEST_F(DataSetTest, FieldsAreFoundByNameWithoutRegardToCase) {
    // Comparing pointers shows that both spellings give the same field object.
    EXPECT_EQ(dataSet.FindField("salary"), &field("SALARY"));
    EXPECT_EQ(dataSet.FindField("MISSING"), nullptr);
    try {
        dataSet.FieldByName("MISSING");
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Field 'MISSING' not found");
    }
    EXPECT_EQ(dataSet.FieldCount(), 3);
    EXPECT_EQ(dataSet.Fields(2)->FieldName(), "SALARY");
    EXPECT_EQ(field("SALARY").Index(), 2);
}

// When the backend refuses, nothing typed is lost: the row keeps its state and the value 999 so
// that it can be corrected. Cancel is what returns it to 100. The refusal stays on for the insert
// and the delete, so the three rows and the empty record at the end cover all three kinds of
// change.
TEST_F(DataSetTest, BackendRefusalLeavesTheRowInEditStateAndTheRowsUnchanged) {
    dataSet.Edit();
    field("SALARY").SetAsFloat(999);
    dataSet.refuse = true;
    EXPECT_THROW(dataSet.Post(), EDatabaseError);
    EXPECT_EQ(dataSet.State(), TDataSetState::dsEdit);
    EXPECT_EQ(field("SALARY").AsFloat(), 999);
    dataSet.Cancel();
    EXPECT_EQ(field("SALARY").AsFloat(), 100);

    dataSet.Append();
    field("CODE").SetAsInteger(7);
    EXPECT_THROW(dataSet.Post(), EDatabaseError);
    EXPECT_EQ(dataSet.State(), TDataSetState::dsInsert);
    dataSet.Cancel();
    EXPECT_THROW(dataSet.Delete(), EDatabaseError);
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(dataSet.received.empty());
}

// Each change carries values in the order of its fields, so index 2 is SALARY. An edit has both
// sets, 100 before and 120 after; an insert has no original values and a delete no current ones.
TEST_F(DataSetTest, BackendReceivesEachChangeWithItsOriginalAndCurrentValues) {
    dataSet.Edit();
    field("SALARY").SetAsFloat(120);
    dataSet.Post();
    dataSet.Append();
    field("CODE").SetAsInteger(4);
    dataSet.Post();
    dataSet.First();
    dataSet.Delete();
    ASSERT_EQ(dataSet.received.size(), 3u);
    const RowChange& modify = dataSet.received[0];
    EXPECT_EQ(modify.kind, UpdateKind::Modify);
    ASSERT_EQ(modify.fields.size(), 3u);
    EXPECT_EQ(modify.fields[2].name, "SALARY");
    EXPECT_EQ(modify.original[2], Variant(100.0));
    EXPECT_EQ(modify.current[2], Variant(120.0));
    EXPECT_EQ(dataSet.received[1].kind, UpdateKind::Insert);
    EXPECT_TRUE(dataSet.received[1].original.empty());
    EXPECT_EQ(dataSet.received[1].current[0], Variant(4));
    EXPECT_EQ(dataSet.received[2].kind, UpdateKind::Delete);
    EXPECT_EQ(dataSet.received[2].original[0], Variant(1));
    EXPECT_TRUE(dataSet.received[2].current.empty());
}

// Declared fields with a calculated one, as a form resource declares them.
class CalculatedFieldTest : public ::testing::Test {
protected:
    // Fields are attached before Open, so the data set uses them instead of creating its own. Both
    // data fields are declared as floats, whatever type the rows give.
    void SetUp() override {
        for (const char* name : {"CODE", "SALARY"}) {
            TField* data = CreateFieldOfType(TFieldType::ftFloat, &owner);
            data->SetFieldName(name);
            data->SetDataSet(dataSet);
        }
        doubled = new TFloatField(&owner);
        doubled->SetFieldName("DOUBLED");
        doubled->SetFieldKind(TFieldKind::fkCalculated);
        doubled->SetDataSet(dataSet);
        // The handler runs in the state dsCalcFields, which is what allows it to assign the
        // calculated field without an edit.
        dataSet->SetOnCalcFields([this](TDataSet* calculating) {
            ++calculations;
            EXPECT_EQ(calculating->State(), TDataSetState::dsCalcFields);
            doubled->SetAsFloat(calculating->FieldByName("SALARY")->AsFloat() * 2);
        });
        dataSet->source = EmployeeRows();
        dataSet->Open();
    }

    // Has to be declared before the data set, which is created with it as owner. The owner frees
    // the data set, so there is no delete here.
    TComponent owner{nullptr};
    MemoryDataSet* dataSet = new MemoryDataSet(&owner);
    TFloatField* doubled = nullptr;
    int calculations = 0;
};

// The salaries 100 and 200 give 200 and 400; the third row has none, so its result may be empty or
// 0. The count of 3 shows one calculation for each row reached, and none for reading the field.
TEST_F(CalculatedFieldTest, ComputedForEachRowThatBecomesCurrent) {
    EXPECT_EQ(doubled->AsFloat(), 200);
    dataSet->Next();
    EXPECT_EQ(doubled->AsFloat(), 400);
    dataSet->Next();
    EXPECT_TRUE(doubled->IsNull() || doubled->AsFloat() == 0);
    EXPECT_EQ(calculations, 3);
    EXPECT_EQ(dataSet->FieldCount(), 3);
}

TEST_F(CalculatedFieldTest, RecomputedWhenAFieldOfTheEditedRowChanges) {
    dataSet->Edit();
    dataSet->FieldByName("SALARY")->SetAsFloat(7);
    EXPECT_EQ(doubled->AsFloat(), 14);
}

// Outside an edit a calculated field refuses a value. Within one it takes the 1 but does not mark
// the row as changed, and the next change of a data field calculates it again: 4 gives 8 and the 1
// is lost.
TEST_F(CalculatedFieldTest, AssignedWhileEditingUntilTheRowIsCalculatedAgain) {
    EXPECT_THROW(doubled->SetAsFloat(1), EDatabaseError);
    dataSet->Edit();
    doubled->SetAsFloat(1);
    EXPECT_EQ(doubled->AsFloat(), 1);
    EXPECT_FALSE(dataSet->Modified());
    dataSet->FieldByName("SALARY")->SetAsFloat(4);
    EXPECT_EQ(doubled->AsFloat(), 8);
}

// Row 0 is the one being edited, so listing it has to show 4 and 8, not the stored 100 and its
// 200.
TEST_F(CalculatedFieldTest, ListingTheEditedRowShowsItsEditedValues) {
    dataSet->Edit();
    dataSet->FieldByName("SALARY")->SetAsFloat(4);
    TDataSet::ListedRow listed(*dataSet, 0);
    EXPECT_EQ(dataSet->FieldByName("SALARY")->AsFloat(), 4);
    EXPECT_EQ(doubled->AsFloat(), 8);
}

// Listed rows count from 0 and RecNo from 1, so index 1 is the row with code 2. While the object
// lives, the fields read from that row; the braces end its life, and the fields return to the
// current row.
TEST_F(CalculatedFieldTest, ListedRowsAreCalculatedWithoutMovingTheCursor) {
    {
        TDataSet::ListedRow listed(*dataSet, 1);
        EXPECT_EQ(doubled->AsFloat(), 400);
        EXPECT_EQ(dataSet->FieldByName("CODE")->AsInteger(), 2);
    }
    EXPECT_EQ(dataSet->RecNo(), 1);
    EXPECT_EQ(doubled->AsFloat(), 200);
}

// Names the fields a walk will read, so that it can leave out calculations nobody asks for.
// Without the calculated field, just the current row is calculated again at the end, which makes
// 1. With it, the three rows and that last one make 4.
TEST_F(CalculatedFieldTest, AWalkCalculatesTheRowsOnlyWhenItReadsACalculatedField) {
    struct Case {
        std::vector<TField*> read;
        int calculated;  // the walk's three rows, and the current row again when they were skipped
        std::string doubled;
    };
    const Case cases[] = {
        {{dataSet->FieldByName("SALARY")}, 1, ";;;"},
        {{dataSet->FieldByName("SALARY"), doubled}, 4, "200;400;0;"},
    };
    for (const Case& c : cases) {
        // Reset here because opening the data set and the earlier case have already counted.
        calculations = 0;
        std::string seen;
        // The handler reads the calculated field in both cases; in the first it was not announced,
        // so it comes out empty for the three rows.
        ForEachRow(*dataSet, [&] { seen += doubled->AsString() + ";"; }, WalkReading(c.read));
        EXPECT_EQ(seen, c.doubled);
        EXPECT_EQ(calculations, c.calculated);
        EXPECT_EQ(doubled->AsFloat(), 200) << "the current row is calculated afterwards";
    }
}

// The backend has no column for a calculated field, so the change it receives must not list one.
TEST_F(CalculatedFieldTest, CalculatedFieldsAreNotSentToTheBackend) {
    dataSet->Edit();
    dataSet->FieldByName("SALARY")->SetAsFloat(5);
    dataSet->Post();
    ASSERT_EQ(dataSet->received.size(), 1u);
    for (const FieldDescription& description : dataSet->received[0].fields) EXPECT_NE(description.name, "DOUBLED");
}

}  // namespace
