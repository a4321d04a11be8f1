#pragma once

#include <string>
#include <vector>

#include "platform/db/RowStore.h"
#include "platform/rtl/Variant.h"

// The data types of fields, as backends describe them and datasets create
// fields for them.
enum class TFieldType {
    ftUnknown,
    ftString,
    ftFixedChar,
    ftWideString,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftBlob
};

inline bool IsTextFieldType(TFieldType type) {
    return type == TFieldType::ftString || type == TFieldType::ftFixedChar || type == TFieldType::ftWideString ||
           type == TFieldType::ftMemo;
}

// One column as a backend describes it. `size` counts code points for texts.
struct FieldDescription {
    std::string name;
    TFieldType type = TFieldType::ftUnknown;
    int size = 0;
    bool required = false;
};

// What a backend returns when a client dataset opens: the columns and the
// rows, each row holding one value per column in the same order (Null for
// the database's null). The dataset keeps the rows as they come.
struct RowSet {
    std::vector<FieldDescription> fields;
    RowStore rows;
};

enum class UpdateKind { Insert, Modify, Delete };

// One posted or deleted row as a client dataset sends it to its backend.
// `fields` lists the data fields only (no calculated or lookup fields), and
// `original` and `current` hold one value per field in that order:
// - Insert: `original` is empty, `current` holds the new row;
// - Modify: `original` holds the row as it was read, `current` as edited;
// - Delete: `original` holds the row being removed, `current` is empty.
struct RowChange {
    UpdateKind kind;
    std::vector<FieldDescription> fields;
    std::vector<Variant> original;
    std::vector<Variant> current;
};
