#pragma once

#include <memory>

#include "platform/server/EngineStatement.h"
#include "platform/sqlite/SqliteStatement.h"

// An EngineStatement over a prepared SQLite statement.
class SqliteEngineStatement : public EngineStatement {
public:
    explicit SqliteEngineStatement(std::unique_ptr<SqliteStatement> statement) : statement_(std::move(statement)) {}

    int ParameterCount() const override { return statement_->ParameterCount(); }
    std::string ParameterName(int index) const override { return statement_->ParameterName(index); }
    void Bind(int index, const Variant& value) override;
    void BindBlob(int index, const std::string& bytes) override;
    bool Step() override;
    void Reset() override { statement_->Reset(); }
    bool ReadOnly() const override { return statement_->ReadOnly(); }
    const std::vector<ResultColumn>& Columns() const override;
    StoredKind ColumnKind(int column) const override;
    std::int64_t ColumnInt64(int column) const override { return statement_->ColumnInt64(column); }
    double ColumnDouble(int column) const override { return statement_->ColumnDouble(column); }
    std::string ColumnText(int column) const override { return statement_->ColumnText(column); }

private:
    std::unique_ptr<SqliteStatement> statement_;
    mutable std::vector<ResultColumn> columns_;
    mutable bool described_ = false;
};

// Raises the EAppServerError of a failure SQLite reported.
[[noreturn]] void RaiseEngineError(const ESqliteError& error);
