/*
 * Turns one row change into a single INSERT, UPDATE or DELETE with bound parameters and runs it in
 * a transaction. Apply first maps the fields of the change to table columns through the result
 * columns of the read statement, then hands them to the builder for its kind. The builders collect
 * SQL text with "?" marks and two parallel lists, columns and values, which must stay in the order
 * of the marks because run binds them by position. Column descriptions are read once per table and
 * kept in tables_, and the targets point into that cache.
 */
#include "platform/server/ChangeApplier.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/ColumnTypes.h"
#include "platform/server/ServerDatabase.h"

namespace {

std::string quoted(const std::string& identifier) {
    // Doubling an inner quote keeps the name one identifier: A"B becomes "A""B".
    return "\"" + StringReplace(identifier, "\"", "\"\"", ReplaceFlags::All) + "\"";
}

}  // namespace

const std::vector<ChangeApplier::Column>& ChangeApplier::columnsOf(const std::string& table) {
    // SQLite matches table names without regard to case, so "Orders" and "ORDERS" share one entry.
    // An entry is not reread while this object lives.
    const std::string key = UpperCase(table);
    if (auto found = tables_.find(key); found != tables_.end()) return found->second;
    auto info = db_.Server("SELECT name, type, pk FROM pragma_table_info(?)");
    info->Bind(1, table);
    std::vector<Column> columns;
    while (info->Step()) {
        const FieldDescription field = FieldOfDeclaration(info->ColumnText(0), info->ColumnText(1));
        // pk is the column's position in the primary key, counted from 1, or 0 outside it; hence
        // the test for greater than 0.
        columns.push_back({field.name, field.type, info->ColumnInt64(2) > 0, field.type == TFieldType::ftBlob});
    }
    if (columns.empty()) throw EDatabaseError("There is no table " + table);
    // References to map elements survive later insertions, which keeps the column pointers in the
    // targets valid.
    return tables_.emplace(key, std::move(columns)).first->second;
}

std::vector<ChangeApplier::Target> ChangeApplier::targets(const std::string& table,
                                                          const SqliteStatement& readStatement,
                                                          const RowChange& change) {
    const std::vector<Column>& columns = columnsOf(table);
    std::vector<Target> found;
    for (std::size_t field = 0; field < change.fields.size(); ++field) {
        for (const ResultColumn& result : readStatement.Columns()) {
            if (!SameText(result.name, change.fields[field].name) || !SameText(result.originTable, table)) continue;
            for (const Column& column : columns) {
                // The field is matched by its result name but written by its origin: for "COD AS
                // C", field C finds column COD.
                if (SameText(column.name, result.originColumn)) found.push_back({field, &column});
            }
            // The first result column that matches settles the field, even if a later one has the
            // same name.
            break;
        }
    }
    if (found.empty()) throw EDatabaseError("The rows of this statement cannot be written to " + table);
    return found;
}

void ChangeApplier::Apply(const std::string& table, const SqliteStatement& readStatement, const RowChange& change) {
    // The targets are resolved before the transaction opens, so a change that maps to no column is
    // refused without starting one.
    const std::vector<Target> written = targets(table, readStatement, change);
    SqliteTransaction transaction(db_.Sqlite());
    switch (change.kind) {
        case UpdateKind::Insert: insert(table, written, change); break;
        case UpdateKind::Modify: modify(table, written, change); break;
        case UpdateKind::Delete: remove(table, written, change); break;
    }
    // An exception from the statement or from the row count check leaves before this point.
    transaction.Commit();
}

void ChangeApplier::insert(const std::string& table, const std::vector<Target>& targets, const RowChange& change) {
    std::string names, marks;
    std::vector<const Column*> columns;
    std::vector<Variant> values;
    for (const Target& target : targets) {
        names += (names.empty() ? "" : ", ") + quoted(target.column->name);
        marks += marks.empty() ? "?" : ", ?";
        columns.push_back(target.column);
        values.push_back(change.current.at(target.field));
    }
    run("INSERT INTO " + quoted(table) + " (" + names + ") VALUES (" + marks + ")", columns, values);
}

void ChangeApplier::modify(const std::string& table, const std::vector<Target>& targets, const RowChange& change) {
    std::string assignments;
    std::vector<const Column*> columns;
    std::vector<Variant> values;
    for (const Target& target : targets) {
        // Unchanged fields stay out of the SET list, so the update does not write back values that
        // were merely read.
        if (change.current.at(target.field) == change.original.at(target.field)) continue;
        assignments += (assignments.empty() ? "" : ", ") + quoted(target.column->name) + " = ?";
        columns.push_back(target.column);
        values.push_back(change.current.at(target.field));
    }
    // With no difference there is nothing to run, and the row is not looked up either.
    if (assignments.empty()) return;
    // This call must follow the loop, because it appends to the same lists. For SET "NAME" = ?
    // WHERE "ID" IS ?, the values are the new name and then the original ID.
    const std::string condition = keyCondition(table, targets, values, columns, change);
    runLocated("UPDATE " + quoted(table) + " SET " + assignments + condition, columns, values);
}

void ChangeApplier::remove(const std::string& table, const std::vector<Target>& targets, const RowChange& change) {
    std::vector<const Column*> columns;
    std::vector<Variant> values;
    const std::string condition = keyCondition(table, targets, values, columns, change);
    runLocated("DELETE FROM " + quoted(table) + condition, columns, values);
}

std::string ChangeApplier::keyCondition(const std::string& table, const std::vector<Target>& targets,
                                        std::vector<Variant>& values, std::vector<const Column*>& columns,
                                        const RowChange& change) {
    bool tableHasKey = false;
    for (const Column& column : columnsOf(table)) {
        if (!column.key) continue;
        tableHasKey = true;
        bool read = false;
        // Comparing addresses works because the targets and this loop use the same cached vector.
        // Leaving out part of a key could make the condition match several rows.
        for (const Target& target : targets) read |= target.column == &column;
        if (!read) throw EDatabaseError("The statement does not read the key column " + column.name + " of " + table);
    }
    std::string condition;
    for (const Target& target : targets) {
        if (tableHasKey && !target.column->key) continue;
        // IS matches NULL with NULL, where "=" would find no row.
        condition += (condition.empty() ? " WHERE " : " AND ") + quoted(target.column->name) + " IS ?";
        columns.push_back(target.column);
        // The original value locates the row even when the change gives it a new key.
        values.push_back(change.original.at(target.field));
    }
    return condition;
}

void ChangeApplier::run(const std::string& sql, const std::vector<const Column*>& columns,
                        const std::vector<Variant>& values) {
    auto statement = db_.Server(sql);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1.
        const int index = static_cast<int>(i) + 1;
        const Variant value = CoerceToFieldType(values[i], columns[i]->type, columns[i]->name);
        // SQLite never treats a text as equal to a blob, so text for a blob column is bound as a
        // blob both for storing and for the key condition.
        if (columns[i]->blob && value.IsText())
            statement->BindBlob(index, value.AsString());
        else
            statement->Bind(index, value);
    }
    statement->Run();
}

void ChangeApplier::runLocated(const std::string& sql, const std::vector<const Column*>& columns,
                               const std::vector<Variant>& values) {
    run(sql, columns, values);
    // Zero means that no row still has the original values; more than one can occur in a table
    // without a key that holds equal rows. Throwing here keeps Apply from committing.
    if (db_.Sqlite().Changes() != 1)
        throw EDatabaseError("The row was not found: another user changed or deleted it");
}
