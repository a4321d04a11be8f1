/*
 * Turns dataset notifications and key presses into the grid's state: the selected column, the
 * pending text of the cell editor and the number of rows the link buffers. The link's handlers
 * lead into methods such as activeChanged and resetEditor, which bring that state in line with the
 * data and report through Changed what to redraw. Keys work the other way: they edit the pending
 * text or move the dataset's cursor, and CommitEditor hands the text to the field. Moves within
 * the grid commit first, because the pending text belongs to the cell being left.
 */
#include "platform/dbctrls/DBGrid.h"

#include <algorithm>

#include "platform/db/DataSet.h"
#include "platform/dbctrls/DbCtrlsMessages.h"
#include "platform/dbctrls/DbCtrlsRegistration.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Utf8.h"

namespace {

constexpr char32_t kEscape = 0x1B;

// Removes the last code point of a UTF-8 text.
void DropLastCodePoint(std::string& text) {
    text = LeftCodePoints(text, CodePointLength(text) - 1);
}

}  // namespace

// The link's handlers capture this and use columns_, options_ and the editor's members. link_ is
// declared last in the class, so those members are built before it and destroyed after it; keep
// that order when adding members.
TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner),
      columns_(*this),
      options_{TDBGridOption::dgEditing,  TDBGridOption::dgTitles,        TDBGridOption::dgIndicator,
               TDBGridOption::dgColumnResize, TDBGridOption::dgColLines,  TDBGridOption::dgRowLines,
               TDBGridOption::dgTabs,     TDBGridOption::dgConfirmDelete, TDBGridOption::dgCancelOnExit},
      link_(TDataControlLink::Handlers{
          .activeChanged = [this] { activeChanged(); },
          .dataSetChanged = [this] { resetEditor(); },
          .recordChanged = [this](TField* field) { recordChanged(field); },
          .editingChanged = [this] { Changed(ViewChange::Cells); },
          .updateData = [this] { CommitEditor(); },
          .rowsChanged = [this](const TRowsEvent& event) { rowsChanged(event); },
      }) {
    columns_.SetOnChange([this] { LayoutChanged(); });
    titleFont_.SetOnChange([this] { LayoutChanged(); });
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
    link_.SetBufferCount(VisibleRowCount());
}

void TDBGrid::SetDataSource(TDataSource* source) {
    link_.SetDataSource(source);
    activeChanged();
}

void TDBGrid::SetOptions(const TDBGridOptions& options) {
    options_ = options;
    // dgTitles takes one row's height from the space for rows, so the number of rows to buffer can
    // change with the options.
    link_.SetBufferCount(VisibleRowCount());
    Changed(ViewChange::Style);
}

void TDBGrid::AlignControls() {
    TWinControl::AlignControls();
    link_.SetBufferCount(VisibleRowCount());
}

void TDBGrid::SetReadOnly(bool readOnly) {
    link_.SetReadOnly(readOnly);
    Changed(ViewChange::ReadOnly);
}

void TDBGrid::Loaded() {
    TWinControl::Loaded();
    activeChanged();
}

// Opened, closed or another dataset: default columns follow its fields and
// the selection stays on a column.
void TDBGrid::activeChanged() {
    // While properties are still being loaded the data source may be set before the columns are.
    // Loaded runs this again once both are known.
    if (Loading()) return;
    if (!columns_.Customized()) columns_.RebuildDefault();
    // Must follow the rebuild, which can change the count. With 3 columns, an index of 5 becomes 2
    // and the initial -1 becomes 0; without columns it is -1, which the other methods take as no
    // selection.
    selectedIndex_ = columns_.Count() == 0 ? -1 : std::clamp(selectedIndex_, 0, columns_.Count() - 1);
    LayoutChanged();
    resetEditor();
    Changed(ViewChange::Cells);
}

// A changed row repaints that row when the window shows it; anything else
// (rows in or out, the cursor moving and with it the colours) every cell.
void TDBGrid::rowsChanged(const TRowsEvent& event) {
    if (event.kind != TRowsEvent::Kind::RowChanged) Changed(ViewChange::Cells);
    else if (link_.Shows(event.row) && View()) View()->RowChanged(*this, event.row - link_.FirstRow());
}

void TDBGrid::recordChanged(TField* field) {
    // A change to another field leaves the pending text alone. A null field names no single one,
    // so the editor is reloaded then too.
    if (!field || field == SelectedField()) resetEditor();
}

