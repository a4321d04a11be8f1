/*
 * Checks which colour a grid gives each cell from its row, the focus and the colour of the column,
 * and how those colours are set from code or from resource text. The fixture opens a dataset and
 * moves one record on, so row 1 of rows 0 to 2 is the current one in the tests that use it.
 * Colours turns a column into three letters, which lets one string comparison cover a whole
 * column.
 */
#include "platform/suite/TVorlixDBgrid.h"

#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

// These are the decimal forms that the resource text below uses, so the same constants serve for
// colours set by code and for colours that were loaded.
constexpr TColor kRowA = 16514043;
constexpr TColor kFocus = 12615680;
constexpr TColor kLocked = 15329769;

class TVorlixDBgridTest : public DbCtrlsFixture {
protected:
    void SetUp() override {
        DbCtrlsFixture::SetUp();
        grid->SetDataSource(source);
        grid->SetColorFilaA(kRowA);
        grid->SetColorFilaB(clInfoBk);
        grid->SetColorFoco(kFocus);
        dataSet->Open();
        // Moving to the second record separates the focused row from row 0, which is why the
        // middle letter of the expected strings is the special one.
        dataSet->Next();
    }

    // The colours of rows 0 to 2 in one column, as "A", "B", "F" (focus),
    // "L" (locked column colour), "W" (window), "H" (highlight) or "?".
    std::string Colours(int column) const {
        std::string letters;
        for (int row = 0; row < 3; ++row) {
            const TColor color = grid->CellColor(row, column);
            // The first match wins, so the colours must differ from each other for a letter to be
            // certain. The grid's own colours are read at the time of the call and follow any
            // change a test makes.
            letters += color == grid->ColorFilaA() ? 'A'
                       : color == grid->ColorFilaB() ? 'B'
                       : color == grid->ColorFoco()  ? 'F'
                       : color == kLocked            ? 'L'
                       : color == clWindow           ? 'W'
                       : color == clHighlight        ? 'H'
                                                     : '?';
        }
        return letters;
    }

    // This initialiser runs while the fixture is constructed, before SetUp, which can therefore
    // use the grid at once.
    TVorlixDBgrid* grid = Place<TVorlixDBgrid>();
};

TEST_F(TVorlixDBgridTest, RowsAlternateAndTheFocusedCellStandsOut) {
    grid->Columns().Items(2)->SetColor(kLocked);
    // Column 0 is selected and row 1 is current, so their cell shows F where column 1 shows the
    // plain band colour B. A column with its own colour hides the bands and gives LLL.
    EXPECT_EQ(Colours(0), "AFA");
    EXPECT_EQ(Colours(1), "ABA");
    EXPECT_EQ(Colours(2), "LLL");
    grid->SetSelectedIndex(2);
    // The focus colour wins over the colour of the column too.
    EXPECT_EQ(Colours(2), "LFL");
}

TEST_F(TVorlixDBgridTest, EstablecerColoresSetsSwitchesOffAndRestores) {
    grid->EstablecerColores(false, 'A', Variant(0x00112233));
    // The letter that picks the colour is accepted in lower case as well.
    grid->EstablecerColores(false, 'b', Variant(0x00445566));
    grid->EstablecerColores(false, 'F', Variant(clRed));
    EXPECT_EQ(grid->ColorFilaA(), 0x00112233);
    EXPECT_EQ(grid->ColorFilaB(), 0x00445566);
    EXPECT_EQ(grid->ColorFoco(), clRed);

    // With true as first argument the colouring goes off but the three colours are kept. The grid
    // then falls back to window colour and highlight, WHW.
    grid->EstablecerColores(true, 'G', Variant::Null());
    EXPECT_FALSE(grid->ColoresActivos());
    EXPECT_EQ(Colours(0), "WHW");
    EXPECT_EQ(grid->ColorFilaA(), 0x00112233);

    // Setting a single colour is enough to switch the colouring on again.
    grid->EstablecerColores(false, 'A', Variant(kRowA));
    EXPECT_TRUE(grid->ColoresActivos());

    // With false, 'G' puts the defaults back in all three colours at once, and the Null value is
    // no obstacle.
    grid->EstablecerColores(false, 'G', Variant::Null());
    EXPECT_TRUE(grid->ColoresActivos());
    EXPECT_EQ(grid->ColorFilaA(), TVorlixDBgrid::DefaultColorFilaA);
    EXPECT_EQ(grid->ColorFilaB(), TVorlixDBgrid::DefaultColorFilaB);
    EXPECT_EQ(grid->ColorFoco(), TVorlixDBgrid::DefaultColorFoco);

    EXPECT_THROW(grid->EstablecerColores(false, 'X', Variant(1)), EInvalidOperation);
}

TEST_F(TVorlixDBgridTest, ResourceGivesTheColoursAndColumns) {
    constexpr std::string_view text = R"(object GridForm: TResourceForm
  object DBGFrm: TVorlixDBgrid
    Left = 6
    Top = 6
    Width = 800
    Height = 356
    Align = alClient
    DefaultDrawing = False
    Options = [dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit, dgTitleClick, dgTitleHotTrack]
    TabOrder = 0
    TitleFont.Charset = DEFAULT_CHARSET
    TitleFont.Color = clBlack
    TitleFont.Height = -11
    TitleFont.Name = 'Arial'
    TitleFont.Style = []
    ColorFilaA = 16514043
    ColorFilaB = clInfoBk
    ColorFoco = 12615680
    Columns = <
      item
        ButtonStyle = cbsEllipsis
        Expanded = False
        FieldName = 'COD_EMPO'
        Width = 60
        Visible = True
      end
      item
        Color = 15329769
        Expanded = False
        FieldName = 'DtfNmbEmpr'
        ReadOnly = True
        Width = 200
        Visible = True
      end>
  end
end
)";
    auto* loaded = FindComponentAs<TVorlixDBgrid>(*LoadForm("VorlixGridTest.dfm", text), "DBGFrm");
    EXPECT_EQ(loaded->ColorFilaA(), kRowA);
    EXPECT_EQ(loaded->ColorFilaB(), clInfoBk);
    EXPECT_EQ(loaded->ColorFoco(), kFocus);
    EXPECT_TRUE(loaded->HasOption(TDBGridOption::dgTitleHotTrack));
    // The count is asserted, not just expected, because the next lines index into the columns.
    ASSERT_EQ(loaded->Columns().Count(), 2);
    EXPECT_EQ(loaded->Columns().Items(0)->ButtonStyle(), TColumnButtonStyle::cbsEllipsis);
    EXPECT_TRUE(loaded->Columns().Items(1)->ReadOnly());
}

}  // namespace
