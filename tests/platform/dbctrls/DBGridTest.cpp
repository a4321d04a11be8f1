/*
 * Drives a database grid over an open three-row dataset with simulated focus, typing and key
 * presses, then reads back cell texts, cursor position, dataset state and the focused control. The
 * grid and a second edit share one data source, so moves in the dataset show in the grid and keys
 * in the grid move the dataset. Column changes are logged in a trace string that tests compare
 * whole, and errors that reach the application land in the base fixture's list.
 */
#include "platform/dbctrls/DBGrid.h"

#include <functional>

#include "platform/dbctrls/DBEdit.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/UserInput.h"
#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

class DBGridTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        grid->SetDataSource(source);
        // The name is read while the event runs, so an exit logs the column being left only if the
        // grid fires it before moving the selection, and an enter only after.
        grid->SetOnColEnter([this](TObject*) { trace += "Enter(" + grid->SelectedField()->FieldName() + ");"; });
        grid->SetOnColExit([this](TObject*) { trace += "Exit(" + grid->SelectedField()->FieldName() + ");"; });
        next->SetDataSource(source);
        next->SetDataField("CODE");
        // Opening must log no column event, because the Tab test compares the trace from its very
        // first entry.
        dataSet->Open();
    }

    // The display texts of every row, columns separated by "|", rows by ";".
    std::string Cells() const {
        std::string text;
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int column = 0; column < grid->Columns().Count(); ++column)
                text += (column ? "|" : "") + grid->CellText(row, column);
            text += ';';
        }
        return text;
    }

    // The base fixture's form already exists here, since base members are built before these. The
    // Tab test expects focus to pass from the grid to the edit placed after it.
    TDBGrid* grid = Place<TDBGrid>();
    TDBEdit* next = Place<TDBEdit>();
    std::string trace;
};

TEST_F(DBGridTest, ShowsOneColumnPerFieldTitledByItsLabel) {
    Field("SALARY")->SetDisplayLabel("Salario");
    Field("SALARY")->SetDisplayFormat("0.00");
    ASSERT_EQ(grid->Columns().Count(), 3);
    EXPECT_EQ(grid->Columns().Items(2)->Title().Caption(), "Salario");
    // Names come padded with blanks to ten characters, and Carla's missing salary shows as an
    // empty text, not as 0.00.
    EXPECT_EQ(Cells(), "1|Ana       |100.00;2|Bruno     |200.00;3|Carla     |;");

    dataSet->Last();
    // Inserting at the last record puts the blank row before Carla, so it takes index 2, counted
    // from zero, and she moves to index 3.
    dataSet->Insert();
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->CurrentRow(), 2);
    EXPECT_EQ(Cells(), "1|Ana       |100.00;2|Bruno     |200.00;||;3|Carla     |;");
}

// As wide as the field's display width in digits of the grid's font (six
// pixels in its 8 points) and the margins, at least as the title; a width
// given stays.
TEST_F(DBGridTest, AColumnIsAsWideAsItsFieldsDisplayWidthUntilGivenOne) {
    Field("NAME")->SetDisplayWidth(30);
    Field("CODE")->SetDisplayLabel("Código del empleado");
    grid->Columns().Items(2)->SetWidth(50);
    EXPECT_EQ(grid->Columns().Items(1)->Width(), 30 * 6 + 4);
    // The title has 19 characters, the accented letter counted once, so the column is 19 * 6 + 4 =
    // 118 pixels wide.
    EXPECT_EQ(grid->Columns().Items(0)->Width(), 19 * 6 + 4);
    EXPECT_EQ(grid->Columns().Items(2)->Width(), 50);
}

TEST_F(DBGridTest, TheShownRowsFollowTheCursorOrAViewThatScrollsByItself) {
    grid->SetHeight(TDBGrid::DefaultRowHeight * 3);  // the titles and two rows
    ASSERT_EQ(grid->VisibleRowCount(), 2);
    struct Case {
        std::function<void()> step;
        int topRow;
    };
    // The steps build on each other. With two rows visible, the last record (row 2) puts row 1 on
    // top. A view scrolled by itself may go as far as row 2, so 9 is cut to 2. Next then takes the
    // cursor from row 0 to row 1, just above the view, which scrolls back up to it.
    const Case cases[] = {
        {[&] { dataSet->Last(); }, 1},
        {[&] { dataSet->First(); }, 0},
        {[&] { grid->SetTopRow(2); }, 2},
        {[&] { grid->SetTopRow(9); }, 2},
        {[&] { dataSet->Next(); }, 1},
    };
    for (const Case& c : cases) {
        c.step();
        EXPECT_EQ(grid->TopRow(), c.topRow);
    }
}

