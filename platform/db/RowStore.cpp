/*
 * Spreads each row over one StoredColumn per value and gathers it again on reading. The columns
 * hold the values and rows_ holds the count, so an insert or erase goes through all columns and
 * then moves the count. The width, once taken, outlasts the erasing of the last row.
 */
#include "platform/db/RowStore.h"

#include <stdexcept>
#include <string>

#include "platform/db/DbMessages.h"

RowStore::RowStore(std::initializer_list<std::vector<Variant>> rows) {
    reserve(rows.size());
    for (const std::vector<Variant>& row : rows) push_back(row);
}

RowStore RowStore::WithWidth(std::size_t width) {
    RowStore rows;
    rows.columns_.resize(width);
    return rows;
}

std::vector<Variant> RowStore::Row(std::size_t row) const {
    std::vector<Variant> values;
    values.reserve(columns_.size());
    for (const StoredColumn& column : columns_) values.push_back(column.Value(row));
    return values;
}

std::vector<Variant> RowStore::at(std::size_t row) const {
    if (row >= rows_) throw std::out_of_range("row " + std::to_string(row) + " of " + std::to_string(rows_));
    return Row(row);
}

// A store without columns takes its width from this row, and the new columns get the room an
// earlier reserve asked for. The width is checked before a column changes, so a refused row leaves
// the columns equally long.
void RowStore::Insert(std::size_t at, const std::vector<Variant>& row) {
    if (rows_ == 0 && columns_.empty()) {
        columns_.resize(row.size());
        for (StoredColumn& column : columns_) column.Reserve(reserved_);
    }
    if (row.size() != columns_.size())
        DatabaseError(DbMessages::RowWidth, {std::to_string(row.size()), std::to_string(columns_.size())});
    for (std::size_t column = 0; column < row.size(); ++column) columns_[column].Insert(at, row[column]);
    ++rows_;
}

void RowStore::Set(std::size_t row, const std::vector<Variant>& values) {
    if (values.size() != columns_.size())
        DatabaseError(DbMessages::RowWidth, {std::to_string(values.size()), std::to_string(columns_.size())});
    for (std::size_t column = 0; column < values.size(); ++column) columns_[column].Set(row, values[column]);
}

void RowStore::Erase(std::size_t row) {
    for (StoredColumn& column : columns_) column.Erase(row);
    --rows_;
}

void RowStore::reserve(std::size_t rows) {
    reserved_ = rows;
    for (StoredColumn& column : columns_) column.Reserve(rows);
}

// The new column picks its kind from the converted values. `convert` sees texts with their
// padding, while the new column starts with no padding set.
void RowStore::ConvertColumn(std::size_t column, const std::function<Variant(const Variant&)>& convert) {
    StoredColumn converted;
    converted.Reserve(rows_);
    for (std::size_t row = 0; row < rows_; ++row) converted.Insert(row, convert(columns_[column].Value(row)));
    columns_[column] = std::move(converted);
}
