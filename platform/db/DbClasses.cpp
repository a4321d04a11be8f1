/*
 * Binds resource property names to the setters of the dataset, field and data source classes, so
 * that objects can be set up from resource values. RegisterDbClasses is the entry point; it hands
 * the dataset and field base classes to two helpers that list their shared properties and events,
 * and adds the properties of derived classes itself. Plain values go straight to a setter, while
 * an enumeration or a parameter collection passes through a custom reader that converts it first.
 * A value that such a reader does not recognise raises EResourceValue instead of falling back to a
 * default.
 */
#include "platform/db/DbClasses.h"

#include <utility>

#include "platform/db/BatchMove.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/Table.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"

namespace {
// The resource identifier of an enumeration value, from a table of pairs.
template <class Enum, std::size_t N>
Enum FromIdentifier(const ResourceValue& value, const std::pair<const char*, Enum> (&names)[N]) {
    const std::string& identifier = value.AsIdentifier();
    // Matching ignores case, so FKLOOKUP and fkLookup both give TFieldKind::fkLookup. The array
    // bound N is deduced, so a new pair in a table needs no change here.
    for (const auto& [name, item] : names)
        if (SameText(identifier, name)) return item;
    throw EResourceValue("Unknown value " + identifier);
}

constexpr std::pair<const char*, TFieldKind> kFieldKinds[] = {
    {"fkData", TFieldKind::fkData}, {"fkCalculated", TFieldKind::fkCalculated}, {"fkLookup", TFieldKind::fkLookup}};

// A parameter's DataType is looked up here, so a new TFieldType needs a pair in this table before
// a resource can name it.
constexpr std::pair<const char*, TFieldType> kFieldTypes[] = {
    {"ftUnknown", TFieldType::ftUnknown},   {"ftString", TFieldType::ftString},
    {"ftFixedChar", TFieldType::ftFixedChar}, {"ftWideString", TFieldType::ftWideString},
    {"ftSmallint", TFieldType::ftSmallint}, {"ftInteger", TFieldType::ftInteger},
    {"ftLargeint", TFieldType::ftLargeint}, {"ftBoolean", TFieldType::ftBoolean},
    {"ftFloat", TFieldType::ftFloat},       {"ftCurrency", TFieldType::ftCurrency},
    {"ftDate", TFieldType::ftDate},         {"ftTime", TFieldType::ftTime},
    {"ftDateTime", TFieldType::ftDateTime}, {"ftMemo", TFieldType::ftMemo},
    {"ftBlob", TFieldType::ftBlob}};

// "Params = <item DataType = ftSmallint Name = 'PSM_COD_EMPR' ParamType = ptInput end>":
// every parameter is an input parameter, so ParamType is not kept.
void ReadParams(TPersistent& object, const ResourceValue& value, const ResourceContext&) {
    // The kind is checked before Clear, so a value of the wrong kind leaves the existing
    // parameters alone.
    if (value.kind != ResourceValue::Kind::Collection) throw EResourceValue("Expected a collection of parameters");
    // The cast is unchecked: this reader may only be registered for TDataSet or a class derived
    // from it.
    TParams& params = static_cast<TDataSet&>(object).Params();
    // The collection replaces the parameters rather than adding to them. An error in a later item
    // leaves the earlier ones already created.
    params.Clear();
    for (const ResourceValue::Item& item : value.items) {
        // Defaults for an item that leaves a property out: an empty name and ftUnknown.
        std::string name;
        TFieldType type = TFieldType::ftUnknown;
        // Properties may come in any order, so name and type are gathered before the parameter is
        // created.
        for (const auto& [property, setting] : item.properties) {
            if (SameText(property, "Name")) name = setting.AsString();
            else if (SameText(property, "DataType")) type = FromIdentifier(setting, kFieldTypes);
            else if (!SameText(property, "ParamType")) throw EResourceValue("Unknown parameter property " + property);
        }
        // The item in the example above arrives here as ftSmallint and PSM_COD_EMPR.
        params.CreateParam(type, name);
    }
}

// FieldKind and Calculated write the same kind_ member, so the one applied last decides:
// Calculated set to false after fkLookup leaves fkData.
void RegisterFieldProperties(ClassInfo& info) {
    info.Property("FieldName", &TField::SetFieldName)
        .Custom("FieldKind",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    static_cast<TField&>(object).SetFieldKind(FromIdentifier(value, kFieldKinds));
                })
        .Property("Calculated", &TField::SetCalculated)
        .Property("DisplayLabel", &TField::SetDisplayLabel)
        .Property("DisplayWidth", &TField::SetDisplayWidth)
        .Property("Size", &TField::SetSize)
        .Property("Required", &TField::SetRequired)
        .Property("ReadOnly", &TField::SetReadOnly)
        .Property("Visible", &TField::SetVisible)
        .Property("DisplayFormat", &TField::SetDisplayFormat)
        .Event("OnValidate", &TField::SetOnValidate)
        .Event("OnChange", &TField::SetOnChange)
        // Input masks and alignment belong to the Windows edit controls; the
        // controls of this platform neither mask nor align by field.
        .Ignored("EditMask")
        .Ignored("Alignment");
}