// Loads the editor afresh from the selected field and drops any pending text, so a caller that
// wants to keep the text has to run CommitEditor first. Without a field the text is empty. The
// text counts as selected again, which makes the next key replace it.
void TDBGrid::resetEditor() {
    const TField* field = SelectedField();
    editorText_ = field ? field->Text() : std::string();
    editorModified_ = false;
    editorTextSelected_ = true;
    Changed(ViewChange::Editor);
}

TColumn* TDBGrid::SelectedColumn() const {
    return selectedIndex_ < 0 ? nullptr : columns_.Items(selectedIndex_);
}

TField* TDBGrid::SelectedField() const {
    const TColumn* column = SelectedColumn();
    return column ? column->Field() : nullptr;
}

void TDBGrid::SetSelectedIndex(int index) {
    // Comes before the commit and the events, so a bad index raises with nothing changed.
    columns_.Items(index);  // raises for an index that is no column
    if (index == selectedIndex_) return;
    // Has to run while selectedIndex_ still names the old column, since CommitEditor finds its
    // field through it. If the field refuses the text, the exception leaves the selection where it
    // was and OnColExit does not run.
    CommitEditor();
    Fire(onColExit_, this);
    selectedIndex_ = index;
    resetEditor();
    Changed(ViewChange::Selection);
    Fire(onColEnter_, this);
}

void TDBGrid::SetSelectedField(const TField* field) {
    // A null field, or one that no column shows, leaves the selection as it is and raises nothing.
    if (!field) return;
    const int index = columns_.IndexOfField(field->FieldName());
    if (index >= 0) SetSelectedIndex(index);
}

int TDBGrid::RowCount() const { return link_.Active() ? DataSet()->DisplayRowCount() : 0; }

int TDBGrid::CurrentRow() const { return link_.Active() ? DataSet()->DisplayRow() : -1; }

int TDBGrid::TopRow() const { return link_.Active() ? link_.FirstRow() : 0; }

void TDBGrid::SetTopRow(int row) {
    if (row == TopRow()) return;
    link_.SetFirstRow(row);
    Changed(ViewChange::Cells);
}

int TDBGrid::VisibleRowCount() const {
    const int titles = HasOption(TDBGridOption::dgTitles) ? DefaultRowHeight : 0;
    // A height of 120 with titles gives (120 - 18) / 18 = 5, as a partly visible row is not
    // counted. A grid lower than its title row yields 0, not a negative count.
    return std::max(0, (Height() - titles) / DefaultRowHeight);
}

std::string TDBGrid::CellText(int row, int column) const {
    const TField* field = columns_.Items(column)->Field();
    return field ? field->DisplayText(row) : std::string();
}

TColor TDBGrid::CellColor(int row, int column) const {
    // Without an active dataset CurrentRow is -1, which matches no row counted from 0, so no cell
    // is highlighted.
    if (row == CurrentRow() && column == selectedIndex_) return clHighlight;
    return columns_.Items(column)->Color();
}

bool TDBGrid::CanEditCell(int column) const {
    if (!HasOption(TDBGridOption::dgEditing) || !link_.CanModify()) return false;
    const TColumn* item = columns_.Items(column);
    const TField* field = item->Field();
    // Just fkData fields take typed text; a column without a field, or with a field of another
    // kind, cannot be edited.
    return !item->ReadOnly() && field && field->FieldKind() == TFieldKind::fkData && !field->ReadOnly();
}

bool TDBGrid::EditorMode() const {
    return selectedIndex_ >= 0 && CanEditCell(selectedIndex_) &&
           (HasOption(TDBGridOption::dgAlwaysShowEditor) || editorModified_);
}

void TDBGrid::CommitEditor() {
    // Lets callers commit freely: without a pending change nothing is assigned to the field.
    if (!editorModified_) return;
    // When SetText raises, resetEditor below is not reached, so the text and its modified flag
    // survive and the user can correct it. On success the reset reads the text back, and the
    // editor shows the field's own form of the value.
    if (TField* field = SelectedField()) field->SetText(editorText_);
    resetEditor();
}

void TDBGrid::typeIntoEditor(char32_t key) {
    // Edit is asked last, so a cell that cannot be edited does not put the dataset into edit
    // state. It also comes before the text is touched: a refusal leaves the editor unchanged.
    if (selectedIndex_ < 0 || !CanEditCell(selectedIndex_) || !link_.Edit()) return;
    // On a freshly loaded "abc", typing x gives "x" and then y gives "xy", because the flag is
    // cleared after the first key.
    if (editorTextSelected_) editorText_.clear();
    editorTextSelected_ = false;
    if (key == U'\b') DropLastCodePoint(editorText_);
    else AppendUtf8(editorText_, key);
    editorModified_ = true;
    Changed(ViewChange::Editor);
}

