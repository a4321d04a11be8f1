/*
 * Keeps the rows of an open dataset in memory and takes them through browsing, editing, inserting
 * and calculating. An edit works on a copy of the row; Post hands the change to ApplyChange before
 * touching the stored rows. becomeCurrent then places the link windows, loads calculated values
 * and tells the data sources, in that order. rowIds_ runs parallel to rows_ and gives a row an
 * identity for bookmarks and kept calculated values. Display rows count a row being inserted and
 * stored rows do not; storedRowOf leads from one to the other.
 */
#include "platform/db/DataSet.h"

#include <algorithm>
#include <utility>

#include "platform/db/DataLink.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbClasses.h"
#include "platform/db/DbMessages.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"

namespace {
std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // The equal sign lets a start at the very end through, where substr gives an empty part that
    // is dropped. "A; B;;" gives A and B, since blanks are trimmed and empty names left out.
    while (start <= names.size()) {
        const std::size_t end = std::min(names.find(';', start), names.size());
        const std::string name = Trim(std::string_view(names).substr(start, end - start));
        if (!name.empty()) result.push_back(name);
        start = end + 1;
    }
    return result;
}
}  // namespace

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
    // The cleanup runs from here unless the component is already marked as being destroyed.
    if (!Destroying()) BeforeDestruction();
}

void TDataSet::BeforeDestruction() {
    // Comes before the loop because it frees the default fields. The fields left lose their
    // pointer to the dataset, so that one living longer does not reach into freed memory.
    closeCursor(Events::Skip);
    for (TField* field : fields_) field->dataSet_ = nullptr;
    fields_.clear();
    TComponent::BeforeDestruction();
}

void TDataSet::Notification(TComponent* component, TOperation operation) {
    // For a component of another class the cast gives null, and removing null leaves the list as
    // it is.
    if (operation == TOperation::opRemove) RemoveDataSource(dynamic_cast<TDataSource*>(component));
    TComponent::Notification(component, operation);
}

void TDataSet::SetActive(bool active) {
    // While the component is loading only the wish is kept; Loaded opens the dataset afterwards.
    if (Loading()) {
        streamedActive_ = active;
        return;
    }
    if (active == Active()) return;
    if (active)
        openCursor();
    else
        closeCursor(Events::Run);
}

void TDataSet::Loaded() {
    TComponent::Loaded();
    if (streamedActive_) Open();
}

void TDataSet::openCursor() {
    fire(BeforeOpen_);
    // Fetched before the members change, so an error here leaves the dataset closed as it was.
    RowSet fetched = FetchRows();
    columns_ = std::move(fetched.fields);
    // An empty result has no row to take a width from, but bindFields compares the width with the
    // columns, so it is given explicitly.
    rows_ = fetched.rows.empty() ? RowStore::WithWidth(columns_.size()) : std::move(fetched.rows);
    forgetMaterialisedRows();
    try {
        if (fields_.empty()) createDefaultFields();
        bindFields();
    } catch (...) {
        // Undoes the half-done open, including default fields that were just created, without
        // running the close events.
        closeCursor(Events::Skip);
        throw;
    }
    rowIds_.resize(rows_.size());
    // The counter runs on through closing and reopening, so a bookmark from an earlier opening
    // matches no row of this one.
    for (auto& id : rowIds_) id = nextRowId_++;
    nullRow_.assign(columns_.size(), Variant::Null());
    cursor_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    // Has to come before becomeCurrent, since placeWindows does nothing while the dataset is
    // inactive.
    setState(TDataSetState::dsBrowse);
    becomeCurrent(TDataEvent::deDataSetChange, {TRowsEvent::Kind::Reset});
    fire(AfterOpen_);
    fire(AfterScroll_);
}

void TDataSet::createDefaultFields() {
    for (const FieldDescription& column : columns_) CreateFieldFor(column, this)->SetDataSet(this);
    // Marks the fields as made by the dataset itself, so that closeCursor frees them; fields set
    // up beforehand stay.
    defaultFields_ = true;
}

