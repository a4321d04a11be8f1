#pragma once

class TDataSet;
class TDataSource;
class TField;
struct TRowsEvent;

// What a data-aware control (or a view) sees of a dataset: the data events of
// one data source, as calls of these virtuals. A link forgets a data source
// that is freed; a link freed leaves its data source.
//
// A link that shows several rows says how many (BufferCount); the dataset
// keeps them, with their calculated values, in the link's window, which
// starts at FirstRow and follows the current row. Such a link reads a row
// with `TField::DisplayValue`/`DisplayText` (true reads: nothing is
// calculated) and learns which rows changed from RowsChanged.
class TDataLink {
public:
    TDataLink() = default;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;
    virtual ~TDataLink();

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    // Null without a data source or when the source has no dataset.
    TDataSet* DataSet() const;
    // The source is enabled and its dataset open.
    bool Active() const;
    // The dataset is being edited or inserted.
    bool Editing() const;
    // Starts editing through the data source (which honours AutoEdit);
    // returns whether the dataset is now editing.
    bool Edit();

    // How many rows the link shows at once: 1 (the current row) unless set;
    // at least 1. Setting it moves the window to keep the current row shown.
    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int count);
    // The first display row of the window (0 while the dataset is closed).
    int FirstRow() const { return firstRow_; }
    // For a view that scrolls by itself: moves the window there (within the
    // rows); the rows entering it are calculated. The next move of the
    // cursor brings the current row back into the window.
    void SetFirstRow(int row);
    // The display row lies in the window.
    bool Shows(int row) const { return row >= firstRow_ && row < firstRow_ + bufferCount_; }

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}
    // A field of the current row changed (null: the row as a whole).
    virtual void RecordChanged(TField*) {}
    virtual void EditingChanged() {}
    // Write a pending edit into the field before the row is posted.
    virtual void UpdateData() {}
    // Which rows changed; sent before the matching data event, with the
    // window already placed and its values calculated. After ActiveChanged
    // everything is read again without one.
    virtual void RowsChanged(const TRowsEvent&) {}

private:
    friend class TDataSource;
    friend class TDataSet;
    void windowChanged(bool followCurrentRow);

    TDataSource* dataSource_ = nullptr;
    int bufferCount_ = 1;
    int firstRow_ = 0;
};
