#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

// What a result column is: its name and, when it reads a table column, that
// column's table, name, declared type and NOT NULL constraint.
struct ResultColumn {
    std::string name;
    std::string declaredType;  // empty for expressions
    std::string originTable;
    std::string originColumn;
    bool notNull = false;
};

// How a value of a result row is stored.
enum class StoredKind { Null, Integer, Float, Text, Binary };

// One prepared statement of an engine. Binding takes variants; reading gives
// the stored values, so the caller decides the field kind of a column.
// Every failure raises EAppServerError (AppServer.h) with the engine's message.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;

    // Parameters are numbered from 1; names keep their marker (":NAME").
    virtual int ParameterCount() const = 0;
    virtual std::string ParameterName(int index) const = 0;
    virtual void Bind(int index, const Variant& value) = 0;
    // Binary data (pictures) travel in texts; this stores them as binary.
    virtual void BindBlob(int index, const std::string& bytes) = 0;

    // Runs to the next row: true while there is one.
    virtual bool Step() = 0;
    // Runs a statement that returns no rows to its end.
    void Run() {
        while (Step()) {
        }
    }
    // Ready to run again, bindings cleared; holds no read snapshot afterwards.
    virtual void Reset() = 0;

    virtual bool ReadOnly() const = 0;

    // Worked out once, on first use.
    virtual const std::vector<ResultColumn>& Columns() const = 0;
    int ColumnCount() const { return static_cast<int>(Columns().size()); }
    virtual StoredKind ColumnKind(int column) const = 0;
    bool IsNull(int column) const { return ColumnKind(column) == StoredKind::Null; }
    virtual std::int64_t ColumnInt64(int column) const = 0;
    virtual double ColumnDouble(int column) const = 0;
    virtual std::string ColumnText(int column) const = 0;
};