void TDBGrid::escape() {
    // The two steps need two key presses: the first Esc restores the field's text, the next one
    // cancels the row's edit.
    if (editorModified_) resetEditor();
    else if (link_.Editing()) DataSet()->Cancel();
}

int TDBGrid::visibleColumnFrom(int index, int step) const {
    // Steps before it tests, so -1 with step 1 searches from the first column and Count() with
    // step -1 from the last. With column 1 of 4 hidden, going right from 0 gives 2.
    for (index += step; index >= 0 && index < columns_.Count(); index += step)
        if (columns_.Items(index)->Visible()) return index;
    return -1;
}

void TDBGrid::moveCell(int step) {
    // Commits before looking for a target, so a refused text raises while the cursor is still on
    // its cell.
    CommitEditor();
    const int next = visibleColumnFrom(selectedIndex_, step);
    if (next >= 0) {
        SetSelectedIndex(next);
        return;
    }
    const int wrapped = visibleColumnFrom(step > 0 ? -1 : columns_.Count(), step);
    // The row moves first and the column follows on success. Tab in the last column of the last
    // row finds MoveBy returning 0 and stays put; without a visible column the row is not moved
    // either.
    if (wrapped >= 0 && moveRow(step)) SetSelectedIndex(wrapped);
}

bool TDBGrid::moveRow(int step) {
    CommitEditor();
    return link_.Active() && DataSet()->MoveBy(step) != 0;
}

void TDBGrid::selectColumn(int column) {
    if (column >= 0) SetSelectedIndex(column);
}

void TDBGrid::moveToEnd(int step) {
    CommitEditor();
    if (!link_.Active()) return;
    if (step < 0) DataSet()->First();
    else DataSet()->Last();
}

void TDBGrid::deleteRecord() {
    if (ReadOnly() || !link_.CanModify() || DataSet()->IsEmpty()) return;
    if (HasOption(TDBGridOption::dgConfirmDelete) &&
        MessageDlg(std::string(DbCtrlsMessages::DeleteRecordQuestion), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0) == mrCancel)
        return;
    DataSet()->Delete();
}

bool TDBGrid::KeyDownUnhandled(std::uint16_t key, TShiftState shift) {
    // Ctrl combinations end here, so Ctrl+Home is not taken for Home, and Ctrl+Tab does not change
    // the cell. A false result leaves the key unhandled by the grid.
    if (shift & ssCtrl) return ctrlKeyDown(key);
    // The editor's own keys while it shows: they move its caret.
    const bool editor = EditorMode();
    switch (key) {
        case VK_TAB:
            if (!HasOption(TDBGridOption::dgTabs)) return false;
            moveCell((shift & ssShift) ? -1 : 1);
            return true;
        case VK_RETURN: CommitEditor(); return true;
        case VK_ESCAPE: escape(); return true;
        case VK_UP: moveRow(-1); return true;
        case VK_DOWN: moveRow(1); return true;
        // The lower bound of 1 keeps Page Up and Page Down moving in a grid too low to fit a row,
        // where VisibleRowCount is 0 and MoveBy(0) would do nothing.
        case VK_PRIOR: moveRow(-std::max(1, VisibleRowCount())); return true;
        case VK_NEXT: moveRow(std::max(1, VisibleRowCount())); return true;
        case VK_LEFT:
        case VK_RIGHT:
            if (editor) return false;
            selectColumn(visibleColumnFrom(selectedIndex_, key == VK_LEFT ? -1 : 1));
            return true;
        case VK_HOME:
            if (editor) return false;
            selectColumn(visibleColumnFrom(-1, 1));
            return true;
        case VK_END:
            if (editor) return false;
            selectColumn(visibleColumnFrom(columns_.Count(), -1));
            return true;
        case VK_INSERT:
            if (ReadOnly() || !HasOption(TDBGridOption::dgEditing) || !link_.CanModify()) return false;
            DataSet()->Insert();
            return true;
        default: return false;
    }
}

bool TDBGrid::ctrlKeyDown(std::uint16_t key) {
    switch (key) {
        case VK_HOME: moveToEnd(-1); return true;
        case VK_END: moveToEnd(1); return true;
        case VK_DELETE: deleteRecord(); return true;
        default: return false;
    }
}

