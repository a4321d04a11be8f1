#pragma once

#include <chrono>
#include <memory>

#include "platform/server/EngineStatement.h"
#include "platform/sqlite/SqliteStatement.h"

// How long a client's statement may run: the engine's progress handler
// interrupts it once `until` has passed. The clock starts at the statement's
// first step and stops when its run ends, it is reset or freed.
struct StatementDeadline {
    std::chrono::steady_clock::duration allowed;
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max();
};

// An EngineStatement over a prepared SQLite statement; one with a deadline
// runs under it.
class SqliteEngineStatement : public EngineStatement {
public:
    explicit SqliteEngineStatement(std::unique_ptr<SqliteStatement> statement, StatementDeadline* deadline = nullptr)
        : statement_(std::move(statement)), deadline_(deadline) {}
    ~SqliteEngineStatement() override { stopClock(); }
    SqliteEngineStatement(const SqliteEngineStatement&) = delete;
    SqliteEngineStatement& operator=(const SqliteEngineStatement&) = delete;

    int ParameterCount() const override { return statement_->ParameterCount(); }
    std::string ParameterName(int index) const override { return statement_->ParameterName(index); }
    void Bind(int index, const Variant& value) override;
    void BindBlob(int index, const std::string& bytes) override;
    bool Step() override;
    void Reset() override {
        stopClock();
        if (!touched_) return;  // already ready to run, as most kept statements are when taken again
        statement_->Reset();
        touched_ = false;
    }
    bool ReadOnly() const override { return statement_->ReadOnly(); }
    const std::vector<ResultColumn>& Columns() const override;
    StoredKind ColumnKind(int column) const override;
    std::int64_t ColumnInt64(int column) const override { return statement_->ColumnInt64(column); }
    double ColumnDouble(int column) const override { return statement_->ColumnDouble(column); }
    std::string ColumnText(int column) const override { return statement_->ColumnText(column); }

private:
    void stopClock();

    std::unique_ptr<SqliteStatement> statement_;
    StatementDeadline* deadline_;
    bool running_ = false;
    bool touched_ = false;  // bound or run since the last reset
    mutable std::vector<ResultColumn> columns_;
    mutable bool described_ = false;
};

// Raises the EAppServerError of a failure SQLite reported.
[[noreturn]] void RaiseEngineError(const ESqliteError& error);
