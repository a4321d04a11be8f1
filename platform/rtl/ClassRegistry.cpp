/*
 * Converts parsed resource values to C++ types and keeps the table of classes through which a
 * property name leads to its setter. Registration adds a ClassInfo under its name and its C++
 * type, then fills in its setters and sub-objects. A lookup starts at one class and climbs through
 * its bases, each found again in the registry by type. Names are put in capitals both when stored
 * and when sought, so case does not matter. An unknown class or property gives null, except in
 * Get, which raises.
 */
#include "platform/rtl/ClassRegistry.h"

#include "platform/rtl/SysUtils.h"

namespace {

const char* kindName(ResourceValue::Kind kind) {
    switch (kind) {
        case ResourceValue::Kind::Integer: return "an integer";
        case ResourceValue::Kind::Float: return "a number";
        case ResourceValue::Kind::String: return "a string";
        case ResourceValue::Kind::Identifier: return "an identifier";
        case ResourceValue::Kind::Set: return "a set";
        case ResourceValue::Kind::List: return "a list";
        case ResourceValue::Kind::Binary: return "binary data";
        case ResourceValue::Kind::Collection: return "a collection";
    }
    return "a value";
}

// Does not return, so AsBoolean can end on a call to it. A string read through AsInteger gives
// "Expected an integer, found a string".
[[noreturn]] void expected(const ResourceValue& value, const char* what) {
    throw EResourceValue(std::string("Expected ") + what + ", found " + kindName(value.kind));
}

}  // namespace

ResourceValue::ResourceValue() = default;

std::int64_t ResourceValue::AsInteger() const {
    if (kind != Kind::Integer) expected(*this, "an integer");
    return integer;
}

double ResourceValue::AsFloat() const {
    // An Integer value is held in `integer`, not in `number`, so it has to be read from there: 12
    // becomes 12.0.
    if (kind == Kind::Integer) return static_cast<double>(integer);
    if (kind != Kind::Float) expected(*this, "a number");
    return number;
}

bool ResourceValue::AsBoolean() const {
    if (kind == Kind::Identifier) {
        if (SameText(text, "True")) return true;
        if (SameText(text, "False")) return false;
    }
    // Reached by other kinds and by other identifiers too, so neither 1 nor Yes passes as a
    // boolean.
    expected(*this, "True or False");
}

const std::string& ResourceValue::AsString() const {
    if (kind != Kind::String) expected(*this, "a string");
    return text;
}

const std::string& ResourceValue::AsIdentifier() const {
    if (kind != Kind::Identifier) expected(*this, "an identifier");
    return text;
}

std::vector<std::string> ResourceValue::AsStrings() const {
    if (kind != Kind::List && kind != Kind::Set) expected(*this, "a list of strings");
    std::vector<std::string> result;
    result.reserve(list.size());
    for (const ResourceValue& item : list) {
        // The elements are checked as well as the container. For a List holding the integer 5 the
        // error describes the element: expected a string, found an integer.
        if (item.kind != Kind::String && item.kind != Kind::Identifier) expected(item, "a string");
        result.push_back(item.text);
    }
    return result;
}

std::string MethodTable::upper(const std::string& name) {
    return UpperCase(name);
}

ClassInfo::ClassInfo(std::string name, std::type_index type, std::optional<std::type_index> base)
    : name_(std::move(name)), type_(type), base_(base) {}

const ClassInfo* ClassInfo::Base() const {
    // A base that is not registered gives null, which ends the lookup chain just as a root class
    // does.
    return base_ ? ClassRegistry::Instance().Find(*base_) : nullptr;
}

std::string ClassInfo::upper(const std::string& name) {
    return UpperCase(name);
}

ClassInfo& ClassInfo::Custom(const std::string& name, PropertySetter setter, PropertyShape shape) {
    // Registering a name again on the same class replaces its setter and shape.
    setters_.insert_or_assign(upper(name), PropertyEntry{name, std::move(setter), std::move(shape)});
    return *this;
}

ClassInfo& ClassInfo::Ignored(const std::string& name) {
    // The empty setter still makes an entry, so FindSetter returns non-null and the name counts as
    // known.
    return Custom(
        name, [](TPersistent&, const ResourceValue&, const ResourceContext&) {}, {PropertyShape::Kind::Ignored});
}

const PropertySetter* ClassInfo::FindSetter(const std::string& name) const {
    const std::string key = upper(name);
    // The nearest class wins, so a derived class can replace a setter of its base by registering
    // the same name.
    for (const ClassInfo* info = this; info; info = info->Base()) {
        auto found = info->setters_.find(key);
        if (found != info->setters_.end()) return &found->second.set;
    }
    return nullptr;
}

const ClassInfo::SubObjectEntry* ClassInfo::FindSubObject(const std::string& name) const {
    const std::string key = upper(name);
    for (const ClassInfo* info = this; info; info = info->Base()) {
        auto found = info->subObjects_.find(key);
        if (found != info->subObjects_.end()) return &found->second;
    }
    return nullptr;
}

ClassRegistry& ClassRegistry::Instance() {
    // Built on the first call, because registrations run during static initialisation, before main
    // and from several sources.
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::add(const std::string& name, std::type_index type, std::optional<std::type_index> base) {
    // A new name gets an empty slot here; a filled one means the name is taken, also when it
    // differs only in case.
    auto& slot = byName_[UpperCase(name)];
    if (slot) throw EComponentError("Class " + name + " is registered twice");
    slot = std::make_unique<ClassInfo>(name, type, base);
    // The map owns the ClassInfo through a unique_ptr, so this plain pointer and the returned
    // reference stay valid as more classes are added.
    byType_[type] = slot.get();
    return *slot;
}

const ClassInfo* ClassRegistry::Find(const std::string& name) const {
    auto found = byName_.find(UpperCase(name));
    return found == byName_.end() ? nullptr : found->second.get();
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

const ClassInfo& ClassRegistry::Get(const std::string& name) const {
    if (const ClassInfo* info = Find(name)) return *info;
    throw EClassNotFound("Class " + name + " not found");
}