// Gives each field its slot: the index of its column for a data field, a running number into
// calcValues_ for the others. With the columns A and B, the fields B, Sum (calculated) and A get
// the slots 1, 0 and 0, so a slot has meaning only together with the field kind.
void TDataSet::bindFields() {
    if (rows_.Width() != columns_.size())
        DatabaseError(DbMessages::RowWidth, {std::to_string(rows_.Width()), std::to_string(columns_.size())});
    int calculated = 0;
    for (TField* field : fields_) {
        if (field->FieldKind() != TFieldKind::fkData) {
            field->slot_ = calculated++;
            continue;
        }
        auto column = std::find_if(columns_.begin(), columns_.end(), [field](const FieldDescription& c) {
            return SameText(c.name, field->FieldName());
        });
        if (column == columns_.end()) DatabaseError(DbMessages::FieldNotFound, {field->FieldName()});
        field->slot_ = static_cast<int>(column - columns_.begin());
        rows_.PadTexts(static_cast<std::size_t>(field->slot_), field->PaddedLength());
    }
    calcValues_.assign(static_cast<std::size_t>(calculated), Variant::Null());
}

void TDataSet::closeCursor(Events events) {
    if (events == Events::Run) fire(BeforeClose_);
    columns_.clear();
    rows_.clear();
    forgetMaterialisedRows();
    rowIds_.clear();
    editBuffer_.clear();
    calcValues_.clear();
    windowValues_.clear();
    forEachLink([](TDataLink& link) { link.firstRow_ = 0; });
    for (TField* field : fields_) field->slot_ = -1;
    // The loop below ends only because a freed field leaves fields_.
    if (defaultFields_) {
        defaultFields_ = false;
        while (!fields_.empty()) fields_.back()->Free();
    }
    // Asked while state_ still holds the old value. state_ is then set directly, not through
    // setState, so that closing with Events::Skip sends nothing.
    const bool wasActive = Active();
    state_ = TDataSetState::dsInactive;
    if (events == Events::Skip) return;
    if (wasActive) dataEvent(TDataEvent::deUpdateState);
    fire(AfterClose_);
}

void TDataSet::checkActive() const {
    if (!Active()) DatabaseError(DbMessages::NotOpen);
}

// Expects a valid row and a dataset that has left its edit state. bof_ and eof_ are not touched,
// so callers set them after it returns. The event carries the new and the former display row, so a
// view can redraw just these two.
void TDataSet::moveTo(int row) {
    fire(BeforeScroll_);
    const int former = DisplayRow();
    cursor_ = row;
    becomeCurrent(TDataEvent::deDataSetScroll, {TRowsEvent::Kind::CurrentMoved, DisplayRow(), nullptr, former});
    fire(AfterScroll_);
}

// The order counts: once the windows are placed, loadCalculatedFields can take the current row's
// values from there, and a control that reads in answer to an event finds everything ready.
void TDataSet::becomeCurrent(TDataEvent event, TRowsEvent rows) {
    placeWindows(Follow::CurrentRow);
    loadCalculatedFields();
    rowsEvent(rows);
    dataEvent(event);
}

void TDataSet::First() {
    CheckBrowseMode();
    moveTo(0);
    bof_ = true;
    eof_ = rows_.empty();
}

void TDataSet::Last() {
    CheckBrowseMode();
    moveTo(std::max(RecordCount() - 1, 0));
    eof_ = true;
    bof_ = rows_.empty();
}

// With 10 rows and the cursor on 7, MoveBy(5) clamps 12 to 9, returns 2 and sets eof_, since 2 <
// 5. MoveBy(2) lands on the same row but leaves eof_ false: it takes an attempt to go past the end
// to set it.
int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    const int target = std::clamp(cursor_ + distance, 0, std::max(RecordCount() - 1, 0));
    const int moved = target - cursor_;
    if (moved != 0) moveTo(target);
    eof_ = distance > 0 && moved < distance;
    bof_ = distance < 0 && moved > distance;
    if (rows_.empty()) eof_ = bof_ = true;
    return moved;
}

