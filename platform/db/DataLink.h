#pragma once

class TDataSet;
class TDataSource;
class TField;

// What a data-aware control (or a view) sees of a dataset: the data events of
// one data source, as calls of these virtuals. A link forgets a data source
// that is freed; a link freed leaves its data source.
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

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}
    // A field of the current row changed (null: the row as a whole).
    virtual void RecordChanged(TField*) {}
    virtual void EditingChanged() {}
    // Write a pending edit into the field before the row is posted.
    virtual void UpdateData() {}

private:
    friend class TDataSource;
    TDataSource* dataSource_ = nullptr;
};
