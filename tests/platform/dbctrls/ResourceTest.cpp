/*
 * Reads a form with data-bound controls from resource text and checks that the properties arrive
 * and that the controls then follow a live dataset. A test registers the text first, then
 * constructs TDataForm, whose constructor reads it by name. The data source in the text has no
 * dataset, so the test connects the fixture's one before opening it. A second test adds an unknown
 * property and expects construction to throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/dbctrls/DBRadioGroup.h"
#include "platform/vcl/FormResources.h"
#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

// The controls refer to the data source by its component name, dts, and the grid's event names a
// method that TDataForm publishes.
constexpr std::string_view kResource = R"(object DataForm: TDataForm
  object dts: TDataSource
  end
  object EdtName: TDBEdit
    Left = 8
    Color = clBtnFace
    DataField = 'NAME'
    DataSource = dts
    MaxLength = 8
    ReadOnly = True
    TabOrder = 0
  end
  object RdgCode: TDBRadioGroup
    Columns = 3
    DataField = 'CODE'
    DataSource = dts
    Items.Strings = (
      'Uno'
      'Dos'
      'Tres')
    Values.Strings = (
      '1'
      '2')
    TabOrder = 1
  end
  object Nav: TDBNavigator
    DataSource = dts
    VisibleButtons = [nbFirst, nbNext, nbPost]
    Flat = True
    Hints.Strings = (
      'Primero')
    TabOrder = 2
  end
  object Grid: TDBGrid
    DataSource = dts
    DefaultDrawing = False
    Options = [dgEditing, dgTitles, dgTabs]
    TitleFont.Name = 'Arial'
    OnColEnter = GridColEnter
    Columns = <
      item
        ButtonStyle = cbsEllipsis
        Expanded = False
        FieldName = 'NAME'
        Width = 60
        Visible = True
      end
      item
        Color = 15329769
        FieldName = 'CODE'
        ReadOnly = True
        Title.Caption = 'Codigo'
      end>
  end
end
)";

class TDataForm : public TForm {
public:
    // The read happens in this constructor's body, where virtual calls already reach TDataForm's
    // own PublishMethods. The resource must be registered by then.
    explicit TDataForm(TComponent* owner) : TForm(owner) { ReadResources({"DbCtrlsTest.dfm"}); }
    void PublishMethods(MethodTable& table) override {
        TForm::PublishMethods(table);
        // The name must equal the OnColEnter value in the resource text, which is how the event
        // finds its handler.
        table.Add("GridColEnter", this, &TDataForm::GridColEnter);
    }
    void GridColEnter(TObject*) { ++columnsEntered; }
    int columnsEntered = 0;
};

class ResourceTest : public DbCtrlsFixture {
protected:
    static void Register(std::string_view text) { RegisterResource("DbCtrlsTest.dfm", text.data(), text.size()); }
};

TEST_F(ResourceTest, ControlsReadTheirPropertiesAndFollowTheDataSet) {
    Register(kResource);
    TDataForm* data = new TDataForm(&owner);
    FindComponentAs<TDataSource>(*data, "dts")->SetDataSet(dataSet);
    dataSet->Open();
    dataSet->Next();

    auto* edit = FindComponentAs<TDBEdit>(*data, "EdtName");
    // The text keeps its padding to 10 characters although MaxLength is 8, so the limit does not
    // cut what the field supplies.
    EXPECT_EQ(edit->Text(), "Bruno     ");
    EXPECT_EQ(edit->MaxLength(), 8);
    EXPECT_FALSE(edit->CanModify());
    EXPECT_EQ(FindComponentAs<TDBRadioGroup>(*data, "RdgCode")->ItemIndex(), 1);
    dataSet->Next();
    EXPECT_EQ(FindComponentAs<TDBRadioGroup>(*data, "RdgCode")->ItemIndex(), -1);

    auto* navigator = FindComponentAs<TDBNavigator>(*data, "Nav");
    EXPECT_EQ(navigator->VisibleButtons(), (TNavButtonSet{TNavigateBtn::nbFirst, TNavigateBtn::nbNext, TNavigateBtn::nbPost}));
    EXPECT_EQ(navigator->ButtonHint(TNavigateBtn::nbFirst), "Primero");

    auto* grid = FindComponentAs<TDBGrid>(*data, "Grid");
    ASSERT_EQ(grid->Columns().Count(), 2);
    const TColumn* name = grid->Columns().Items(0);
    const TColumn* code = grid->Columns().Items(1);
    EXPECT_EQ(name->ButtonStyle(), TColumnButtonStyle::cbsEllipsis);
    EXPECT_EQ(name->Width(), 60);
    // The first column gives no title in the resource, so its caption falls back to the field
    // name.
    EXPECT_EQ(name->Title().Caption(), "NAME");
    EXPECT_EQ(code->Title().Caption(), "Codigo");
    EXPECT_EQ(code->Color(), 15329769);
    EXPECT_TRUE(code->ReadOnly());
    EXPECT_EQ(grid->TitleFont().Name(), "Arial");
    EXPECT_FALSE(grid->HasOption(TDBGridOption::dgIndicator));
    grid->SetSelectedIndex(1);
    EXPECT_EQ(data->columnsEntered, 1);
}

TEST_F(ResourceTest, UnknownPropertyFailsLoudly) {
    std::string text(kResource);
    // A replaced length of 0 makes this an insertion in front of the MaxLength line, inside the
    // block of EdtName.
    text.replace(text.find("    MaxLength = 8"), 0, "    Spelling = 1\n");
    Register(text);
    EXPECT_THROW(new TDataForm(&owner), Exception);
}

}  // namespace