// Counts from 1, with 0 for no row. During an insert it is the place the new row will take, which
// after Append is one past the stored rows.
int TDataSet::RecNo() const {
    if (state_ == TDataSetState::dsInsert) return insertAt_ + 1;
    return rows_.empty() ? 0 : cursor_ + 1;
}

// A number past either end lands on the nearest row and sets eof_ or bof_, as MoveBy does.
void TDataSet::SetRecNo(int recNo) { MoveBy(recNo - RecNo()); }

void TDataSet::checkCanModify() const {
    checkActive();
    if (readOnly_) DatabaseError(DbMessages::ReadOnlyDataSet);
}

void TDataSet::Append() { beginInsert(InsertPlace::End); }

void TDataSet::Insert() { beginInsert(InsertPlace::BeforeCurrent); }

void TDataSet::beginInsert(InsertPlace place) {
    CheckBrowseMode();
    checkCanModify();
    fire(BeforeInsert_);
    fire(BeforeScroll_);
    // With the cursor on 3 of 10 rows, Insert gives 3 and Append gives 10. cursor_ itself stays,
    // so Cancel finds its way back to the former row.
    insertAt_ = place == InsertPlace::End || rows_.empty() ? RecordCount() : cursor_;
    editBuffer_.assign(columns_.size(), Variant::Null());
    setState(TDataSetState::dsInsert);
    fire(OnNewRecord_);
    // Cleared after OnNewRecord_, so default values set there do not count as changes and
    // CheckBrowseMode cancels an untouched new row instead of posting it.
    modified_ = false;
    eof_ = bof_ = false;
    becomeCurrent(TDataEvent::deDataSetChange, {TRowsEvent::Kind::RowInserted, insertAt_});
    fire(AfterInsert_);
    fire(AfterScroll_);
}

void TDataSet::Edit() {
    if (IsEditState(state_)) return;
    checkCanModify();
    if (rows_.empty()) {
        Append();
        return;
    }
    fire(BeforeEdit_);
    // Changes go into this copy and the stored row stays as it is until Post, so Cancel only has
    // to drop the copy.
    editBuffer_ = rows_.Row(static_cast<std::size_t>(cursor_));
    setState(TDataSetState::dsEdit);
    // The calculated values are those of the row, which has not changed yet.
    dataEvent(TDataEvent::deRecordChange);
    fire(AfterEdit_);
}

