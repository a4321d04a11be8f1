#pragma once

#include <cstddef>
#include <vector>

#include "platform/db/RowStore.h"

// One stored row's values as variants, made a column at a time as fields
// read them, so that a field can hand out a reference to its value. A
// reference stays valid until another row is read through this object or
// the row is forgotten (which the owner does whenever the rows change).
class MaterialisedRow {
public:
    const Variant& Value(const RowStore& rows, std::size_t row, std::size_t column) {
        if (row != row_ || values_.size() != rows.Width()) {
            row_ = row;
            values_.resize(rows.Width());
            made_.assign(rows.Width(), false);
        }
        if (!made_[column]) {
            values_[column] = rows.Value(row, column);
            made_[column] = true;
        }
        return values_[column];
    }

    void Forget() { row_ = kNoRow; }

private:
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    std::size_t row_ = kNoRow;
    std::vector<Variant> values_;
    std::vector<bool> made_;
};
