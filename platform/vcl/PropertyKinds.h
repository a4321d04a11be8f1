/*
 * Adapts typed setters and getters to the untyped callbacks that ClassInfo::Custom takes. A helper
 * wraps the member pointer in a lambda and passes it on with a PropertyShape, which for
 * enumerations and sets also lists the accepted names. When a value is applied, the lambda
 * downcasts the object to T, converts the ResourceValue and calls the setter, or fills the object
 * the getter returns. The downcast is a static_cast, so a helper must be given the ClassInfo of T
 * or of a class derived from T.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Cursors.h"

// Registration helpers for the property kinds the class registry does not
// convert itself: enumerations and sets by identifier, colours and cursors
// by identifier or number, string lists and collections.

template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

// Scans the table in order, so the first of two entries with the same name wins. SameText ignores
// case: with bsNone in the table, BSNONE finds it too. An unknown name throws, so a setter that
// takes the result is not called.
template <class E>
E EnumValue(const EnumNames<E>& names, const ResourceValue& value) {
    const std::string& identifier = value.AsIdentifier();
    for (const auto& [name, item] : names)
        if (SameText(name, identifier)) return item;
    throw EResourceValue("Invalid property value " + identifier);
}

template <class E>
std::vector<std::string> ChoiceNames(const EnumNames<E>& names) {
    std::vector<std::string> choices;
    for (const auto& entry : names) choices.push_back(entry.first);
    return choices;
}

template <class T, class E>
ClassInfo& EnumProperty(ClassInfo& info, const std::string& name, void (T::*setter)(E), EnumNames<E> names) {
    // The names are copied into the shape before the capture below moves the table away; built
    // after that move, the shape could lose its choices.
    PropertyShape shape{PropertyShape::Kind::Choice, ChoiceNames(names)};
    return info.Custom(
        name,
        [setter, names = std::move(names)](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
            (static_cast<T&>(object).*setter)(EnumValue(names, value));
        },
        std::move(shape));
}

template <class T, class E>
ClassInfo& SetProperty(ClassInfo& info, const std::string& name, void (T::*setter)(const std::set<E>&),
                       EnumNames<E> names) {
    PropertyShape shape{PropertyShape::Kind::ChoiceSet, ChoiceNames(names)};
    return info.Custom(
        name,
        [setter, names = std::move(names)](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
            if (value.kind != ResourceValue::Kind::Set) throw EResourceValue("Expected a set");
            // The whole set is converted before the setter runs, so one unknown element leaves the
            // object as it was. Repeated elements collapse into one, and an empty set still
            // reaches the setter, which lets a resource clear a default.
            std::set<E> items;
            for (const ResourceValue& item : value.list) items.insert(EnumValue(names, item));
            (static_cast<T&>(object).*setter)(items);
        },
        std::move(shape));
}

// An identifier of a colour (clBtnFace) or its number.
TColor ResourceColor(const ResourceValue& value);
TCursor ResourceCursor(const ResourceValue& value);

template <class T>
ClassInfo& ColorProperty(ClassInfo& info, const std::string& name, void (T::*setter)(TColor)) {
    return info.Custom(
        name,
        [setter](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
            (static_cast<T&>(object).*setter)(ResourceColor(value));
        },
        {PropertyShape::Kind::Integer});
}

template <class T>
ClassInfo& CursorProperty(ClassInfo& info, const std::string& name, void (T::*setter)(TCursor)) {
    return info.Custom(
        name,
        [setter](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
            (static_cast<T&>(object).*setter)(ResourceCursor(value));
        },
        {PropertyShape::Kind::Integer});
}

// Resources write a string list as "Lines.Strings = ( ... )".
template <class T>
ClassInfo& StringsProperty(ClassInfo& info, const std::string& name, TStringList& (T::*getter)()) {
    return info.Custom(
        name + ".Strings",
        [getter](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
            // The getter hands out the object's own list, which is edited in place. It is emptied
            // first so that the resource's lines replace earlier ones instead of following them.
            TStringList& lines = (static_cast<T&>(object).*getter)();
            lines.Clear();
            for (std::string& line : value.AsStrings()) lines.Add(std::move(line));
        },
        {PropertyShape::Kind::Strings});
}

// Fills a collection from "< item ... end >": one new item per resource
// item, its properties set by name.
void ReadCollection(TCollection& collection, const ResourceValue& value, const ResourceContext& context);

// C must derive from TCollection, because the getter's result is passed to ReadCollection by
// reference to that base.
template <class T, class C>
ClassInfo& CollectionProperty(ClassInfo& info, const std::string& name, C& (T::*getter)()) {
    return info.Custom(
        name,
        [getter](TPersistent& object, const ResourceValue& value, const ResourceContext& context) {
            ReadCollection((static_cast<T&>(object).*getter)(), value, context);
        },
        {PropertyShape::Kind::Collection});
}
