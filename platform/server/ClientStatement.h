#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/RowSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/server/AppServer.h"
#include "platform/server/EngineStatement.h"

// A client's statement as the server keeps it prepared between calls, with
// what every run needs worked out once, when it is prepared: the field
// descriptions of its result columns, the table its rows are read from, and
// the names of its parameters. A request's parameters are matched to the
// statement's by name the first time; later requests that give them in the
// same places are bound by place.
class ClientStatement {
public:
    explicit ClientStatement(std::unique_ptr<EngineStatement> statement);

    EngineStatement& Statement() { return *statement_; }
    const EngineStatement& Statement() const { return *statement_; }
    void Reset() { statement_->Reset(); }

    // One per result column: the kind, size and required flag of the column
    // it reads (see ColumnTypes.h); ftUnknown for an expression.
    const std::vector<FieldDescription>& Fields() const { return fields_; }
    // The table of the first result column that reads one; empty when none does.
    const std::string& OriginTable() const { return originTable_; }

    // Binds every parameter to the value given under its name (without
    // regard to case), converted to its declared type with the session's
    // dates; a parameter without a value is refused.
    void BindParameters(const std::vector<ProviderParam>& params, const TFormatSettings& dates);

private:
    struct Parameter {
        std::string name;   // without its marker
        std::string label;  // how a refused value names it
        std::size_t given;  // where the last request gave it
    };

    const ProviderParam& givenValue(Parameter& parameter, const std::vector<ProviderParam>& params);

    std::unique_ptr<EngineStatement> statement_;
    std::vector<FieldDescription> fields_;
    std::string originTable_;
    std::vector<Parameter> parameters_;
};
