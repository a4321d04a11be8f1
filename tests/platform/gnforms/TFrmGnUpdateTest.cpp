#include "platform/gnforms/TFrmGnUpdate.h"

#include <gtest/gtest.h>

#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"

namespace {

template <class Field>
void addField(TDataSet& dataSet, const std::string& name, int size = 0) {
    auto* field = new Field(&dataSet);
    field->SetFieldName(name);
    field->SetSize(size);
    field->SetDataSet(&dataSet);
}

TEST(TFrmGnUpdateTest, GenerarEstructuraListsTheDataFieldsWithTypeAndSize) {
    TComponent root(nullptr);
    auto* dataSet = new TClientDataSet(&root);
    addField<TSmallintField>(*dataSet, "COD_EMPO");
    addField<TStringField>(*dataSet, "nro_cont", 12);
    addField<TDateTimeField>(*dataSet, "FEC_PROC");
    addField<TStringField>(*dataSet, "DtfNmbEmpr", 80);
    dataSet->FieldByName("DtfNmbEmpr")->SetFieldKind(TFieldKind::fkCalculated);

    auto* form = new TFrmGnUpdate(&root);
    TStringList list;
    list.Add("earlier line");
    form->PLsGn_GenerarEstructura(dataSet, list, true);
    EXPECT_EQ(list.Text(), "COD_EMPO=ftSmallint,0\r\nNRO_CONT=ftString,12\r\nFEC_PROC=ftDateTime,0\r\n");
    form->PLsGn_GenerarEstructura(dataSet, list, false);
    EXPECT_EQ(list.Values("nro_cont"), "ftString,12");
    EXPECT_EQ(list.Names(1), "nro_cont");
    form->PLsGn_GenerarEstructura(nullptr, list, false);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