void TDataSet::UpdateRecord() {
    if (!IsEditState(state_)) DatabaseError(DbMessages::NotEditing);
    // Controls write their pending input into the fields now. dataEvent lets this event through
    // even while controls are disabled, as the input would otherwise be missing from the post.
    dataEvent(TDataEvent::deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    checkActive();
    if (!IsEditState(state_)) return;
    // Goes before the test of modified_, because a control may still hold input that sets it.
    UpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

void TDataSet::checkRequiredFields() const {
    for (const TField* field : fields_)
        if (field->Required() && field->FieldKind() == TFieldKind::fkData && field->IsNull())
            DatabaseError(DbMessages::FieldRequired, {field->DisplayLabel()});
}

// An insert has no original values and a delete no current ones; a modification carries both, the
// stored row and the edit buffer.
RowChange TDataSet::changeOf(UpdateKind kind) const {
    RowChange change{kind, columns_, {}, {}};
    if (kind != UpdateKind::Insert) change.original = rows_.Row(static_cast<std::size_t>(cursor_));
    if (kind != UpdateKind::Delete) change.current = editBuffer_;
    return change;
}

void TDataSet::Post() {
    checkActive();
    if (!IsEditState(state_)) return;
    UpdateRecord();
    fire(BeforePost_);
    checkRequiredFields();
    const bool inserting = state_ == TDataSetState::dsInsert;
    // Runs before the rows in memory change: if it raises, the dataset is still editing with its
    // buffer intact, and the post can be tried again.
    ApplyChange(changeOf(inserting ? UpdateKind::Insert : UpdateKind::Modify));
    if (inserting) {
        rows_.Insert(static_cast<std::size_t>(insertAt_), editBuffer_);
        rowIds_.insert(rowIds_.begin() + insertAt_, nextRowId_++);
        cursor_ = insertAt_;
    } else {
        rows_.Set(static_cast<std::size_t>(cursor_), editBuffer_);
        // The row keeps its id, so placeWindows would go on using the values calculated from its
        // former content.
        windowValues_.erase(rowIds_[static_cast<std::size_t>(cursor_)]);
    }
    forgetMaterialisedRows();
    editBuffer_.clear();
    modified_ = false;
    setState(TDataSetState::dsBrowse);
    becomeCurrent(TDataEvent::deDataSetChange, {TRowsEvent::Kind::RowChanged, DisplayRow()});
    fire(AfterPost_);
}

void TDataSet::Cancel() {
    checkActive();
    if (!IsEditState(state_)) return;
    fire(BeforeCancel_);
    // Built before the state changes, because DisplayRow() names the inserted row only while the
    // state is dsInsert.
    const TRowsEvent rows{state_ == TDataSetState::dsInsert ? TRowsEvent::Kind::RowRemoved : TRowsEvent::Kind::RowChanged,
                          DisplayRow()};
    editBuffer_.clear();
    modified_ = false;
    cursor_ = std::min(cursor_, std::max(RecordCount() - 1, 0));
    eof_ = bof_ = rows_.empty();
    setState(TDataSetState::dsBrowse);
    becomeCurrent(TDataEvent::deDataSetChange, rows);
    fire(AfterCancel_);
}

void TDataSet::Delete() {
    checkActive();
    // A row being inserted is stored nowhere yet, so deleting it means cancelling.
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty()) DatabaseError(DbMessages::EmptyDataSet);
    checkCanModify();
    fire(BeforeDelete_);
    fire(BeforeScroll_);
    ApplyChange(changeOf(UpdateKind::Delete));
    const int deleted = cursor_;
    // Needs the row's id, so it comes before the id is erased from rowIds_.
    windowValues_.erase(rowIds_[static_cast<std::size_t>(cursor_)]);
    rows_.Erase(static_cast<std::size_t>(cursor_));
    forgetMaterialisedRows();
    rowIds_.erase(rowIds_.begin() + cursor_);
    // The next row moves up under the cursor; only the deletion of the last row takes it back.
    // With 3 rows and the cursor on 2, min(2, 1) gives 1.
    cursor_ = std::min(cursor_, std::max(RecordCount() - 1, 0));
    eof_ = bof_ = rows_.empty();
    // A delete may come in the middle of an edit, whose buffer is then dropped without being
    // posted.
    editBuffer_.clear();
    modified_ = false;
    setState(TDataSetState::dsBrowse);
    becomeCurrent(TDataEvent::deDataSetChange, {TRowsEvent::Kind::RowRemoved, deleted});
    fire(AfterDelete_);
    fire(AfterScroll_);
}

// Searches the stored rows without moving the cursor and gives -1 when none matches. A calculated
// field as key raises the same error as an unknown name, since the stored rows hold no value for
// it.
int TDataSet::findRow(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) const {
    checkActive();
    std::vector<const TField*> keys;
    for (const std::string& name : SplitFieldNames(keyFields)) {
        const TField* field = FieldByName(name);
        if (field->FieldKind() != TFieldKind::fkData) DatabaseError(DbMessages::FieldNotFound, {name});
        keys.push_back(field);
    }
    const std::size_t row = RowMatcher(keys, keyValues, options).FirstMatch(rows_);
    return row < rows_.size() ? static_cast<int>(row) : -1;
}

bool TDataSet::Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) {
    // A pending edit is posted or cancelled even if the search then finds nothing; the cursor
    // itself moves only on success.
    CheckBrowseMode();
    const int row = findRow(keyFields, keyValues, options);
    if (row < 0) return false;
    moveTo(row);
    eof_ = bof_ = false;
    return true;
}