TEST_F(DBGridTest, CellEditRunsTheFieldsValidationWhenLeavingTheColumn) {
    Field("NAME")->SetOnValidate([](TField* field) {
        if (field->AsString().rfind("X", 0) == 0) throw EDatabaseError("No names with X");
    });
    grid->SetSelectedIndex(1);
    UserFocus(*grid);
    // The tab makes the grid write the editor to the field, which runs the validation. The
    // exception stops the move, so the selection and the typed text stay while the field keeps its
    // old value.
    UserType(*grid, "Xavier\t");
    EXPECT_EQ(errors, std::vector<std::string>{"No names with X"});
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(grid->EditorText(), "Xavier");
    EXPECT_EQ(Field("NAME")->AsString(), "Ana       ");

    // Escape works in two stages: the first restores the editor's text and leaves the dataset in
    // edit state, the second cancels the edit.
    UserType(*grid, "\x1b");
    EXPECT_EQ(grid->EditorText(), "Ana       ");
    EXPECT_EQ(dataSet->State(), TDataSetState::dsEdit);
    UserType(*grid, "\x1b");
    EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);

    UserType(*grid, "Vera\t");
    EXPECT_EQ(Field("NAME")->AsString(), "Vera      ");
    EXPECT_EQ(grid->SelectedIndex(), 2);
}

TEST_F(DBGridTest, TabMovesBetweenVisibleColumnsOnlyWithTheTabsOption) {
    grid->Columns().Items(1)->SetVisible(false);
    UserFocus(*grid);
    // With NAME hidden, the first tab goes from CODE to SALARY and the second wraps to CODE in the
    // next record.
    UserType(*grid, "\t\t");
    EXPECT_EQ(trace, "Exit(CODE);Enter(SALARY);Exit(SALARY);Enter(CODE);");
    EXPECT_EQ(dataSet->RecNo(), 2);
    EXPECT_EQ(form->ActiveControl(), grid);

    // Shift+Tab on the first visible column goes back to the last visible column of the previous
    // record.
    UserPressKey(*grid, VK_TAB, ssShift);
    EXPECT_EQ(dataSet->RecNo(), 1);
    EXPECT_EQ(grid->SelectedField()->FieldName(), "SALARY");
    UserPressKey(*grid, VK_TAB);
    EXPECT_EQ(dataSet->RecNo(), 2);
    UserPressKey(*grid, VK_DOWN);
    EXPECT_EQ(dataSet->RecNo(), 3);

    TDBGridOptions options = grid->Options();
    options.erase(TDBGridOption::dgTabs);
    grid->SetOptions(options);
    // Without dgTabs the key leaves the grid, whether it arrives as a typed character or as a key
    // press.
    UserType(*grid, "\t");
    EXPECT_EQ(form->ActiveControl(), next);
    UserFocus(*grid);
    UserPressKey(*grid, VK_TAB);
    EXPECT_EQ(form->ActiveControl(), next);
}

