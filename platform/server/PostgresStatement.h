#pragma once

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/server/EngineStatement.h"

class PostgresSession;

// A day number as PostgreSQL's timestamp text; the time of day of a date
// before 1899-12-30 counts forwards from its midnight, as day numbers do.
std::string PostgresTimestamp(double days);

// One statement prepared on the PostgreSQL server. The client's markers
// (":NAME", "?") become PostgreSQL's numbered ones; a name used twice is one
// parameter, as in the other engine. The statement runs at the first Step
// after its bindings, and its rows are read from the result it returned.
class PostgresStatement : public EngineStatement {
public:
    PostgresStatement(PostgresSession& session, std::string sql, std::vector<std::string> parameterNames,
                      bool readOnly, bool clientRole);
    ~PostgresStatement() override;

    int ParameterCount() const override { return static_cast<int>(parameterNames_.size()); }
    std::string ParameterName(int index) const override;
    void Bind(int index, const Variant& value) override;
    void BindBlob(int index, const std::string& bytes) override;

    bool Step() override;
    void Reset() override;
    bool ReadOnly() const override { return readOnly_; }

    const std::vector<ResultColumn>& Columns() const override { return columns_; }
    StoredKind ColumnKind(int column) const override;
    std::int64_t ColumnInt64(int column) const override;
    double ColumnDouble(int column) const override;
    std::string ColumnText(int column) const override;

private:
    struct Parameter {
        Oid type = 0;
        bool bound = false;
        bool null = true;
        bool binary = false;
        std::string value;
    };

    void describe();
    void execute();
    bool onRow() const;
    const char* cell(int column) const;
    Oid columnType(int column) const { return columnTypes_[static_cast<std::size_t>(column)]; }
    Parameter& parameter(int index);

    PostgresSession& session_;
    std::string name_;
    std::vector<std::string> parameterNames_;
    std::vector<Parameter> parameters_;
    std::vector<ResultColumn> columns_;
    std::vector<Oid> columnTypes_;
    bool readOnly_;
    bool clientRole_;

    std::unique_ptr<PGresult, decltype(&PQclear)> result_{nullptr, &PQclear};
    int row_ = -1;
};
