#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/MaterialisedRow.h"
#include "platform/db/Param.h"
#include "platform/db/RowMatcher.h"
#include "platform/db/RowSet.h"
#include "platform/rtl/Component.h"

class TDataLink;
class TDataSource;
class TDataSet;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

inline bool IsEditState(TDataSetState state) {
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

// What a dataset tells its data sources; they fan it out to their links.
enum class TDataEvent {
    deFieldChange,   // one field of the current row changed
    deRecordChange,  // the current row changed as a whole
    deDataSetChange, // rows or the current row may all differ
    deDataSetScroll, // the cursor moved
    deUpdateState,   // the state changed (opened, closed, editing or not)
    deUpdateRecord,  // controls are asked to write pending edits into fields
};

// What changed among the rows, told to each link in the terms a table
// model needs (after the change; a model keeps its own row count and
// updates it between its begin and end of an insertion or removal). Rows
// are display rows: the stored rows from 0 in dataset order, with a row
// being inserted shown at its place. The current row may have changed with
// any of them; `TDataSet::DisplayRow` tells which one it is.
struct TRowsEvent {
    enum class Kind {
        Reset,        // the rows may all differ: read the row count and every row again
        RowChanged,   // values of `row` changed: those of `field`, or several when null
        RowInserted,  // a row appeared at `row`; the rows from there on moved down by one
        RowRemoved,   // the row at `row` went; the rows after it moved up by one
        CurrentMoved, // the cursor went from `former` to `row`; no value changed
    };
    Kind kind = Kind::Reset;
    int row = -1;
    const TField* field = nullptr;
    int former = -1;
};

// A remembered row; it stays valid while the row exists.
struct TBookmark {
    std::uint64_t row = 0;  // 0: no row
    explicit operator bool() const { return row != 0; }
};

using TDataSetNotifyEvent = std::function<void(TDataSet*)>;

#define VORLIX_DATASET_EVENT(Name)                                                   \
public:                                                                              \
    const TDataSetNotifyEvent& Name() const { return Name##_; }                      \
    void Set##Name(TDataSetNotifyEvent handler) { Name##_ = std::move(handler); }    \
                                                                                     \
private:                                                                             \
    TDataSetNotifyEvent Name##_;

// Rows in memory behind a cursor, with the state machine of editing.
//
// Each operation follows fixed steps: check the state, run the before-event,
// do the work (through the backend hooks for opening and for storing a row),
// set the state, tell the data sources once, run the after-event. A hook or a
// before-event that raises leaves the dataset as it was.
//
// Rows are kept column by column (RowStore) in the order of the backend's
// columns; each data field reads its column, made into a variant when it is
// first read on the row, each calculated or lookup field a slot of the
// current row's calculated values, which `OnCalcFields` fills (in the
// dsCalcFields state).
//
// Each data link has a window of rows it shows (`TDataLink::BufferCount`
// rows from its `FirstRow`), kept around the current row while controls are
// enabled. The dataset keeps the calculated values of every row in some
// window: they are computed once, when the row enters a window or its data
// changes, and a row that becomes current takes them from there. A row in
// no window is calculated whenever it becomes current or is listed.
class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    // Also when deleted without Free(), so no field or link keeps a dangling reference.
    ~TDataSet() override;

    // State and activity.
    TDataSetState State() const { return state_; }
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Modified() const { return modified_; }
    void Loaded() override;

    // Cursor.
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Moves up to `distance` rows; returns how far it moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // 1-based position of the current row; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty() && state_ != TDataSetState::dsInsert; }

    // Display rows (see TRowsEvent): how many there are, and the current
    // one (-1 when there is none).
    int DisplayRowCount() const;
    int DisplayRow() const;
    // The value of a field in a display row, without calculating anything:
    // the current row as the field reads it, another row as stored with the
    // calculated values of the windows; a calculated field of a row that no
    // link shows reads Null.
    Variant DisplayValue(const TField& field, int row) const;

    // Editing.
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    // Removes the current row; the next row becomes current (the previous
    // one when the last row went).
    void Delete();
    // Posts a modified row and cancels an unmodified one.
    void CheckBrowseMode();
    // Asks the controls to write their pending edits into the fields.
    void UpdateRecord();

    // Finding rows. Keys name data fields separated by ";"; several keys take
    // a variant array of values. Locate makes the first match current.
    bool Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options = {});
    // The values of `resultFields` in the first exact match, without moving;
    // Null when none matches.
    Variant Lookup(const std::string& keyFields, const Variant& keyValues, const std::string& resultFields);

    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;
    void FreeBookmark(TBookmark& bookmark) { bookmark = {}; }

    // Data events to the data sources are held while disabled (counted);
    // the last EnableControls sends one state event when the state changed
    // and one data-set change when anything happened.
    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    // For a walk that reads data fields only (counted): a row that becomes
    // current is not calculated, its calculated fields read Null; the last
    // EnableCalculations calculates the current row again.
    void DisableCalculations() { ++calculationsDisabled_; }
    void EnableCalculations();

    // Fields.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField* Fields(int index) const;
    // By field name without regard to case; null when there is none.
    TField* FindField(const std::string& fieldName) const;
    // Raises EDatabaseError naming the field when there is none.
    TField* FieldByName(const std::string& fieldName) const;

    TParams& Params() { return params_; }
    const TParams& Params() const { return params_; }

    // Makes another row the one that the fields read, for a view that lists
    // several rows; its calculated fields are computed. The cursor, the
    // state and the events are untouched, and the current row comes back
    // when the scope ends.
    class ListedRow {
    public:
        ListedRow(TDataSet& dataSet, int index);
        ~ListedRow();
        ListedRow(const ListedRow&) = delete;
        ListedRow& operator=(const ListedRow&) = delete;

    private:
        void restore();

        TDataSet& dataSet_;
        int formerRow_;
        std::vector<Variant> formerValues_;
    };

    VORLIX_DATASET_EVENT(BeforeOpen)
    VORLIX_DATASET_EVENT(AfterOpen)
    VORLIX_DATASET_EVENT(BeforeClose)
    VORLIX_DATASET_EVENT(AfterClose)
    VORLIX_DATASET_EVENT(BeforeInsert)
    VORLIX_DATASET_EVENT(AfterInsert)
    VORLIX_DATASET_EVENT(BeforeEdit)
    VORLIX_DATASET_EVENT(AfterEdit)
    VORLIX_DATASET_EVENT(BeforePost)
    VORLIX_DATASET_EVENT(AfterPost)
    VORLIX_DATASET_EVENT(BeforeCancel)
    VORLIX_DATASET_EVENT(AfterCancel)
    VORLIX_DATASET_EVENT(BeforeDelete)
    VORLIX_DATASET_EVENT(AfterDelete)
    VORLIX_DATASET_EVENT(BeforeScroll)
    VORLIX_DATASET_EVENT(AfterScroll)
    VORLIX_DATASET_EVENT(OnNewRecord)

public:
    const TDataSetNotifyEvent& OnCalcFields() const { return OnCalcFields_; }
    // Forgets the values calculated for the links' rows; they are calculated
    // again when the windows are next placed (the cursor moves or rows change).
    void SetOnCalcFields(TDataSetNotifyEvent handler);

public:
    // Used by fields and data sources.
    void AddField(TField* field);
    void RemoveField(TField* field);
    int IndexOfField(const TField* field) const;
    void MoveField(TField* field, int index);
    const Variant& FieldValue(const TField& field) const;
    Variant& FieldBuffer(const TField& field);
    void CheckAssignable(const TField& field) const;
    void FieldChanged(TField& field);
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);

