#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/RowMatcher.h"
#include "platform/db/RowSet.h"
#include "platform/rtl/Component.h"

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
// Rows are kept as vectors of variants in the order of the backend's
// columns; each data field reads its column, each calculated or lookup field
// a slot of the current row's calculated values, which `OnCalcFields` fills
// (in the dsCalcFields state) whenever a row becomes current or is listed.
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
    VORLIX_DATASET_EVENT(OnCalcFields)
    VORLIX_DATASET_EVENT(OnNewRecord)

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
    const std::vector<std::vector<Variant>>& Rows() const { return rows_; }
    // The descriptions of the declared data fields, for a dataset that
    // creates itself empty from them.
    std::vector<FieldDescription> DataFieldDescriptions() const;

    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    enum class Events { Run, Skip };
    enum class InsertPlace { BeforeCurrent, End };

    void openCursor();
    void closeCursor(Events events);
    void bindFields();
    void createDefaultFields();
    void beginInsert(InsertPlace place);
    void moveTo(int row);
    void becomeCurrent(TDataEvent event);
    void calculateFields();
    void showCalculatedFields();
    void setState(TDataSetState state);
    void dataEvent(TDataEvent event, TField* field = nullptr);
    void fire(const TDataSetNotifyEvent& handler) { if (handler) handler(this); }
    void checkActive() const;
    void checkCanModify() const;
    void checkRequiredFields() const;
    RowChange changeOf(UpdateKind kind) const;
    const std::vector<Variant>& currentRow() const;
    int findRow(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) const;
    int rowOfBookmark(const TBookmark& bookmark) const;

    std::vector<TField*> fields_;
    bool defaultFields_ = false;
    std::vector<FieldDescription> columns_;
    std::vector<std::vector<Variant>> rows_;
    std::vector<std::uint64_t> rowIds_;   // parallel to rows_, for bookmarks
    std::uint64_t nextRowId_ = 1;
    std::vector<Variant> editBuffer_;     // the row being edited or inserted
    std::vector<Variant> nullRow_;        // what an empty dataset's fields read
    std::vector<Variant> calcValues_;     // the current row's calculated fields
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
    bool heldData_ = false;
    bool heldState_ = false;
    std::vector<TDataSource*> dataSources_;
    TParams params_;
};

#undef VORLIX_DATASET_EVENT