TEST_F(DBGridTest, TheKeysMoveThroughRowsAndColumnsInsertAndDelete) {
    grid->SetHeight(TDBGrid::DefaultRowHeight * 3);  // the titles and two rows
    grid->Columns().Items(2)->SetVisible(false);
    UserFocus(*grid);
    struct Case {
        std::uint16_t key;
        TShiftState shift;
        int recNo;
        int column;
    };
    // Each case starts where the one before it ended. Only columns 0 and 1 are visible, so a
    // second Right stays on 1 and End stops there. Home and End alone move between columns, and
    // with Ctrl between records.
    const Case cases[] = {
        {VK_NEXT, 0, 3, 0},    {VK_PRIOR, 0, 1, 0},      {VK_END, ssCtrl, 3, 0}, {VK_HOME, ssCtrl, 1, 0},
        {VK_RIGHT, 0, 1, 1},   {VK_RIGHT, 0, 1, 1},      {VK_LEFT, 0, 1, 0},     {VK_END, 0, 1, 1},
        {VK_HOME, 0, 1, 0},
    };
    for (const Case& c : cases) {
        UserPressKey(*grid, c.key, c.shift);
        EXPECT_EQ(dataSet->RecNo(), c.recNo) << c.key;
        EXPECT_EQ(grid->SelectedIndex(), c.column) << c.key;
    }

    UserPressKey(*grid, VK_INSERT);
    EXPECT_EQ(dataSet->State(), TDataSetState::dsInsert);
    UserPressKey(*grid, VK_ESCAPE);
    // The answer is queued before the key, since the confirmation is answered while the key press
    // is still being handled. Cancel keeps the three records and OK leaves two.
    Headless().AnswerButton(mrCancel);
    UserPressKey(*grid, VK_DELETE, ssCtrl);
    EXPECT_EQ(dataSet->RecordCount(), 3);
    Headless().AnswerButton(mrOk);
    UserPressKey(*grid, VK_DELETE, ssCtrl);
    EXPECT_EQ(dataSet->RecordCount(), 2);
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Delete record?");

    grid->SetReadOnly(true);
    UserPressKey(*grid, VK_INSERT);
    UserPressKey(*grid, VK_DELETE, ssCtrl);
    EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(dataSet->RecordCount(), 2);
}

TEST_F(DBGridTest, LeavingTheGridWritesTheEditorAndDropsAnUntouchedInsert) {
    grid->SetSelectedIndex(1);
    UserFocus(*grid);
    UserType(*grid, "Vera");
    UserFocus(*next);
    EXPECT_EQ(Field("NAME")->AsString(), "Vera      ");
    // Leaving the grid wrote the field but did not post the record, so the test posts it before
    // trying the insert.
    dataSet->Post();

    UserFocus(*grid);
    dataSet->Insert();
    UserFocus(*next);
    EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(grid->RowCount(), 3);
}

TEST_F(DBGridTest, ReadOnlyColumnsAndFieldsTakeNoTyping) {
    grid->Columns().Items(0)->SetReadOnly(true);
    Field("SALARY")->SetReadOnly(true);
    UserFocus(*grid);
    // Column 0 is blocked by the column's own setting and column 2 by its field's; either one is
    // enough.
    for (int column : {0, 2}) {
        grid->SetSelectedIndex(column);
        UserType(*grid, "9");
        EXPECT_FALSE(grid->CanEditCell(column));
        EXPECT_FALSE(grid->EditorModified());
    }
    EXPECT_TRUE(grid->CanEditCell(1));
    EXPECT_EQ(dataSet->State(), TDataSetState::dsBrowse);
}

TEST_F(DBGridTest, EllipsisButtonAndTitleClickRunTheirEvents) {
    // Columns added by hand replace those made from the fields and outlive closing and reopening
    // the dataset, which is why the count is still 2 at the end and not one per field.
    grid->Columns().Clear();
    TColumn* code = grid->Columns().Add();
    code->SetFieldName("CODE");
    code->SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
    grid->Columns().Add()->SetFieldName("NAME");
    grid->SetOnEditButtonClick([this](TObject*) { trace += "Button(" + grid->SelectedField()->FieldName() + ");"; });
    grid->SetOnTitleClick([this](TColumn* column) { trace += "Title(" + column->FieldName() + ");"; });

    grid->EditButtonClick();
    grid->SetSelectedIndex(1);
    grid->EditButtonClick();
    grid->TitleClick(1);
    grid->SetOptions({TDBGridOption::dgTitleClick});
    grid->TitleClick(1);
    // Two of the calls log nothing: the edit button on NAME, which has no ellipsis style, and the
    // title click made before dgTitleClick is set.
    EXPECT_EQ(trace, "Button(CODE);Exit(CODE);Enter(NAME);Title(NAME);");

    dataSet->Close();
    dataSet->Open();
    EXPECT_EQ(grid->Columns().Count(), 2);
}

}  // namespace
