/*
 * Drives TDBEdit controls with simulated user input and checks what reaches the field, the dataset
 * and the screen. Typing changes just the edit's own text and puts the dataset into edit state;
 * leaving the control or posting the dataset writes that text to the field, and Escape discards
 * it. The first fixture places two edits on one data source, so that focusing the other one means
 * leaving the edit under test. The second binds an edit to a calculated field, which changes
 * without being typed into.
 */
#include "platform/dbctrls/DBEdit.h"

#include <functional>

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

    // Placed before edit, so that Tab pressed here moves the focus to edit.
    TDBEdit* other = Place<TDBEdit>();
    TDBEdit* edit = Place<TDBEdit>();
};

TEST_F(DBEditTest, TypingEditsThePendingTextAndLeavingWritesItThroughText) {
    edit->SetDataField("SALARY");
    Field("SALARY")->SetDisplayFormat("#,##0.00");
    dataSet->First();
    EXPECT_EQ(edit->Text(), "100.00");

    // With the focus the edit shows the plain value to be edited, without the display format:
    // "100" instead of "100.00".
    UserFocus(*edit);
    EXPECT_EQ(edit->Text(), "100");
    edit->SelectAll();
    UserType(*edit, "1250.5");
    EXPECT_EQ(dataSet->State(), TDataSetState::dsEdit);
    // The typed text is still pending in the edit, so the field keeps its old value although the
    // dataset is already in edit state.
    EXPECT_DOUBLE_EQ(Field("SALARY")->AsFloat(), 100);

    // Losing the focus writes the text to the field, and the edit then shows the new value through
    // the format again.
    UserFocus(*other);
    EXPECT_DOUBLE_EQ(Field("SALARY")->AsFloat(), 1250.5);
    EXPECT_EQ(edit->Text(), "1,250.50");
    EXPECT_TRUE(errors.empty());
}

TEST_F(DBEditTest, KeyboardEntryWorksAsInAnEditOfThePlatform) {
    struct Caso {
        const char* what;
        std::function<void(TDBEdit&)> keys;  // the edit entered by Tab, its text "100" selected
        const char* text;
        double value;
    };
    const Caso casos[] = {
        {"typing replaces the selected text", [](TDBEdit& e) { UserType(e, "-5"); }, "-5", -5},
        {"Delete deletes the selection", [](TDBEdit& e) { UserPressKey(e, VK_DELETE); UserType(e, "7"); }, "7", 7},
        {"Backspace deletes the selection", [](TDBEdit& e) { UserPressKey(e, VK_BACK); UserType(e, "42"); }, "42", 42},
        {"Delete deletes after the caret",
         [](TDBEdit& e) {
             // Setting the caret drops the selection made by Tab, so the key removes one
             // character, the "1" after position 0, and "00" is left.
             e.SetSelStart(0);
             UserPressKey(e, VK_DELETE);
         },
         "00", 0},
        {"Backspace deletes before the caret",
         [](TDBEdit& e) {
             // From position 1 Backspace removes the same "1", this time before the caret.
             e.SetSelStart(1);
             UserPressKey(e, VK_BACK);
         },
         "00", 0},
        {"a click leaves the caret after the text",
         [this](TDBEdit& e) {
             // Tab has selected the whole text, so the edit is left and entered again by focus
             // alone. That puts the caret at the end, and the 9 is appended instead of replacing
             // "100".
             UserFocus(*other);
             UserFocus(e);
             UserType(e, "9");
         },
         "1009", 1009},
    };
    edit->SetDataField("SALARY");
    for (const Caso& caso : casos) {
        dataSet->First();
        UserFocus(*other);
        // Entering by Tab rather than by UserFocus is what selects the text that the cases start
        // from.
        UserPressKey(*other, VK_TAB);
        ASSERT_EQ(form->ActiveControl(), edit);
        EXPECT_EQ(edit->SelText(), "100") << caso.what;
        caso.keys(*edit);
        EXPECT_EQ(edit->Text(), caso.text) << caso.what;
        // The value is written on leaving the edit, so the field can only be compared after this
        // key.
        UserPressKey(*edit, VK_TAB);
        EXPECT_DOUBLE_EQ(Field("SALARY")->AsFloat(), caso.value) << caso.what;
        // Drops the salary just written, so that the next case finds "100" again.
        dataSet->Cancel();
    }
    EXPECT_TRUE(errors.empty());
}

