#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/db/StoredColumn.h"
#include "platform/rtl/Variant.h"

// Rows in order, kept column by column so that a value costs about its own
// bytes (see StoredColumn.h): a hundred thousand rows of a dozen columns
// take a few times their raw bytes, and a scan of one column reads its texts
// where they lie. The first row stored gives the width; a row of another
// width raises EDatabaseError.
//
// As a container it hands out rows as vectors of variants made on the spot,
// one value per column, as they were stored.
class RowStore {
public:
    RowStore() = default;
    RowStore(std::initializer_list<std::vector<Variant>> rows);
    // No rows yet, each to hold `width` values.
    static RowStore WithWidth(std::size_t width);

    std::size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    // Values of a row; 0 until a row is stored.
    std::size_t Width() const { return columns_.size(); }

    Variant Value(std::size_t row, std::size_t column) const { return columns_[column].Value(row); }
    bool IsNull(std::size_t row, std::size_t column) const { return columns_[column].IsNull(row); }
    // A text where it is kept, without its padding (see StoredColumn::TextAt).
    bool TextAt(std::size_t row, std::size_t column, std::string_view& text) const {
        return columns_[column].TextAt(row, text);
    }
    // A scan of one column's texts in place (see StoredColumn::FindText).
    template <class Matches>
    std::size_t FindText(std::size_t column, std::size_t first, Matches matches) const {
        return columns_[column].FindText(first, matches);
    }
    int TextPadding(std::size_t column) const { return columns_[column].TextPadding(); }
    // From now on texts of that column read padded with blanks to `codePoints`.
    void PadTexts(std::size_t column, int codePoints) { columns_[column].PadTexts(codePoints); }

    std::vector<Variant> Row(std::size_t row) const;
    std::vector<Variant> operator[](std::size_t row) const { return Row(row); }
    // Raises std::out_of_range for a row that is not there.
    std::vector<Variant> at(std::size_t row) const;

    void Insert(std::size_t at, const std::vector<Variant>& row);
    void Set(std::size_t row, const std::vector<Variant>& values);
    void Erase(std::size_t row);
    void push_back(const std::vector<Variant>& row) { Insert(rows_, row); }
    void pop_back() { Erase(rows_ - 1); }
    void clear() { *this = RowStore(); }
    void reserve(std::size_t rows);
    // Keeps each value of a column as `convert` makes it.
    void ConvertColumn(std::size_t column, const std::function<Variant(const Variant&)>& convert);

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::vector<Variant>;
        using difference_type = std::ptrdiff_t;
        using reference = std::vector<Variant>;
        using pointer = void;

        Iterator() = default;
        Iterator(const RowStore* rows, std::size_t row) : rows_(rows), row_(row) {}
        std::vector<Variant> operator*() const { return rows_->Row(row_); }
        Iterator& operator++() {
            ++row_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator former = *this;
            ++row_;
            return former;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const RowStore* rows_ = nullptr;
        std::size_t row_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, rows_}; }

private:
    std::vector<StoredColumn> columns_;
    std::size_t rows_ = 0;
    std::size_t reserved_ = 0;
};
