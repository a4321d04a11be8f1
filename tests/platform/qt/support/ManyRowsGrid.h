#pragma once

class TDataSource;
class TDBGrid;
class TForm;
class TStringField;
class RowsInMemory;

// A shown form with a data grid over a client dataset of that many rows in
// memory (a code, a name, an amount) and a calculated field that counts how
// often it is calculated.
class ManyRowsGrid {
public:
    explicit ManyRowsGrid(int rows);
    ~ManyRowsGrid();
    ManyRowsGrid(const ManyRowsGrid&) = delete;
    ManyRowsGrid& operator=(const ManyRowsGrid&) = delete;

    TDBGrid& Grid() const { return *grid_; }
    // Makes that row (from 0) the current one.
    void GoTo(int row);
    // How many times a row's calculated field was calculated so far.
    int Calculations() const { return calculations_; }

private:
    TForm* form_;
    RowsInMemory* rows_;
    TDataSource* source_;
    TDBGrid* grid_;
    int calculations_ = 0;
};
