/*
 * Turns one inserted, modified or deleted row of a client into a single SQL statement and runs it
 * in a transaction. The statement the row was read with tells which table column each field came
 * from; that mapping forms a layout, which is kept for the next row of the same shape. Insert,
 * modify and remove build the SQL with columns and values in parallel lists, and run binds them in
 * that order. Updates and deletes must touch exactly one row.
 */
#include "platform/server/ChangeApplier.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/ClientStatement.h"
#include "platform/server/ColumnTypes.h"
#include "platform/server/ServerMessages.h"
#include "platform/server/ServerDatabase.h"

namespace {

// Doubles inner quotes so that the name stays one identifier: a"b becomes "a""b".
std::string quoted(const std::string& identifier) {
    return "\"" + StringReplace(identifier, "\"", "\"\"", ReplaceFlags::All) + "\"";
}

// Whether a change comes with the fields of the names, in their order.
bool sameFields(const std::vector<std::string>& names, const std::vector<FieldDescription>& fields) {
    return std::equal(names.begin(), names.end(), fields.begin(), fields.end(),
                      [](const std::string& name, const FieldDescription& field) { return name == field.name; });
}

}  // namespace

// Reads a table's columns once and keeps them under the upper-case name. Targets hold pointers
// into these vectors, so a stored entry must not be changed or dropped while a layout refers to
// it.
const std::vector<ChangeApplier::Column>& ChangeApplier::columnsOf(const std::string& table) {
    const std::string key = UpperCase(table);
    if (auto found = tables_.find(key); found != tables_.end()) return found->second;
    std::vector<Column> columns;
    for (const TableColumn& declared : db_.Engine().TableColumns(table)) {
        const FieldDescription field = FieldOfDeclaration(declared.name, declared.declaredType);
        columns.push_back({field.name, field.type, declared.key, field.type == TFieldType::ftBlob});
    }
    // Thrown before anything is stored, so a later call asks the engine again.
    if (columns.empty()) throw EAppServerError(ServerErrorKind::NotFound, ServerMessages::NoTable(table));
    return tables_.emplace(key, std::move(columns)).first->second;
}

// Remembers only the latest layout, which suits runs of rows from one dataset. The returned
// reference is overwritten by the next call with another shape.
const ChangeApplier::Layout& ChangeApplier::layoutOf(const std::string& table,
                                                     const std::shared_ptr<const ClientStatement>& readStatement,
                                                     const RowChange& change) {
    // Statements are compared by pointer; the kept shared pointer holds the statement alive, so
    // its address cannot come back for another one.
    if (last_.readStatement == readStatement && last_.table == table && sameFields(last_.fields, change.fields))
        return last_;
    Layout layout{readStatement, table, {}, targets(table, *readStatement, change), {}, {}};
    for (const FieldDescription& field : change.fields) layout.fields.push_back(field.name);
    locate(table, layout);
    // Stored only once complete: if building it throws, the previous layout remains usable.
    last_ = std::move(layout);
    return last_;
}

// Follows each field by name to a result column and from there to its origin in the table. For a
// field N read as NAME AS N, the target is the column NAME. Fields that come from another table or
// from no column are left out, and a change with no target at all is refused.
std::vector<ChangeApplier::Target> ChangeApplier::targets(const std::string& table,
                                                          const ClientStatement& readStatement,
                                                          const RowChange& change) {
    const std::vector<Column>& columns = columnsOf(table);
    std::vector<Target> found;
    for (std::size_t field = 0; field < change.fields.size(); ++field) {
        for (const ResultColumn& result : readStatement.Statement().Columns()) {
            if (!SameText(result.name, change.fields[field].name) || !SameText(result.originTable, table)) continue;
            for (const Column& column : columns) {
                if (SameText(column.name, result.originColumn)) found.push_back({field, &column});
            }
            // The first result column that fits the field decides, even if the same name appears
            // again.
            break;
        }
    }
    if (found.empty()) throw EAppServerError(ServerErrorKind::Refused, ServerMessages::NotWritable(table));
    return found;
}

// Picks the columns that identify a row: the key when the table has one, otherwise every target. A
// key column that was not read is only noted here, because an insert can do without it;
// keyCondition raises for the others.
void ChangeApplier::locate(const std::string& table, Layout& layout) {
    bool tableHasKey = false;
    for (const Column& column : columnsOf(table)) {
        if (!column.key) continue;
        tableHasKey = true;
        bool read = false;
        // Comparing addresses works because targets point into the same stored columns.
        for (const Target& target : layout.targets) read |= target.column == &column;
        if (!read && layout.keyNotRead.empty()) layout.keyNotRead = column.name;
    }
    for (const Target& target : layout.targets) {
        if (!tableHasKey || target.column->key) layout.locating.push_back(target);
    }
}