Variant TDataSet::Lookup(const std::string& keyFields, const Variant& keyValues, const std::string& resultFields) {
    const int row = findRow(keyFields, keyValues, {});
    if (row < 0) return Variant::Null();
    // As long as this object lives, fields read the found row, with its calculated values; its
    // destructor brings the former row back on each way out. One result name gives the bare value,
    // several give an array from 0 in the order asked.
    const ListedRow listed(*this, row);
    const std::vector<std::string> names = SplitFieldNames(resultFields);
    if (names.size() == 1) return FieldByName(names.front())->Value();
    Variant values = Variant::Array(0, static_cast<int>(names.size()) - 1);
    for (std::size_t i = 0; i < names.size(); ++i) values[static_cast<int>(i)] = FieldByName(names[i])->Value();
    return values;
}

// The former row and values are kept in the object, so these can be nested, as long as they are
// destroyed in the reverse order.
TDataSet::ListedRow::ListedRow(TDataSet& dataSet, int index)
    : dataSet_(dataSet), formerRow_(dataSet.listedRow_), formerValues_(dataSet.calcValues_) {
    dataSet_.checkActive();
    if (index < 0 || index >= dataSet_.RecordCount())
        ListIndexError(index);
    dataSet_.listedRow_ = index;
    // No destructor runs for an object whose constructor raises, so the former row is restored by
    // hand.
    try {
        dataSet_.calculateFields();
    } catch (...) {
        restore();
        throw;
    }
}

TDataSet::ListedRow::~ListedRow() { restore(); }

void TDataSet::ListedRow::restore() {
    dataSet_.listedRow_ = formerRow_;
    dataSet_.calcValues_ = std::move(formerValues_);
}

// Holds the row's id and not its number, so the bookmark stays good when other rows are inserted
// or deleted.
TBookmark TDataSet::GetBookmark() const {
    if (!Active() || rows_.empty()) return {};
    return {rowIds_[static_cast<std::size_t>(cursor_)]};
}

int TDataSet::rowOfBookmark(const TBookmark& bookmark) const {
    // A search from the start, since the ids are not sorted: a row inserted in the middle gets a
    // higher id than those after it.
    auto found = std::find(rowIds_.begin(), rowIds_.end(), bookmark.row);
    return found == rowIds_.end() ? -1 : static_cast<int>(found - rowIds_.begin());
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    return bookmark && rowOfBookmark(bookmark) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    CheckBrowseMode();
    const int row = bookmark ? rowOfBookmark(bookmark) : -1;
    if (row < 0) DatabaseError(DbMessages::InvalidBookmark);
    moveTo(row);
    eof_ = bof_ = false;
}

void TDataSet::AddField(TField* field) {
    fields_.push_back(field);
    field->dataSet_ = this;
}

void TDataSet::RemoveField(TField* field) {
    fields_.erase(std::remove(fields_.begin(), fields_.end(), field), fields_.end());
    field->dataSet_ = nullptr;
    field->slot_ = -1;
}

int TDataSet::IndexOfField(const TField* field) const {
    auto found = std::find(fields_.begin(), fields_.end(), field);
    return found == fields_.end() ? -1 : static_cast<int>(found - fields_.begin());
}

void TDataSet::MoveField(TField* field, int index) {
    const int from = IndexOfField(field);
    if (from < 0) return;
    fields_.erase(fields_.begin() + from);
    // FieldCount() is already one less after the erase and so is the last place allowed: of 4
    // fields, index 9 becomes 3, the end.
    fields_.insert(fields_.begin() + std::clamp(index, 0, FieldCount()), field);
}