protected:
    // Backend hooks. FetchRows gives the columns and rows when the dataset
    // opens; ApplyChange receives each posted or deleted row before it is
    // stored, and refuses it by raising.
    virtual RowSet FetchRows() = 0;
    virtual void ApplyChange(const RowChange&) {}

    // The stored rows and their columns, for subclasses that save them.
    const std::vector<FieldDescription>& Columns() const { return columns_; }
    const RowStore& Rows() const { return rows_; }
    // The descriptions of the declared data fields, for a dataset that
    // creates itself empty from them.
    std::vector<FieldDescription> DataFieldDescriptions() const;

    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    friend class TDataLink;
    enum class Events { Run, Skip };
    enum class Follow { CurrentRow, Nothing };
    enum class InsertPlace { BeforeCurrent, End };

    void openCursor();
    void closeCursor(Events events);
    void bindFields();
    void createDefaultFields();
    void beginInsert(InsertPlace place);
    void moveTo(int row);
    // Tells the links; the calculated values come from the windows or are computed.
    void becomeCurrent(TDataEvent event, TRowsEvent rows);
    void calculateFields();
    void loadCalculatedFields();
    std::vector<Variant> calculatedValuesOf(int storedRow);
    // Moves the links' windows (to keep the current row shown when asked)
    // and keeps the calculated values of the rows they show.
    void placeWindows(Follow follow);
    template <class Call>
    void forEachLink(Call call) const;
    int storedRowOf(int displayRow) const;
    void showCalculatedFields();
    void setState(TDataSetState state);
    void dataEvent(TDataEvent event, TField* field = nullptr);
    void rowsEvent(const TRowsEvent& event);
    void fire(const TDataSetNotifyEvent& handler) { if (handler) handler(this); }
    void checkActive() const;
    void checkCanModify() const;
    void checkRequiredFields() const;
    RowChange changeOf(UpdateKind kind) const;
    void forgetMaterialisedRows();
    int findRow(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) const;
    int rowOfBookmark(const TBookmark& bookmark) const;

    std::vector<TField*> fields_;
    bool defaultFields_ = false;
    std::vector<FieldDescription> columns_;
    RowStore rows_;
    std::vector<std::uint64_t> rowIds_;   // parallel to rows_, for bookmarks
    mutable MaterialisedRow cursorValues_;  // of the stored row under the cursor
    mutable MaterialisedRow listedValues_;  // of the row a ListedRow shows
    std::uint64_t nextRowId_ = 1;
    std::vector<Variant> editBuffer_;     // the row being edited or inserted
    std::vector<Variant> nullRow_;        // what an empty dataset's fields read
    std::vector<Variant> calcValues_;     // the current row's calculated fields
    std::unordered_map<std::uint64_t, std::vector<Variant>> windowValues_;  // by row id, of the rows links show
    TDataSetNotifyEvent OnCalcFields_;
    int cursor_ = 0;
    int insertAt_ = 0;
    int listedRow_ = -1;                  // a row shown by ListedRow, or -1
    TDataSetState state_ = TDataSetState::dsInactive;
    TDataSetState stateBeforeCalc_ = TDataSetState::dsInactive;  // whose row is being calculated
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    bool readOnly_ = false;
    bool streamedActive_ = false;
    int disableCount_ = 0;
    int calculationsDisabled_ = 0;
    bool heldData_ = false;
    bool heldState_ = false;
    std::vector<TDataSource*> dataSources_;
    TParams params_;
};

#undef VORLIX_DATASET_EVENT
