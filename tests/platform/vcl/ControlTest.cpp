/*
 * Checks the visual controls without a real screen: layout, text editing, buttons, inherited
 * properties, bitmaps and the notices sent to views. Each control test works on a new form, adds
 * controls to it, and drives them either through their properties or through the User functions
 * that stand for typing, key presses and clicks. The results are then read from the controls or
 * from counters kept by event handlers.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GridPanel.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/UserInput.h"

namespace {

class ControlTest : public VclTest {
protected:
    // The form owns every control, whichever parent it is placed in, so freeing the form releases
    // them all.
    template <class T>
    T* add(TWinControl* parent) {
        auto* control = new T(form.get());
        control->SetParent(parent);
        return control;
    }

    Owned<TForm> form{new TForm(Application())};
};

// The client panel is created first yet gets only what the others leave, so the kind of alignment
// decides and not the order of creation. Of 400 by 300, the top takes 60 and the bottom 22,
// leaving a height of 218; the left panel takes 100, leaving a width of 300.
TEST_F(ControlTest, AlignedChildrenShareTheParentInTopBottomLeftRightClientOrder) {
    form->SetBounds(0, 0, 400, 300);
    auto* client = add<TPanel>(form.get());
    client->SetAlign(TAlign::alClient);
    auto* top = add<TPanel>(form.get());
    top->SetHeight(60);
    top->SetAlign(TAlign::alTop);
    auto* bottom = add<TPanel>(form.get());
    bottom->SetHeight(22);
    bottom->SetAlign(TAlign::alBottom);
    auto* left = add<TPanel>(form.get());
    left->SetWidth(100);
    left->SetAlign(TAlign::alLeft);

    EXPECT_EQ(top->Width(), 400);
    EXPECT_EQ(bottom->Top(), 278);
    EXPECT_EQ(left->Top(), 60);
    EXPECT_EQ(left->Height(), 218);
    EXPECT_EQ(client->Left(), 100);
    EXPECT_EQ(client->Width(), 300);
    EXPECT_EQ(client->Height(), 218);

    // A hidden control gives its space back, so the client area now starts at 0.
    top->SetVisible(false);
    EXPECT_EQ(client->Top(), 0);
    form->SetWidth(500);
    EXPECT_EQ(client->Width(), 400);
}

// Setting a limit shrinks a form that is already too large, from 600 to 500, and later sizes are
// cut as they are set, 900 to 808.
TEST_F(ControlTest, ConstraintsLimitTheSizeAndZeroMeansNoLimit) {
    form->SetHeight(600);
    form->Constraints().SetMaxHeight(500);
    EXPECT_EQ(form->Height(), 500);
    form->Constraints().SetMaxWidth(808);
    form->SetWidth(900);
    EXPECT_EQ(form->Width(), 808);
    form->Constraints().SetMaxHeight(0);
    form->SetHeight(700);
    EXPECT_EQ(form->Height(), 700);
}

// The absolute column takes its 185 first and the other column gets the rest, 816 - 185 = 631,
// which is where the second cell begins.
TEST_F(ControlTest, AGridPanelPlacesItsControlsInTheirCells) {
    auto* grid = add<TGridPanel>(form.get());
    grid->SetBounds(0, 0, 816, 60);
    TColumnItem* rest = grid->ColumnCollection().Add();
    rest->SetValue(100);
    TColumnItem* logo = grid->ColumnCollection().Add();
    logo->SetSizeStyle(TSizeStyle::ssAbsolute);
    logo->SetValue(185);
    grid->RowCollection().Add()->SetValue(100);
    auto* image = add<TPanel>(grid);
    TControlItem* cell = grid->ControlCollection().Add();
    // Being a child of the grid does not choose a cell; this item ties the control to one. It must
    // let go of the control when that is freed.
    cell->SetControl(image);
    cell->SetColumn(1);
    grid->AlignControls();
    EXPECT_EQ(image->Left(), 631);
    EXPECT_EQ(image->Width(), 185);
    EXPECT_EQ(image->Height(), 60);
    image->Free();
    EXPECT_EQ(cell->Control(), nullptr);
}

// "ñ" is two bytes but one character, so "añox" fills the limit of 4. The refused "y" raises no
// change event, which leaves four changes for four accepted characters.
TEST_F(ControlTest, TypingIntoAnEditHonoursMaxLengthInCodePointsCharCaseAndReadOnly) {
    form->Show();
    auto* edit = add<TEdit>(form.get());
    edit->SetMaxLength(4);
    int changes = 0;
    edit->SetOnChange([&changes](TObject*) { ++changes; });
    UserType(*edit, "añoxy");
    EXPECT_EQ(edit->Text(), "añox");
    EXPECT_EQ(changes, 4);
    UserType(*edit, "\b");
    EXPECT_EQ(edit->Text(), "año");

    edit->SetCharCase(TEditCharCase::ecUpperCase);
    EXPECT_EQ(edit->Text(), "AñO") << "only a-z are raised";
    edit->SetReadOnly(true);
    UserType(*edit, "z");
    EXPECT_EQ(edit->Text(), "AñO");
}

// "Auditoría" is 9 characters but 10 bytes, so counting bytes would select the wrong text. After
// the replacement the caret stands behind the new text, at 6 + 5 = 11.
TEST_F(ControlTest, SelectionCountsCodePointsAndSelTextReplacesIt) {
    auto* edit = add<TEdit>(form.get());
    edit->SetText("Fecha Auditoría");
    edit->SetSelStart(6);
    edit->SetSelLength(9);
    EXPECT_EQ(edit->SelText(), "Auditoría");
    edit->SetSelText("Final");
    EXPECT_EQ(edit->Text(), "Fecha Final");
    EXPECT_EQ(edit->SelStart(), 11);
    edit->SelectAll();
    Clipboard()->SetAsText(edit->SelText());
    EXPECT_EQ(Clipboard()->AsText(), "Fecha Final");
}

TEST_F(ControlTest, AMemoIsItsLines) {
    auto* memo = add<TMemo>(form.get());
    memo->Lines().Add("uno");
    memo->Lines().Add("dos");
    EXPECT_EQ(memo->Text(), "uno\r\ndos\r\n");
    memo->SetText("a\r\nb");
    EXPECT_EQ(memo->Lines().Count(), 2);
    // A line break counts as two characters, so "b" is at position 3.
    memo->SetSelStart(3);
    memo->SetSelLength(1);
    EXPECT_EQ(memo->SelText(), "b");
}

// Enter goes to the memo while it has the focus, even when the memo cannot accept it, and never
// reaches the default button from there. From the edit it clicks that button.
TEST_F(ControlTest, EnterBreaksAMemosLineWhereAnEditLeavesItToTheDefaultButton) {
    auto* memo = add<TMemo>(form.get());
    auto* edit = add<TEdit>(form.get());
    auto* accept = add<TButton>(form.get());
    accept->SetDefault(true);
    int accepted = 0;
    accept->SetOnClick([&accepted](TObject*) { ++accepted; });
    form->Show();

    UserFocus(*memo);
    UserType(*memo, "uno");
    UserPressKey(*memo, VK_RETURN);
    UserType(*memo, "dos");
    EXPECT_EQ(memo->Text(), "uno\r\ndos\r\n");
    EXPECT_EQ(accepted, 0);
    // Leaves room for one character, 11 against the present 10, while a line break needs two.
    memo->SetMaxLength(CodePointLength(memo->Text()) + 1);
    UserPressKey(*memo, VK_RETURN);
    memo->SetReadOnly(true);
    UserPressKey(*memo, VK_RETURN);
    EXPECT_EQ(memo->Lines().Count(), 2) << "a line break is two characters; read-only takes none";
    EXPECT_EQ(accepted, 0);

    UserPressKey(*edit, VK_RETURN);
    EXPECT_EQ(accepted, 1);
}

// The handler must already find mrOk on the form, so that it can still change the result. The OK
// kind also makes the button the default one.
TEST_F(ControlTest, AButtonGivesItsFormItsModalResultBeforeItsClickHandler) {
    auto* button = add<TBitBtn>(form.get());
    button->SetKind(TBitBtnKind::bkOK);
    TModalResult seen = mrNone;
    button->SetOnClick([&](TObject*) { seen = form->ModalResult(); });
    button->Click();
    EXPECT_EQ(seen, mrOk);
    EXPECT_TRUE(button->Default());
}

// Choosing the index that is already set raises no event. With two items, 2 is the first invalid
// index.
TEST_F(ControlTest, RadioGroupChoicesRunTheClickEventAndRefuseIndexesOutOfRange) {
    auto* group = add<TRadioGroup>(form.get());
    group->Items().Add("Presentación Preliminar");
    group->Items().Add("Exportar a Excel");
    int clicks = 0;
    group->SetOnClick([&clicks](TObject*) { ++clicks; });
    group->SetItemIndex(1);
    group->SetItemIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(group->SetItemIndex(2), EListError);
}

TEST_F(ControlTest, DisabledControlsIgnoreClicks) {
    auto* button = add<TSpeedButton>(form.get());
    int clicks = 0;
    button->SetOnClick([&clicks](TObject*) { ++clicks; });
    UserClick(*button);
    button->SetEnabled(false);
    UserClick(*button);
    EXPECT_EQ(clicks, 1);
}

// Setting ShowHint on the label itself ends its link to the parent.
TEST_F(ControlTest, ColourAndHintDisplayFollowTheParentWhileAskedTo) {
    auto* panel = add<TPanel>(form.get());
    auto* label = add<TLabel>(panel);
    panel->SetColor(clInfoBk);
    EXPECT_EQ(label->Color(), clInfoBk);
    panel->SetShowHint(true);
    EXPECT_TRUE(label->ShowHint());
    label->SetShowHint(false);
    EXPECT_FALSE(label->ParentShowHint());
    // Switching off and on again forces a real change on the panel, which a label still linked to
    // it would follow.
    panel->SetShowHint(false);
    panel->SetShowHint(true);
    EXPECT_FALSE(label->ShowHint());
}

// The raw bytes are kept with their "BM" signature. A name without a bitmap and bytes that are no
// image raise different errors.
TEST(BitmapTest, KeepsTheBytesAndTheSizeOfAResourceBitmap) {
    TBitmap bitmap;
    bitmap.LoadFromResourceName("tiny");
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.Bytes().substr(0, 2), "BM");
    EXPECT_THROW(bitmap.LoadFromResourceName("NOTAS"), EResNotFound);
    EXPECT_THROW(bitmap.LoadFromBytes("not an image"), EInvalidGraphic);
}

}  // namespace

namespace {

// A view that records what its control told it.
class RecordingView : public ControlView {
public:
    // Writes into the test's string, because the control owns the view and destroys it; the string
    // must therefore outlive the control.
    explicit RecordingView(std::string& changes) : changes_(changes) {}
    void PropertyChanged(TControl&, ViewChange change) override {
        changes_ += std::string(ViewChangeName(change)) + ";";
    }
    void ControlDestroyed(TControl&) override { changes_ += "destroyed;"; }

private:
    std::string& changes_;
};

// Setting the same text twice gives one notice, and a new position and size together give one as
// well. A change inside the font is passed on by the control, and the notice of its end comes
// last.
TEST_F(ControlTest, AnAttachedViewIsToldOfChangesAndOfTheEnd) {
    std::string changes;
    auto* edit = add<TEdit>(form.get());
    edit->AttachView(std::make_unique<RecordingView>(changes));
    edit->SetText("x");
    edit->SetText("x");
    edit->SetBounds(1, 2, 3, 4);
    edit->SetVisible(false);
    edit->Font().SetColor(clRed);
    edit->Free();
    EXPECT_EQ(changes, "Text;Bounds;Visible;Font;destroyed;");
}

}  // namespace