// The edit keeps the focus throughout, so its text reaches the field only because Post collects it
// from the edit before saving.
TEST_F(DBEditTest, PostWritesThePendingTextOfTheFocusedEdit) {
    edit->SetDataField("NAME");
    UserFocus(*edit);
    edit->SelectAll();
    UserType(*edit, "Berta");
    dataSet->Post();
    ASSERT_EQ(dataSet->received.size(), 1u);
    // NAME is ten characters wide, so the five letters come back with five blanks.
    EXPECT_EQ(Field("NAME")->AsString(), "Berta     ");
    EXPECT_FALSE(edit->Modified());
}

TEST_F(DBEditTest, RefusedValueKeepsTheTypedTextAndTheFocusUntilEscape) {
    edit->SetDataField("NAME");
    // Runs when the typed text is about to be written, and sees the new value through the field.
    // Throwing for a value that begins with X refuses it, and the field goes on holding "Ana".
    Field("NAME")->SetOnValidate([](TField* field) {
        if (field->AsString().rfind("X", 0) == 0) throw EDatabaseError("No names with X");
    });
    UserFocus(*edit);
    edit->SelectAll();
    UserType(*edit, "Xavier");

    // The refused write stops the change of focus: the error is reported once, the edit stays
    // active and the user's text is kept for correction.
    UserFocus(*other);
    EXPECT_EQ(errors, std::vector<std::string>{"No names with X"});
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_EQ(edit->Text(), "Xavier");
    EXPECT_EQ(Field("NAME")->AsString(), "Ana       ");

    // Escape puts the field's value back into the edit. With nothing left to write, the next
    // change of focus succeeds and the count of errors stays at one.
    UserPressKey(*edit, VK_ESCAPE);
    EXPECT_EQ(edit->Text(), "Ana       ");
    UserFocus(*other);
    EXPECT_EQ(form->ActiveControl(), other);
    EXPECT_EQ(errors.size(), 1u);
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
        // Each case sets one lock, so the dataset, source and edit flags go back to writable
        // first; a leftover lock would let a later case pass for the wrong reason.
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
        // Leaves the edit, so that the next case enters it anew.
        UserFocus(*other);
    }
}

// "Maximiliano" has eleven letters and the field takes ten, so the last one is not accepted. Once
// a MaxLength of 3 is set, the same typing stops at "Max".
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
    // The source goes away while the edit lives on. The edit has to drop its reference at that
    // moment, or DataSource would return a pointer to a freed object.
    source->Free();
    EXPECT_EQ(edit->DataSource(), nullptr);
    EXPECT_EQ(edit->Field(), nullptr);
}

}  // namespace

namespace {

// An edit on a calculated field, as the screen shows a code's name.
class CalculatedDBEditTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        for (const char* name : {"CODE", "NAME", "SALARY"}) {
            // Wrapping the literal in std::string makes this a comparison of text; two plain char
            // pointers would compare addresses.
            TField* data = CreateFieldOfType(name == std::string("NAME") ? TFieldType::ftString : TFieldType::ftFloat,
                                             form);
            data->SetFieldName(name);
            data->SetDataSet(dataSet);
        }
        auto* doubled = new TFloatField(form);
        doubled->SetFieldName("DOUBLED");
        doubled->SetFieldKind(TFieldKind::fkCalculated);
        doubled->SetDataSet(dataSet);
        dataSet->SetOnCalcFields(
            [doubled](TDataSet* rows) { doubled->SetAsFloat(rows->FieldByName("SALARY")->AsFloat() * 2); });
        shown->SetDataSource(source);
        shown->SetDataField("DOUBLED");
        // Opened last, with fields, handler and edit in place, so the first row's double is on
        // screen at once.
        dataSet->Open();
    }

    TDBEdit* shown = Place<TDBEdit>();
};

// Nothing is typed into the edit here: setting SALARY alone recalculates DOUBLED, and the edit has
// to follow before any Post. The appended row has no salary yet and shows 0, then 14 once the
// salary is 7.
TEST_F(CalculatedDBEditTest, ShowsTheNewCalculationAsADataFieldChangesWhileEditing) {
    EXPECT_EQ(shown->Text(), "200");
    dataSet->Edit();
    Field("SALARY")->SetAsFloat(150);
    EXPECT_EQ(shown->Text(), "300");
    dataSet->Append();
    EXPECT_EQ(shown->Text(), "0");
    Field("SALARY")->SetAsFloat(7);
    EXPECT_EQ(shown->Text(), "14");
}

}  // namespace