TField* TDataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        ListIndexError(index);
    return fields_[static_cast<std::size_t>(index)];
}

TField* TDataSet::FindField(const std::string& fieldName) const {
    for (TField* field : fields_)
        if (SameText(field->FieldName(), fieldName)) return field;
    return nullptr;
}

TField* TDataSet::FieldByName(const std::string& fieldName) const {
    TField* field = FindField(fieldName);
    if (!field) DatabaseError(DbMessages::FieldNotFound, {fieldName});
    return field;
}

std::vector<FieldDescription> TDataSet::DataFieldDescriptions() const {
    std::vector<FieldDescription> descriptions;
    for (const TField* field : fields_)
        if (field->FieldKind() == TFieldKind::fkData) descriptions.push_back(field->Description());
    return descriptions;
}

// Both hold values read from rows_, so a change to the stored rows has to be followed by this, or
// FieldValue would answer with former content.
void TDataSet::forgetMaterialisedRows() {
    cursorValues_.Forget();
    listedValues_.Forget();
}

// Decides which row a field reads: a listed row comes first, then the edit buffer, then nulls for
// an empty dataset, then the row at the cursor. Calculated fields read calcValues_ in all these
// cases.
const Variant& TDataSet::FieldValue(const TField& field) const {
    const auto slot = static_cast<std::size_t>(field.slot_);
    if (field.FieldKind() != TFieldKind::fkData) return calcValues_[slot];
    // While OnCalcFields_ runs, state_ is dsCalcFields; the state beneath it tells whether the
    // handler should see the edit buffer.
    const TDataSetState rowState = state_ == TDataSetState::dsCalcFields ? stateBeforeCalc_ : state_;
    // A listed row that is being edited shows its edited values, not the stored ones.
    const bool listedIsEdited = rowState == TDataSetState::dsEdit && listedRow_ == cursor_;
    if (listedRow_ >= 0 && !listedIsEdited) return listedValues_.Value(rows_, static_cast<std::size_t>(listedRow_), slot);
    if (IsEditState(rowState)) return editBuffer_[slot];
    if (rows_.empty()) return nullRow_[slot];
    return cursorValues_.Value(rows_, static_cast<std::size_t>(cursor_), slot);
}

// The slot of a data field exists only during an edit or insert, as editBuffer_ is empty
// otherwise; CheckAssignable tests for that state.
Variant& TDataSet::FieldBuffer(const TField& field) {
    const auto slot = static_cast<std::size_t>(field.slot_);
    return field.FieldKind() == TFieldKind::fkData ? editBuffer_[slot] : calcValues_[slot];
}

void TDataSet::CheckAssignable(const TField& field) const {
    // The handler of OnCalcFields_ may set calculated fields only, and for these ReadOnly is not
    // asked.
    if (state_ == TDataSetState::dsCalcFields) {
        if (field.FieldKind() == TFieldKind::fkData) DatabaseError(DbMessages::NotEditing);
        return;
    }
    if (!IsEditState(state_)) DatabaseError(DbMessages::NotEditing);
    if (field.ReadOnly()) DatabaseError(DbMessages::ReadOnlyField, {field.DisplayLabel()});
}

void TDataSet::FieldChanged(TField& field) {
    const bool dataField = field.FieldKind() == TFieldKind::fkData;
    if (dataField) {
        modified_ = true;
        // Done before the events go out, so a control that reads a calculated field in answer sees
        // the new value.
        calculateFields();
    }
    rowsEvent({TRowsEvent::Kind::RowChanged, DisplayRow(), &field});
    dataEvent(TDataEvent::deFieldChange, &field);
    if (dataField) showCalculatedFields();
}

