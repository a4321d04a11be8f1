/*
 * Copies a dataset's rows into one SQLite table. The table is created first from the field types,
 * then one prepared INSERT is bound and run again for each row inside a transaction. The INSERT
 * names no columns, so the column list, the marks and the bound values must all keep the order of
 * `fields`.
 */
#include "platform/gnforms/DesktopDatabaseFile.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSetRows.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sqlite/SqliteDatabase.h"

namespace {

// Doubles inner quotes, so a"b becomes "a""b"; quoting also lets names with spaces or SQL keywords
// through.
std::string QuotedName(const std::string& name) {
    return "\"" + StringReplace(name, "\"", "\"\"", ReplaceFlags::All) + "\"";
}

// Dates and times fall to TEXT, which fits the formatted strings that BindValue supplies for them.
const char* ColumnType(TFieldType type) {
    switch (type) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftBoolean: return "INTEGER";
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return "REAL";
        case TFieldType::ftBlob: return "BLOB";
        default: return "TEXT";
    }
}

// An integer ID and a text NAME give ("ID" INTEGER, "NAME" TEXT). `fields` must not be empty, as
// SQLite refuses a table without columns.
std::string CreateStatement(const std::string& table, const std::vector<TField*>& fields) {
    std::string columns;
    for (const TField* field : fields)
        columns += (columns.empty() ? "" : ", ") + QuotedName(field->FieldName()) + " " + ColumnType(field->DataType());
    return "CREATE TABLE " + QuotedName(table) + " (" + columns + ")";
}

std::string InsertStatement(const std::string& table, const std::vector<TField*>& fields) {
    std::string marks;
    for (std::size_t i = 0; i < fields.size(); ++i) marks += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + QuotedName(table) + " VALUES (" + marks + ")";
}

void BindValue(SqliteStatement& insert, int index, const TField& field) {
    // Tested before the type, so a null date is stored as NULL and never gets formatted.
    if (field.IsNull()) return insert.Bind(index, Variant::Null());
    switch (field.DataType()) {
        case TFieldType::ftDate: return insert.Bind(index, FormatDateTime("yyyy-mm-dd", field.AsDateTime()));
        // In these patterns nn means minutes, as mm is the month.
        case TFieldType::ftTime: return insert.Bind(index, FormatDateTime("hh:nn:ss", field.AsDateTime()));
        case TFieldType::ftDateTime:
            return insert.Bind(index, FormatDateTime("yyyy-mm-dd hh:nn:ss", field.AsDateTime()));
        case TFieldType::ftFixedChar: return insert.Bind(index, TrimRight(field.AsString()));
        case TFieldType::ftBlob: return insert.BindBlob(index, field.AsString());
        default: return insert.Bind(index, field.Value());
    }
}

}  // namespace

void WriteDesktopDatabase(const std::filesystem::path& file, const std::string& table, TDataSet& dataSet,
                          const std::vector<TField*>& fields) {
    // The file should not hold this table yet: CREATE TABLE fails on an existing one.
    SqliteDatabase database(file.string(), SqliteDatabase::Mode::CreateIfMissing);
    database.ExecuteScript(CreateStatement(table, fields));
    SqliteTransaction transaction(database);
    auto insert = database.Prepare(InsertStatement(table, fields));
    ForEachRow(
        dataSet,
        [&] {
            // SQLite refuses new bindings on a statement that has run until it is reset.
            insert->Reset();
            // SQLite numbers its parameters from 1, so field 0 goes to parameter 1.
            for (std::size_t i = 0; i < fields.size(); ++i) BindValue(*insert, static_cast<int>(i) + 1, *fields[i]);
            insert->Run();
        },
        WalkReading(fields));
    transaction.Commit();
}
