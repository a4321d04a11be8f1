/*
 * Prepares a client's statement for repeated runs. The constructor reads the engine's columns and
 * parameters once; BindParameters then fills every parameter for each request. Between requests
 * givenValue keeps only the position where each value was last found, a hint it checks again
 * before use.
 */
#include "platform/server/ClientStatement.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/server/ColumnTypes.h"
#include "platform/server/ServerMessages.h"

ClientStatement::ClientStatement(std::unique_ptr<EngineStatement> statement) : statement_(std::move(statement)) {
    for (const ResultColumn& column : statement_->Columns()) {
        FieldDescription field = FieldOfDeclaration(column.name, column.declaredType);
        field.required = column.notNull;
        fields_.push_back(std::move(field));
        if (originTable_.empty()) originTable_ = column.originTable;
    }
    for (int index = 1; index <= statement_->ParameterCount(); ++index) {
        std::string name = statement_->ParameterName(index);
        name.erase(0, std::min<std::size_t>(name.size(), 1));  // the marker; a "?" has no name
        // Built before the push_back below, which moves name away.
        std::string label = "el parámetro " + name;
        parameters_.push_back({std::move(name), std::move(label), 0});
    }
}

void ClientStatement::BindParameters(const std::vector<ProviderParam>& params, const TFormatSettings& dates) {
    for (std::size_t index = 0; index < parameters_.size(); ++index) {
        Parameter& parameter = parameters_[index];
        const ProviderParam& given = givenValue(parameter, params);
        // The engine counts parameters from 1, the vector from 0.
        statement_->Bind(static_cast<int>(index) + 1, CoerceToFieldType(given.value, given.type, parameter.label, dates));
    }
}

// The value given under the parameter's name, looked for by name only when
// the request does not give it where the last one did.
const ProviderParam& ClientStatement::givenValue(Parameter& parameter, const std::vector<ProviderParam>& params) {
    // The remembered place counts only while it is in range and holds exactly this name. A name
    // that differs in case falls through to the search below, which ignores case, so the short cut
    // never changes which names are accepted.
    if (parameter.given < params.size() && params[parameter.given].name == parameter.name) return params[parameter.given];
    for (std::size_t at = 0; at < params.size(); ++at) {
        if (SameText(params[at].name, parameter.name)) {
            parameter.given = at;
            return params[at];
        }
    }
    throw EAppServerError(ServerErrorKind::Refused, ServerMessages::NoParameterValue(parameter.name));
}
