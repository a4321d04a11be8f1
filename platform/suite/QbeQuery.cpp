/*
 * Writes a finished set of conditions and sort columns in two forms: the clauses that follow a
 * base statement, and a saved query file. Both walk the conditions and sorts in list order, so the
 * first sort column has the highest priority in either form.
 */
#include "platform/suite/QbeQuery.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/FileText.h"
#include "platform/win/IniDocument.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"

namespace {

constexpr std::size_t kOrderNameWidth = 8;

std::string direction(const QbeSort& sort) {
    return sort.descending ? "DESC" : "ASC";
}

}  // namespace

std::string QbeQuery::Suffix(bool statementHasWhere) const {
    std::string suffix;
    // An empty suffix marks the first condition. Conditions with empty `sql`, as parsing an empty
    // input gives, must be left out beforehand, or a bare WHERE would remain.
    for (const QbeCondition& condition : conditions)
        suffix += (suffix.empty() ? (statementHasWhere ? " AND " : " WHERE ") : " AND ") + condition.sql;
    for (std::size_t i = 0; i < sorts.size(); ++i)
        suffix += (i == 0 ? " ORDER BY " : ",") + sorts[i].field + " " + direction(sorts[i]);
    return suffix;
}

void QbeQuery::SaveToFile(const std::string& fileName) const {
    // All conditions are checked before anything is built, so a refusal leaves the existing file
    // as it was.
    for (const QbeCondition& condition : conditions)
        if (!condition.savable)
            throw EConvertError("La condición de " + condition.field + " no se puede guardar en una consulta");
    // Both sections exist even when empty, and nothing of an earlier query
    // stays. The file is replaced once, whole, so a save that dies midway
    // leaves the former query.
    IniDocument file("[SQL]\r\n[ORDER]\r\n");
    for (const QbeCondition& condition : conditions) file.setValue("SQL", condition.field, condition.fileValue);
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        std::string name = sorts[i].field;
        // COD is padded to eight characters and three blanks follow, which puts the direction at
        // character 12. A longer name is not cut and pushes the direction further right.
        if (name.size() < kOrderNameWidth) name.resize(kOrderNameWidth, ' ');
        file.setValue("ORDER", "ORDEN" + IntToStr(static_cast<std::int64_t>(i + 1)), name + "   " + direction(sorts[i]));
    }
    if (!ReplaceFileText(ResolvePath(fileName), file.Text()))
        throw EIniFileException("No se pudo guardar la consulta " + fileName);
}