void ChangeApplier::Apply(const std::string& table, const std::shared_ptr<const ClientStatement>& readStatement,
                          const RowChange& change, const std::vector<ColumnStamp>& stamps) {
    const Layout& layout = layoutOf(table, readStatement, change);
    // The layout is settled before the transaction begins. Commit is reached only if the statement
    // ran and, for a located row, the row count was right.
    EngineTransaction transaction(db_.Engine());
    switch (change.kind) {
        case UpdateKind::Insert: insert(table, layout.targets, change, stamps); break;
        case UpdateKind::Modify: modify(table, layout, change); break;
        case UpdateKind::Delete: remove(table, layout, change); break;
    }
    transaction.Commit();
}

// Starts from the row's current values, then lets the stamps replace or add columns, so a stamp
// wins over what the client sent.
void ChangeApplier::insert(const std::string& table, const std::vector<Target>& targets, const RowChange& change,
                           const std::vector<ColumnStamp>& stamps) {
    std::vector<const Column*> columns;
    std::vector<Variant> values;
    for (const Target& target : targets) {
        columns.push_back(target.column);
        values.push_back(change.current.at(target.field));
    }
    for (const ColumnStamp& stamp : stamps) {
        std::size_t at = 0;
        while (at < columns.size() && !SameText(columns[at]->name, stamp.column)) ++at;
        // The column is not in the list yet: it is appended with an empty value, and since at
        // equals the old size, the assignment below fills that new slot.
        if (at == columns.size()) {
            const Column* column = nullptr;
            for (const Column& candidate : columnsOf(table)) {
                if (SameText(candidate.name, stamp.column)) column = &candidate;
            }
            // A stamp for a column this table does not have is skipped.
            if (!column) continue;
            columns.push_back(column);
            values.emplace_back();
        }
        values[at] = stamp.value;
    }
    std::string names, marks;
    for (const Column* column : columns) {
        names += (names.empty() ? "" : ", ") + quoted(column->name);
        marks += marks.empty() ? "?" : ", ?";
    }
    run("INSERT INTO " + quoted(table) + " (" + names + ") VALUES (" + marks + ")", columns, values);
}

void ChangeApplier::modify(const std::string& table, const Layout& layout, const RowChange& change) {
    std::string assignments;
    std::vector<const Column*> columns;
    std::vector<Variant> values;
    for (const Target& target : layout.targets) {
        // Unchanged columns stay out of the statement, so it does not write back values the client
        // merely read.
        if (change.current.at(target.field) == change.original.at(target.field)) continue;
        assignments += (assignments.empty() ? "" : ", ") + quoted(target.column->name) + " = ?";
        columns.push_back(target.column);
        values.push_back(change.current.at(target.field));
    }
    // With nothing changed there is no statement, no key check and no row count.
    if (assignments.empty()) return;
    // Must follow the loop above, as the condition's values go behind the assigned ones. For a new
    // NAME in a row with key ID the statement reads SET "NAME" = ? WHERE "ID" IS ?, with the new
    // name first and the original ID second.
    const std::string condition = keyCondition(table, layout, values, columns, change);
    runLocated("UPDATE " + quoted(table) + " SET " + assignments + condition, columns, values);
}

void ChangeApplier::remove(const std::string& table, const Layout& layout, const RowChange& change) {
    std::vector<const Column*> columns;
    std::vector<Variant> values;
    const std::string condition = keyCondition(table, layout, values, columns, change);
    runLocated("DELETE FROM " + quoted(table) + condition, columns, values);
}

// Appends one value and one column per placeholder. Original values are used because the key
// itself may have been edited, and IS lets a null match where = would not. Once the check passes,
// the locating list has at least one entry, so the statement never goes out without a WHERE.
std::string ChangeApplier::keyCondition(const std::string& table, const Layout& layout, std::vector<Variant>& values,
                                        std::vector<const Column*>& columns, const RowChange& change) {
    if (!layout.keyNotRead.empty())
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::KeyNotRead(layout.keyNotRead, table));
    std::string condition;
    for (const Target& target : layout.locating) {
        condition += (condition.empty() ? " WHERE " : " AND ") + quoted(target.column->name) + " IS ?";
        columns.push_back(target.column);
        values.push_back(change.original.at(target.field));
    }
    return condition;
}

// Both lists must have the same length and follow the order of the placeholders, which are
// numbered from 1. Each value is coerced to its column's type before binding.
void ChangeApplier::run(const std::string& sql, const std::vector<const Column*>& columns,
                        const std::vector<Variant>& values) {
    auto statement = db_.Server(sql);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const Variant value = CoerceToFieldType(values[i], columns[i]->type, columns[i]->name, db_.Dates());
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
    // The count must be read straight after the run. Zero means the row is gone or was changed;
    // two can occur in a table without a key that holds identical rows. Throwing here keeps Apply
    // from reaching Commit.
    if (db_.Engine().Changes() != 1) throw EAppServerError(ServerErrorKind::NotFound, ServerMessages::RowNotFound);
}
