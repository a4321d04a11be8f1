/*
 * Turns parsed resource values into colours, cursors and filled collections, raising
 * EResourceValue for a value of the wrong kind or an unknown name.
 */
#include "platform/vcl/PropertyKinds.h"

#include "platform/vcl/FormResources.h"
#include "platform/vcl/ResourceError.h"

TColor ResourceColor(const ResourceValue& value) {
    // A number is taken as it is, without a lookup; only other values go through the identifier
    // table.
    if (value.kind == ResourceValue::Kind::Integer) return static_cast<TColor>(value.integer);
    TColor color = 0;
    if (!IdentToColor(value.AsIdentifier(), color)) throw EResourceValue("Invalid colour " + value.text);
    return color;
}

TCursor ResourceCursor(const ResourceValue& value) {
    if (value.kind == ResourceValue::Kind::Integer) return static_cast<TCursor>(value.integer);
    TCursor cursor = crDefault;
    if (!IdentToCursor(value.AsIdentifier(), cursor)) throw EResourceValue("Invalid cursor " + value.text);
    return cursor;
}

void ReadCollection(TCollection& collection, const ResourceValue& value, const ResourceContext& context) {
    if (value.kind != ResourceValue::Kind::Collection) throw EResourceValue("Expected a collection");
    // Items already there are replaced, not added to: a resource with two items leaves two,
    // whatever the collection held before.
    collection.Clear();
    for (const ResourceValue::Item& item : value.items) {
        TCollectionItem* added = collection.Add();
        for (const auto& [name, itemValue] : item.properties) {
            try {
                SetPublishedProperty(*added, name, itemValue, context);
            } catch (Exception& error) {
                // Rethrown with the value's own place and the property name in front, since the
                // plain message has neither.
                throw EResourceValueAt(itemValue.line, itemValue.column, name + ": " + error.Message);
            }
        }
    }
}