// The controls of the calculated fields show what the new value made of them.
void TDataSet::showCalculatedFields() {
    if (calcValues_.empty()) return;
    for (TField* field : fields_)
        if (field->FieldKind() != TFieldKind::fkData) {
            rowsEvent({TRowsEvent::Kind::RowChanged, DisplayRow(), field});
            dataEvent(TDataEvent::deFieldChange, field);
        }
}

void TDataSet::SetOnCalcFields(TDataSetNotifyEvent handler) {
    OnCalcFields_ = std::move(handler);
    // These values came from the former handler; placeWindows calculates them anew when it next
    // runs.
    windowValues_.clear();
}

void TDataSet::loadCalculatedFields() {
    if (calcValues_.empty()) return;
    if (calculationsDisabled_ > 0) {
        std::fill(calcValues_.begin(), calcValues_.end(), Variant::Null());
        return;
    }
    // Kept values describe a stored row without pending changes, hence the browse state. When the
    // row lies in a window, the handler need not run again.
    if (state_ == TDataSetState::dsBrowse && !rows_.empty()) {
        auto kept = windowValues_.find(rowIds_[static_cast<std::size_t>(cursor_)]);
        if (kept != windowValues_.end()) {
            calcValues_ = kept->second;
            return;
        }
    }
    calculateFields();
}

std::vector<Variant> TDataSet::calculatedValuesOf(int storedRow) {
    const ListedRow listed(*this, storedRow);
    // The copy is made before `listed` is destroyed and puts the former values back.
    return calcValues_;
}

template <class Call>
void TDataSet::forEachLink(Call call) const {
    for (const TDataSource* source : dataSources_)
        for (TDataLink* link : source->Links()) call(*link);
}

void TDataSet::placeWindows(Follow follow) {
    // While controls are disabled the windows stay where they are; EnableControls places them
    // later.
    if (!Active() || ControlsDisabled()) return;
    const int count = DisplayRowCount();
    const int current = DisplayRow();
    // Collects the values of the rows now in view. They are moved over from windowValues_ where
    // present and calculated otherwise, once per row even if several links show it.
    decltype(windowValues_) kept;
    const auto keep = [&](int row) {
        const int stored = storedRowOf(row);
        if (stored < 0) return;
        const std::uint64_t id = rowIds_[static_cast<std::size_t>(stored)];
        if (kept.count(id)) return;
        if (auto node = windowValues_.extract(id)) {
            kept.insert(std::move(node));
            return;
        }
        // The row being edited shows its edited values, calculated as it changes.
        if (state_ == TDataSetState::dsEdit && stored == cursor_) return;
        kept.emplace(id, calculatedValuesOf(stored));
    };
    forEachLink([&](TDataLink& link) {
        int& first = link.firstRow_;
        // Moves the window no further than needed: 5 rows from row 10 with the current row 17 go
        // to 17 - 5 + 1 = 13 and show 13 to 17.
        if (follow == Follow::CurrentRow && current >= 0) {
            if (current < first) first = current;
            else if (current >= first + link.bufferCount_) first = current - link.bufferCount_ + 1;
        }
        first = std::clamp(first, 0, std::max(count - 1, 0));
        if (calcValues_.empty()) return;
        for (int row = first; row < std::min(first + link.bufferCount_, count); ++row) keep(row);
    });
    // Rows that have left all windows lose their calculated values here, so the map does not grow
    // with scrolling.
    windowValues_ = std::move(kept);
}

int TDataSet::DisplayRowCount() const {
    if (!Active()) return 0;
    return RecordCount() + (state_ == TDataSetState::dsInsert ? 1 : 0);
}

// RecNo gives 0 without rows, so an open but empty dataset has display row -1, like a closed one.
int TDataSet::DisplayRow() const { return Active() ? RecNo() - 1 : -1; }

