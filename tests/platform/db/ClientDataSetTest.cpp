/*
 * Checks how fields are tied to a dataset and how resource values reach fields and parameters.
 * Declared fields belong to a form, pick their columns by name and stay after a close, while a
 * dataset without them creates fields from its columns on opening and drops them on closing.
 * MemoryDataSet takes its rows from source, which has to be set before Open. The registration
 * tests go through ClassRegistry, creating a field by class name and setting properties through
 * the setters found there.
 */
#include <gtest/gtest.h>

#include "platform/db/DataSource.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/db/MemoryDataSet.h"

namespace {

// Fields declared the way a form resource declares them: owned by the form,
// with the dataset as their parent component.
class DeclaredFieldsTest : public ::testing::Test {
protected:
    // Attaching to the dataset is the last step, once the field knows its column, and the order of
    // calls becomes the field order. "CODE" gives a component named QryCODE that reads column
    // CODE.
    TField* declare(TFieldType type, const char* name) {
        TField* field = CreateFieldOfType(type, &form);
        field->SetName(std::string("Qry") + name);
        field->SetFieldName(name);
        field->SetParentComponent(dataSet);
        return field;
    }

    // Declared before the dataset, whose initializer passes its address. The form owns the
    // dataset, so nothing else deletes it.
    TComponent form{nullptr};
    MemoryDataSet* dataSet = new MemoryDataSet(&form);
};

TEST_F(DeclaredFieldsTest, DeclaredFieldsReadTheirColumnsInDeclaredOrder) {
    // SALARY is declared before CODE, the reverse of the source columns, so reading 100 from it
    // proves that binding goes by name and not by position. The NAME column has no declared field,
    // and the count stays at two.
    TField* salary = declare(TFieldType::ftFloat, "SALARY");
    TField* code = declare(TFieldType::ftInteger, "CODE");
    dataSet->source = EmployeeRows();
    dataSet->Open();
    ASSERT_EQ(dataSet->FieldCount(), 2);
    EXPECT_EQ(dataSet->Fields(0), salary);
    EXPECT_EQ(code->GetParentComponent(), dataSet);
    EXPECT_EQ(salary->AsFloat(), 100);
    dataSet->Close();
    EXPECT_EQ(dataSet->FieldCount(), 2) << "declared fields outlive a close";
}

TEST_F(DeclaredFieldsTest, OpeningWithoutTheColumnOfADeclaredFieldFailsNamingIt) {
    // The rows have no such column. Opening must fail as a whole and leave the dataset inactive.
    declare(TFieldType::ftString, "NICKNAME");
    dataSet->source = EmployeeRows();
    try {
        dataSet->Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Field 'NICKNAME' not found");
    }
    EXPECT_FALSE(dataSet->Active());
}

TEST_F(DeclaredFieldsTest, AFreedFieldLeavesItsDataSet) {
    TField* code = declare(TFieldType::ftInteger, "CODE");
    declare(TFieldType::ftFloat, "SALARY");
    // The form owns the field, but the dataset refers to it too. Freeing it must remove that
    // reference and move SALARY up to index 0.
    code->Free();
    ASSERT_EQ(dataSet->FieldCount(), 1);
    EXPECT_EQ(dataSet->Fields(0)->FieldName(), "SALARY");
}

TEST_F(DeclaredFieldsTest, AFreedDataSetDetachesTheFieldsOfTheForm) {
    TField* code = declare(TFieldType::ftInteger, "CODE");
    dataSet->source = EmployeeRows();
    dataSet->Open();
    // The field belongs to the form and outlives the dataset. It has to be detached, so that
    // reading it raises an error instead of reaching into freed rows.
    dataSet->Free();
    EXPECT_EQ(code->DataSet(), nullptr);
    EXPECT_THROW(code->Value(), EDatabaseError);
}

TEST(DefaultFields, CreatedFromTheColumnsAndFreedOnClose) {
    MemoryDataSet dataSet;
    dataSet.source = EmployeeRows();
    dataSet.Open();
    ASSERT_EQ(dataSet.FieldCount(), 3);
    auto* name = dynamic_cast<TStringField*>(dataSet.FieldByName("NAME"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->FixedChar());
    EXPECT_EQ(name->Size(), 10);
    EXPECT_EQ(name->AsString(), "Ana       ") << "fixed text is padded as the database keeps it";
    EXPECT_TRUE(dataSet.FieldByName("CODE")->Required());
    EXPECT_EQ(dataSet.FieldByName("CODE")->DataType(), TFieldType::ftInteger);
    // Closing frees the fields that opening created, so the name pointer obtained above must not
    // be used after this.
    dataSet.Close();
    EXPECT_EQ(dataSet.FieldCount(), 0);
}

TEST(ClientDataSet, CreateDataSetStartsEmptyFromTheDeclaredFields) {
    TComponent form(nullptr);
    auto* dataSet = new TClientDataSet(&form);
    TField* code = CreateFieldOfType(TFieldType::ftSmallint, &form);
    code->SetFieldName("CODE");
    code->SetDataSet(dataSet);
    // The declared fields alone define the columns here, with no source of rows, so they have to
    // be attached before this call.
    dataSet->CreateDataSet();
    EXPECT_TRUE(dataSet->IsEmpty());
    dataSet->Append();
    code->SetAsString("12");
    dataSet->Post();
    EXPECT_EQ(dataSet->RecordCount(), 1);
    EXPECT_EQ(code->AsInteger(), 12);
}

TEST(Registration, ResourcesCreateFieldsAndSetTheirProperties) {
    const ClassInfo& info = ClassRegistry::Instance().Get("TStringField");
    TComponent form(nullptr);
    TComponent* created = info.Create(&form);
    auto* field = dynamic_cast<TStringField*>(created);
    ASSERT_NE(field, nullptr);
    MethodTable methods;
    // Both callbacks are stubs: the first returns null for whatever name it is asked, and the
    // second discards the function it receives.
    const ResourceContext context{methods, [](const std::string&) { return nullptr; }, [](std::function<void()>) {}};
    // Finds the setter by property name and hands it the text with its kind, as a resource would.
    // A missing setter ends just this lambda, so the test goes on to its later checks.
    auto set = [&](const char* property, ResourceValue::Kind kind, const char* text) {
        ResourceValue value;
        value.kind = kind;
        value.text = text;
        const PropertySetter* setter = info.FindSetter(property);
        ASSERT_NE(setter, nullptr) << property;
        (*setter)(*field, value, context);
    };
    set("FieldKind", ResourceValue::Kind::Identifier, "fkCalculated");
    set("FixedChar", ResourceValue::Kind::Identifier, "True");
    set("DisplayLabel", ResourceValue::Kind::String, "Nombre");
    EXPECT_EQ(field->FieldKind(), TFieldKind::fkCalculated);
    EXPECT_TRUE(field->FixedChar());
    EXPECT_EQ(field->DisplayLabel(), "Nombre");
    for (const char* name : {"TSmallintField", "TFloatField", "TDateTimeField", "TDateField", "TMemoField",
                             "TBlobField", "TIntegerField", "TClientDataSet", "TDataSource"})
        EXPECT_TRUE(ClassRegistry::Instance().Get(name).Creatable()) << name;
    // Events are set through the same lookup as plain properties.
    EXPECT_NE(ClassRegistry::Instance().Get("TClientDataSet").FindSetter("BeforePost"), nullptr);
}

TEST(Registration, ResourcesDeclareTheParametersOfADataSet) {
    ResourceValue identifier, name, inputOnly;
    identifier.kind = ResourceValue::Kind::Identifier;
    identifier.text = "ftSmallint";
    name.kind = ResourceValue::Kind::String;
    name.text = "PSM_COD_EMPR";
    inputOnly.kind = ResourceValue::Kind::Identifier;
    inputOnly.text = "ptInput";
    ResourceValue params;
    params.kind = ResourceValue::Kind::Collection;
    // A collection holds one entry per parameter, and an entry is a list of property names with
    // their values. This one declares a single small integer input parameter.
    params.items.push_back({{{"DataType", identifier}, {"Name", name}, {"ParamType", inputOnly}}});

    TClientDataSet dataSet(nullptr);
    MethodTable methods;
    const ResourceContext context{methods, [](const std::string&) { return nullptr; }, [](std::function<void()>) {}};
    (*ClassRegistry::Instance().Get("TClientDataSet").FindSetter("Params"))(dataSet, params, context);
    ASSERT_EQ(dataSet.Params().Count(), 1);
    EXPECT_EQ(dataSet.Params()[0].Name(), "PSM_COD_EMPR");
    EXPECT_EQ(dataSet.Params()[0].DataType(), TFieldType::ftSmallint);
    // Declaring a parameter fixes its name and type but gives it no value.
    EXPECT_TRUE(dataSet.Params()[0].IsNull());
}

}  // namespace
