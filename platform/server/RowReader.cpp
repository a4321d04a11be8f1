/*
 * Steps a bound statement through its rows and gathers them in a RowSet. Each value passes through
 * readValue, which follows the declared kind of its column; a column of unknown kind keeps what
 * the engine stored until the last row is in. Only then does settleExpression choose one kind for
 * that column and convert its values, because a later row can still change the choice.
 */
#include "platform/server/RowReader.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/ClientStatement.h"
#include "platform/server/ServerMessages.h"

namespace {

// A value as its column's kind asks for it; expressions keep their storage class.
Variant readValue(const EngineStatement& statement, int column, TFieldType type) {
    // Null is settled before any typed read, so a missing number does not turn into a zero or a
    // missing text into an empty one.
    if (statement.IsNull(column)) return Variant::Null();
    switch (type) {
        case TFieldType::ftSmallint: return Variant(static_cast<std::int16_t>(statement.ColumnInt64(column)));
        case TFieldType::ftInteger: return Variant(static_cast<int>(statement.ColumnInt64(column)));
        case TFieldType::ftLargeint: return Variant(statement.ColumnInt64(column));
        case TFieldType::ftBoolean: return Variant(statement.ColumnInt64(column) != 0);
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return Variant(statement.ColumnDouble(column));
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime: return Variant::FromDate(statement.ColumnDouble(column));
        // An expression has no declared kind, so it leaves this switch and is read by its storage
        // class below.
        case TFieldType::ftUnknown: break;
        default: return Variant(statement.ColumnText(column));
    }
    switch (statement.ColumnKind(column)) {
        case StoredKind::Integer: return Variant(statement.ColumnInt64(column));
        case StoredKind::Float: return Variant(statement.ColumnDouble(column));
        default: return Variant(statement.ColumnText(column));
    }
}

// The kind of an expression column from the values it gave.
void settleExpression(FieldDescription& field, std::size_t column, RowStore& rows) {
    bool anyFloat = false, anyText = false, anyInteger = false;
    // Starting at 1 keeps the field size above zero when all the texts are empty.
    int longest = 1;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Variant value = rows.Value(row, column);
        anyInteger |= value.Type() == VarType::Int64;
        anyFloat |= value.Type() == VarType::Double;
        if (value.IsText()) {
            anyText = true;
            // The length counts code points, not bytes, so an accented letter held in two UTF-8
            // bytes adds one.
            longest = std::max(longest, CodePointLength(value.AsString()));
        }
    }
    // One text makes the whole column text, whatever the other rows hold. A column with no rows or
    // only nulls shows no kind at all and becomes text too, with the size 255.
    if (anyText || !(anyFloat || anyInteger)) {
        field.type = TFieldType::ftString;
        field.size = anyText ? longest : 255;
        rows.ConvertColumn(column, [](const Variant& value) { return value.IsNull() ? value : Variant(VarToStr(value)); });
        return;
    }
    // Without floats the narrowest integer that holds every value is chosen: 3 and 70000 give
    // ftInteger, while 3 and 3000000000 give ftLargeint, since the second is above INT32_MAX. The
    // loop ends at the first value that does not fit.
    bool fitsInteger = !anyFloat;
    for (std::size_t row = 0; row < rows.size() && fitsInteger; ++row) {
        if (rows.IsNull(row, column)) continue;
        const std::int64_t value = rows.Value(row, column).AsInt64();
        fitsInteger = value >= INT32_MIN && value <= INT32_MAX;
    }
    field.type = anyFloat ? TFieldType::ftFloat : fitsInteger ? TFieldType::ftInteger : TFieldType::ftLargeint;
    // The stored values must agree with the kind just written to the field. With 2 and 2.5 the
    // column is ftFloat, so the integer 2 becomes a double as well; nulls stay null.
    rows.ConvertColumn(column, [&](const Variant& value) {
        if (value.IsNull()) return value;
        if (anyFloat) return Variant(value.AsDouble());
        return fitsInteger ? Variant(value.AsInteger()) : value;
    });
}

}  // namespace

RowSet ReadRows(ClientStatement& query, std::size_t mostRows) {
    EngineStatement& statement = query.Statement();
    RowSet result;
    result.fields = query.Fields();
    const int columns = statement.ColumnCount();
    result.rows = RowStore::WithWidth(static_cast<std::size_t>(columns));
    std::vector<Variant> row(static_cast<std::size_t>(columns));
    while (statement.Step()) {
        // The test comes after a successful Step and before the row is stored, so a result of
        // exactly mostRows rows passes and the next row is refused.
        if (result.rows.size() == mostRows) {
            // The statement may be kept for reuse, so it must not be left standing on a row when
            // the exception leaves this function.
            statement.Reset();
            throw EAppServerError(ServerErrorKind::Refused, ServerMessages::TooManyRows(mostRows));
        }
        for (int column = 0; column < columns; ++column)
            row[static_cast<std::size_t>(column)] = readValue(statement, column, result.fields[static_cast<std::size_t>(column)].type);
        result.rows.push_back(row);
    }
    for (std::size_t column = 0; column < result.fields.size(); ++column) {
        if (result.fields[column].type == TFieldType::ftUnknown) settleExpression(result.fields[column], column, result.rows);
    }
    return result;
}
