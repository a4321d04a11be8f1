/*
 * Picks which dataset fields may be offered and walks the rows of an open dataset for a callback.
 */
#include "siblings/support/GridData.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"

// The comparison ignores case, so "act_usua" matches as well.
bool IsAuditField(const std::string& fieldName) {
    for (const char* audit : {"ACT_USUA", "ACT_HORA", "ACT_ESTA"})
        if (SameText(fieldName, audit)) return true;
    return false;
}

std::vector<std::string> OfferedFields(const TDataSet* dataSet, AuditFields audit) {
    std::vector<std::string> names;
    if (!dataSet) return names;
    for (int index = 0; index < dataSet->FieldCount(); ++index) {
        const TField& field = *dataSet->Fields(index);
        // Leaves out fields of other kinds, such as calculated and lookup ones.
        if (field.FieldKind() != TFieldKind::fkData) continue;
        if (audit == AuditFields::Withheld && IsAuditField(field.FieldName())) continue;
        names.push_back(field.FieldName());
    }
    return names;
}

void ForEachRow(TDataSet* dataSet, const std::function<void(const TDataSet&)>& visit) {
    if (!dataSet || !dataSet->Active()) return;
    for (int index = 0; index < dataSet->RecordCount(); ++index) {
        // The guard lives for one pass, so `visit` must read the fields before it returns.
        TDataSet::ListedRow row(*dataSet, index);
        visit(*dataSet);
    }
}
