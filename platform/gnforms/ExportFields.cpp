/*
 * Chooses which fields of a dataset are exported and the name the export goes by. Fields keep the
 * dataset's order, and the pointers returned are the dataset's own field objects, not copies.
 */
#include "platform/gnforms/ExportFields.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool IsAuditField(const TField& field) {
    for (const char* name : {"ACT_USUA", "ACT_HORA", "ACT_ESTA"})
        if (SameText(field.FieldName(), name)) return true;
    return false;
}

bool IsBinary(const TField& field) {
    return field.DataType() == TFieldType::ftBlob;
}

bool IsIdentifier(const std::string& name) {
    // The casts matter because the character tests are undefined for negative char values.
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::vector<TField*> ExportedFields(const TDataSet& dataSet, const std::string& userType, BinaryFields binaries) {
    // The comparison is exact, so "a" does not count as type A.
    const bool typeA = userType == "A";
    std::vector<TField*> fields;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        if (!field->Visible()) continue;
        // Hidden fields are already out by now, so even type A gets audit fields only when they
        // are visible.
        if (IsAuditField(*field) && !typeA) continue;
        if (IsBinary(*field) && binaries == BinaryFields::Leave) continue;
        fields.push_back(field);
    }
    return fields;
}

std::string ExportName(const TDataSet& dataSet) {
    constexpr std::size_t longestName = 31;
    const std::string& name = dataSet.Name();
    // An identifier of 31 characters is kept and one of 32 gives "Datos", as do an empty name and
    // "1Query".
    return IsIdentifier(name) && name.size() <= longestName ? name : std::string("Datos");
}
