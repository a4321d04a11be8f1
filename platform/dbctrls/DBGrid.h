#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBGridColumns.h"
#include "platform/dbctrls/DataControlLink.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/WinControl.h"

enum class TDBGridOption {
    dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
    dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect, dgTitleClick,
    dgTitleHotTrack
};
using TDBGridOptions = std::set<TDBGridOption>;

using TDBGridClickEvent = std::function<void(TColumn* column)>;

// A table of the rows of a data source's dataset, one column per entry of
// Columns (one per visible field while no columns were given).
//
// Rows are numbered from 0 in dataset order; while a row is inserted it is
// shown at its place, so RowCount is one more than the stored rows. The
// current row is the dataset's; the selected column is SelectedIndex.
//
// The selected cell has an editor. Typing into it (when the cell can be
// edited: dgEditing, neither the grid, the column, the field nor the
// dataset read-only, and the data source's AutoEdit or an edit already
// started) changes the editor's text; the text is assigned to the field's
// Text, so its conversion and validation run, when the selection moves to
// another column, on Enter, on leaving the grid and before the row is
// posted. A refused text raises and stays in the editor. Esc drops the
// editor's changes, or, with none, cancels the row's edit.
//
// Tab (typed or pressed) moves to the next visible column when dgTabs is
// set, and to the first one of the next row after the last one; Shift+Tab
// moves back the same way. Without dgTabs the form moves the focus on. The
// Up and Down keys move to the previous and next row, Page Up and Page Down
// by the rows that fit, Ctrl+Home and Ctrl+End to the first and last row.
// While no editor shows, Left and Right move to the previous and next
// visible column, Home and End to the first and last one. Insert inserts a
// row where the grid may edit; Ctrl+Del deletes the current row, after
// asking "Delete record?" with dgConfirmDelete.
// Selecting a column runs OnColExit for the column left, then OnColEnter.
class TDBGrid : public TWinControl {
public:
    static constexpr int DefaultRowHeight = 18;

    explicit TDBGrid(TComponent* owner);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);
    // The data source's dataset, or null.
    TDataSet* DataSet() const { return link_.DataSet(); }
    TDBGridColumns& Columns() { return columns_; }
    const TDBGridColumns& Columns() const { return columns_; }
    const TDBGridOptions& Options() const { return options_; }
    void SetOptions(const TDBGridOptions& options);
    bool HasOption(TDBGridOption option) const { return options_.count(option) > 0; }
    TFont& TitleFont() { return titleFont_; }
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool defaultDrawing) { defaultDrawing_ = defaultDrawing; }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly);

    // The selected column's index in Columns; -1 without columns.
    int SelectedIndex() const { return selectedIndex_; }
    // Commits the editor, then runs OnColExit, selects, runs OnColEnter.
    // Raises EListError for an index that is no column.
    void SetSelectedIndex(int index);
    TColumn* SelectedColumn() const;
    // The field of the selected column, or null.
    TField* SelectedField() const;
    // Selects the first column that shows the field.
    void SetSelectedField(const TField* field);

    // Rows: how many there are, which one is current (-1 without rows),
    // the first one shown and how many fit below the titles.
    int RowCount() const;
    int CurrentRow() const;
    int TopRow() const;
    // For a view that scrolls by itself: the grid shows the rows from `row`
    // on (within the rows); those entering are calculated. The next move of
    // the cursor brings the current row back into view.
    void SetTopRow(int row);
    int VisibleRowCount() const;
    // The display text of the column's field in that row ("" for a column
    // without field), read without calculating anything: the grid's link
    // keeps the rows from TopRow on that fit (VisibleRowCount) with their
    // calculated values, and a row outside them shows its calculated
    // fields empty.
    std::string CellText(int row, int column) const;
    // The colour a cell is painted in: the selected cell of the current row
    // in the highlight colour, the others in their column's colour.
    virtual TColor CellColor(int row, int column) const;

    // Whether the cell of the current row in that column can be edited.
    bool CanEditCell(int column) const;
    // The editor of the selected cell is shown: dgAlwaysShowEditor or a
    // pending change, on a cell that can be edited.
    bool EditorMode() const;
    const std::string& EditorText() const { return editorText_; }
    bool EditorModified() const { return editorModified_; }
    // Assigns the editor's pending text to the field (raises when refused).
    void CommitEditor();

    // The user clicks the ellipsis button of the selected cell: runs
    // OnEditButtonClick when the column has one.
    void EditButtonClick();
    // The user clicks a column's title: runs OnTitleClick with dgTitleClick.
    void TitleClick(int column);

    void SetOnColEnter(TNotifyEvent handler) { onColEnter_ = std::move(handler); }
    void SetOnColExit(TNotifyEvent handler) { onColExit_ = std::move(handler); }
    void SetOnEditButtonClick(TNotifyEvent handler) { onEditButtonClick_ = std::move(handler); }
    void SetOnTitleClick(TDBGridClickEvent handler) { onTitleClick_ = std::move(handler); }

    void DoExit() override;
    void Loaded() override;
    // The rows that fit may have changed with the size.
    void AlignControls() override;
    // Used by the columns: their layout or settings changed.
    void LayoutChanged() { Changed(ViewChange::Columns); }

protected:
    void KeyPressed(char32_t key) override;
    bool KeyDownUnhandled(std::uint16_t key, TShiftState shift) override;

private:
    void activeChanged();
    void rowsChanged(const TRowsEvent& event);
    void recordChanged(TField* field);
    void resetEditor();
    void typeIntoEditor(char32_t key);
    void escape();
    // To the next (step 1) or previous (step -1) visible column, and past
    // the last or first one to the adjacent row.
    void moveCell(int step);
    // Whether the cursor moved.
    bool moveRow(int step);
    // Selects the column unless it is -1.
    void selectColumn(int column);
    // To the first (step -1) or last (step 1) row.
    void moveToEnd(int step);
    // Ctrl+Del: the current row goes, after the question of dgConfirmDelete.
    void deleteRecord();
    bool ctrlKeyDown(std::uint16_t key);
    // The first visible column from that index on in the step's direction,
    // the index itself excluded; -1 when there is none.
    int visibleColumnFrom(int index, int step) const;

    TDBGridColumns columns_;
    TDBGridOptions options_;
    TFont titleFont_;
    bool defaultDrawing_ = true;
    int selectedIndex_ = -1;
    std::string editorText_;
    bool editorModified_ = false;
    bool editorTextSelected_ = true;  // the next key typed replaces the text
    TNotifyEvent onColEnter_;
    TNotifyEvent onColExit_;
    TNotifyEvent onEditButtonClick_;
    TDBGridClickEvent onTitleClick_;
    TDataControlLink link_;
};