// Rows after an inserted one move down by one; the inserted row itself is
// stored nowhere yet (-1).
int TDataSet::storedRowOf(int displayRow) const {
    // With insertAt_ at 2, display rows 0 and 1 are stored under the same numbers, 2 gives -1 and
    // 3 gives stored row 2.
    if (state_ != TDataSetState::dsInsert || displayRow < insertAt_) return displayRow;
    return displayRow == insertAt_ ? -1 : displayRow - 1;
}

Variant TDataSet::DisplayValue(const TField& field, int row) const {
    // The current row goes through FieldValue and so shows pending changes. For another row a
    // calculated value comes from the windows; outside them it is null, as nothing is calculated
    // while reading.
    if (row == DisplayRow()) return FieldValue(field);
    const int stored = storedRowOf(row);
    if (row < 0 || stored < 0 || stored >= RecordCount()) ListIndexError(row);
    const auto slot = static_cast<std::size_t>(field.slot_);
    if (field.FieldKind() == TFieldKind::fkData) return rows_.Value(static_cast<std::size_t>(stored), slot);
    auto kept = windowValues_.find(rowIds_[static_cast<std::size_t>(stored)]);
    return kept == windowValues_.end() ? Variant::Null() : kept->second[slot];
}

void TDataSet::calculateFields() {
    if (calcValues_.empty()) return;
    // Cleared first, so a field the handler leaves alone is null and does not show the value of
    // the row before.
    std::fill(calcValues_.begin(), calcValues_.end(), Variant::Null());
    if (!OnCalcFields_) return;
    stateBeforeCalc_ = state_;
    // Set directly and not through setState, so the data sources hear nothing of it. The former
    // state comes back even when the handler raises.
    state_ = TDataSetState::dsCalcFields;
    try {
        OnCalcFields_(this);
    } catch (...) {
        state_ = stateBeforeCalc_;
        throw;
    }
    state_ = stateBeforeCalc_;
}

void TDataSet::setState(TDataSetState state) {
    if (state == state_) return;
    state_ = state;
    dataEvent(TDataEvent::deUpdateState);
}

void TDataSet::AddDataSource(TDataSource* source) {
    if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end())
        dataSources_.push_back(source);
    // Asks to be told when the source is freed, upon which Notification takes it out of the list.
    FreeNotification(source);
    placeWindows(Follow::CurrentRow);
}

void TDataSet::RemoveDataSource(TDataSource* source) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source), dataSources_.end());
}

void TDataSet::dataEvent(TDataEvent event, TField* field) {
    // Held events are not queued, only noted in two flags, which EnableControls turns into one
    // refresh.
    if (ControlsDisabled() && event != TDataEvent::deUpdateRecord) {
        (event == TDataEvent::deUpdateState ? heldState_ : heldData_) = true;
        return;
    }
    // Goes through a copy, because handling an event may add or remove data sources.
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->DataEvent(event, field);
}

void TDataSet::rowsEvent(const TRowsEvent& event) {
    if (ControlsDisabled()) {
        heldData_ = true;
        return;
    }
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->RowsEvent(event);
}

void TDataSet::EnableCalculations() {
    // Calls nest: only the one that brings the count to 0 goes on, and one call too many has no
    // effect.
    if (calculationsDisabled_ == 0 || --calculationsDisabled_ > 0) return;
    if (Active()) loadCalculatedFields();
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    // The flags are cleared before events go out, so that whatever the handlers hold back anew is
    // not lost.
    const bool state = std::exchange(heldState_, false);
    const bool data = std::exchange(heldData_, false);
    if (state) dataEvent(TDataEvent::deUpdateState);
    if (!state && !data) return;
    // The cursor may have moved while the windows stood still, so they are placed before the links
    // are told to read everything again.
    placeWindows(Follow::CurrentRow);
    rowsEvent({TRowsEvent::Kind::Reset});
    dataEvent(TDataEvent::deDataSetChange);
}

VORLIX_REGISTER_CLASSES(Db) { RegisterDbClasses(registry); }