void TDBGrid::KeyPressed(char32_t key) {
    // No shift state arrives with a typed character, so a typed Tab goes forward. Without dgTabs
    // it matches none of the branches below and reaches the base class.
    if (key == U'\t' && HasOption(TDBGridOption::dgTabs)) moveCell(1);
    else if (key == U'\r') CommitEditor();
    else if (key == kEscape) escape();
    else if (key == U'\b' || key >= U' ') typeIntoEditor(key);
    else TWinControl::KeyPressed(key);
}

void TDBGrid::DoExit() {
    // Comes before the check of Modified, so a value typed into a new row is assigned to its field
    // before the row is judged untouched and cancelled.
    CommitEditor();
    if (HasOption(TDBGridOption::dgCancelOnExit) && link_.Active() &&
        DataSet()->State() == TDataSetState::dsInsert && !DataSet()->Modified())
        DataSet()->Cancel();
    TWinControl::DoExit();
}

void TDBGrid::EditButtonClick() {
    const TColumn* column = SelectedColumn();
    if (column && column->ButtonStyle() == TColumnButtonStyle::cbsEllipsis) Fire(onEditButtonClick_, this);
}

void TDBGrid::TitleClick(int column) {
    // Looked up before the option is tested, so an index that is no column raises even when title
    // clicks are off.
    TColumn* clicked = columns_.Items(column);
    if (HasOption(TDBGridOption::dgTitleClick)) Fire(onTitleClick_, clicked);
}

void RegisterDBGridClasses(ClassRegistry& registry) {
    // Built here: registration runs before main, when other sources' tables may not exist yet.
    const EnumNames<TDBGridOption> optionNames{
        {"dgEditing", TDBGridOption::dgEditing},
        {"dgAlwaysShowEditor", TDBGridOption::dgAlwaysShowEditor},
        {"dgTitles", TDBGridOption::dgTitles},
        {"dgIndicator", TDBGridOption::dgIndicator},
        {"dgColumnResize", TDBGridOption::dgColumnResize},
        {"dgColLines", TDBGridOption::dgColLines},
        {"dgRowLines", TDBGridOption::dgRowLines},
        {"dgTabs", TDBGridOption::dgTabs},
        {"dgRowSelect", TDBGridOption::dgRowSelect},
        {"dgAlwaysShowSelection", TDBGridOption::dgAlwaysShowSelection},
        {"dgConfirmDelete", TDBGridOption::dgConfirmDelete},
        {"dgCancelOnExit", TDBGridOption::dgCancelOnExit},
        {"dgMultiSelect", TDBGridOption::dgMultiSelect},
        {"dgTitleClick", TDBGridOption::dgTitleClick},
        {"dgTitleHotTrack", TDBGridOption::dgTitleHotTrack}};
    registry.Register<TColumnTitle>("TColumnTitle").Property("Caption", &TColumnTitle::SetCaption);
    ClassInfo& column = registry.Register<TColumn>("TColumn");
    column.Property("FieldName", &TColumn::SetFieldName)
        .Property("ReadOnly", &TColumn::SetReadOnly)
        .Property("Width", &TColumn::SetWidth)
        .Property("Visible", &TColumn::SetVisible)
        .Property("Expanded", &TColumn::SetExpanded)
        .SubObject("Title", &TColumn::Title);
    ColorProperty(column, "Color", &TColumn::SetColor);
    EnumProperty(column, "ButtonStyle", &TColumn::SetButtonStyle,
                 EnumNames<TColumnButtonStyle>{{"cbsAuto", TColumnButtonStyle::cbsAuto},
                                               {"cbsEllipsis", TColumnButtonStyle::cbsEllipsis},
                                               {"cbsNone", TColumnButtonStyle::cbsNone}});

    ClassInfo& grid = registry.Register<TDBGrid, TWinControl>("TDBGrid");
    grid.Reference("DataSource", &TDBGrid::SetDataSource)
        .Property("DefaultDrawing", &TDBGrid::SetDefaultDrawing)
        .Property("ReadOnly", &TDBGrid::SetReadOnly)
        .SubObject("TitleFont", &TDBGrid::TitleFont)
        .Event("OnColEnter", &TDBGrid::SetOnColEnter)
        .Event("OnColExit", &TDBGrid::SetOnColExit)
        .Event("OnEditButtonClick", &TDBGrid::SetOnEditButtonClick)
        .Event("OnTitleClick", &TDBGrid::SetOnTitleClick);
    SetProperty(grid, "Options", &TDBGrid::SetOptions, optionNames);
    // Columns created through this property pass through CreateItem outside a rebuild, which marks
    // the set as customised and stops activeChanged from replacing it.
    CollectionProperty(grid, "Columns", &TDBGrid::Columns);
}
