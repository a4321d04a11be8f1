#include "platform/gnforms/TFrmGnUpdate.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"

TFrmGnUpdate* FrmGnUpdate = nullptr;

namespace {

const char* typeName(TFieldType type) {
    switch (type) {
        case TFieldType::ftUnknown: return "ftUnknown";
        case TFieldType::ftString: return "ftString";
        case TFieldType::ftFixedChar: return "ftFixedChar";
        case TFieldType::ftWideString: return "ftWideString";
        case TFieldType::ftSmallint: return "ftSmallint";
        case TFieldType::ftInteger: return "ftInteger";
        case TFieldType::ftLargeint: return "ftLargeint";
        case TFieldType::ftBoolean: return "ftBoolean";
        case TFieldType::ftFloat: return "ftFloat";
        case TFieldType::ftCurrency: return "ftCurrency";
        case TFieldType::ftDate: return "ftDate";
        case TFieldType::ftTime: return "ftTime";
        case TFieldType::ftDateTime: return "ftDateTime";
        case TFieldType::ftMemo: return "ftMemo";
        case TFieldType::ftBlob: return "ftBlob";
    }
    return "ftUnknown";
}

}  // namespace

TFrmGnUpdate::TFrmGnUpdate(TComponent* owner) : TForm(owner) {
    SetCaption("Actualización en Grupo");
}

void TFrmGnUpdate::PLsGn_GenerarEstructura(const TDataSet* dataSet, TStringList& list, bool upperCaseNames) {
    list.Clear();
    if (!dataSet) return;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const TField* field = dataSet->Fields(i);
        if (field->FieldKind() != TFieldKind::fkData) continue;
        const std::string name = upperCaseNames ? UpperCase(field->FieldName()) : field->FieldName();
        list.Add(name + "=" + typeName(field->DataType()) + "," + IntToStr(field->Size()));
    }
}