void RegisterDataSetProperties(ClassInfo& info) {
    info.Property("Active", &TDataSet::SetActive)
        .Property("ReadOnly", &TDataSet::SetReadOnly)
        .Custom("Params", ReadParams)
        .Event("BeforeOpen", &TDataSet::SetBeforeOpen)
        .Event("AfterOpen", &TDataSet::SetAfterOpen)
        .Event("BeforeClose", &TDataSet::SetBeforeClose)
        .Event("AfterClose", &TDataSet::SetAfterClose)
        .Event("BeforeInsert", &TDataSet::SetBeforeInsert)
        .Event("AfterInsert", &TDataSet::SetAfterInsert)
        .Event("BeforeEdit", &TDataSet::SetBeforeEdit)
        .Event("AfterEdit", &TDataSet::SetAfterEdit)
        .Event("BeforePost", &TDataSet::SetBeforePost)
        .Event("AfterPost", &TDataSet::SetAfterPost)
        .Event("BeforeCancel", &TDataSet::SetBeforeCancel)
        .Event("AfterCancel", &TDataSet::SetAfterCancel)
        .Event("BeforeDelete", &TDataSet::SetBeforeDelete)
        .Event("AfterDelete", &TDataSet::SetAfterDelete)
        .Event("BeforeScroll", &TDataSet::SetBeforeScroll)
        .Event("AfterScroll", &TDataSet::SetAfterScroll)
        .Event("OnCalcFields", &TDataSet::SetOnCalcFields)
        .Event("OnNewRecord", &TDataSet::SetOnNewRecord);
}
}  // namespace

void RegisterDbClasses(ClassRegistry& registry) {
    // Within this function a base is registered ahead of the classes derived from it, and the
    // pairs of field classes follow their C++ inheritance.
    RegisterDataSetProperties(registry.Register<TDataSet, TComponent>("TDataSet"));
    registry.Register<TClientDataSet, TDataSet>("TClientDataSet")
        .Property("CommandText", &TClientDataSet::SetCommandText)
        .Property("ProviderName", &TClientDataSet::SetProviderName)
        // Design-time copies of the columns and aggregates: the declared
        // fields and the backend's descriptions carry what is used.
        .Ignored("StoreDefs")
        .Ignored("FieldDefs")
        .Ignored("Aggregates");
    registry.Register<TTable, TDataSet>("TTable");
    registry.Register<TBatchMove, TComponent>("TBatchMove");

    RegisterFieldProperties(registry.Register<TField, TComponent>("TField"));
    // A fixed-length text has no class of its own: FixedChar switches the same class to
    // ftFixedChar, with padding to its size.
    registry.Register<TStringField, TField>("TStringField").Property("FixedChar", &TStringField::SetFixedChar);
    registry.Register<TIntegerField, TField>("TIntegerField");
    registry.Register<TSmallintField, TIntegerField>("TSmallintField");
    registry.Register<TLargeintField, TIntegerField>("TLargeintField");
    registry.Register<TBooleanField, TField>("TBooleanField");
    registry.Register<TFloatField, TField>("TFloatField").Property("Currency", &TFloatField::SetCurrency);
    registry.Register<TCurrencyField, TFloatField>("TCurrencyField");
    registry.Register<TDateTimeField, TField>("TDateTimeField");
    registry.Register<TDateField, TDateTimeField>("TDateField");
    registry.Register<TTimeField, TDateTimeField>("TTimeField");
    registry.Register<TBlobField, TField>("TBlobField");
    registry.Register<TMemoField, TBlobField>("TMemoField");

    // DataSet names another component rather than holding a plain value, hence Reference instead
    // of Property.
    registry.Register<TDataSource, TComponent>("TDataSource")
        .Reference("DataSet", &TDataSource::SetDataSet)
        .Property("AutoEdit", &TDataSource::SetAutoEdit)
        .Property("Enabled", &TDataSource::SetEnabled)
        .Event("OnStateChange", &TDataSource::SetOnStateChange)
        .Event("OnDataChange", &TDataSource::SetOnDataChange)
        .Event("OnUpdateData", &TDataSource::SetOnUpdateData);
}
