#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"

// What a form resource can give a property, as the reader parsed it.
struct ResourceValue {
    enum class Kind { Integer, Float, String, Identifier, Set, List, Binary, Collection };
    struct Item;  // one item of a collection: its properties in resource order

    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;                 // String and Identifier
    std::vector<ResourceValue> list;  // Set (identifiers) and List (strings, numbers)
    std::vector<std::uint8_t> bytes;  // Binary
    std::vector<Item> items;          // Collection
    int line = 0;
    int column = 0;

    // Defined where Item is complete: a pair holding this type asks whether it
    // is default-constructible before Item's members are known.
    ResourceValue();

    // Conversions for setters; each raises EResourceValue naming what it expected.
    std::int64_t AsInteger() const;
    double AsFloat() const;       // integers convert
    bool AsBoolean() const;       // the identifiers True and False
    const std::string& AsString() const;
    const std::string& AsIdentifier() const;
    std::vector<std::string> AsStrings() const;  // a List of strings, or a Set's identifiers
};

struct ResourceValue::Item {
    std::vector<std::pair<std::string, ResourceValue>> properties;
};

// A property value of the wrong form; the reader adds the resource and place.
VORLIX_EXCEPTION(EResourceValue, Exception);

// The handlers of a form or data module, by name, for binding events.
// Registered by `PublishMethods`; a derived class registers after its base,
// so its methods shadow the base's of the same name.
class MethodTable {
public:
    template <class C, class R, class... Args>
    void Add(const std::string& name, C* object, R (C::*method)(Args...)) {
        methods_[upper(name)] = std::function<R(Args...)>(
            [object, method](Args... args) { return (object->*method)(std::forward<Args>(args)...); });
    }

    bool Contains(const std::string& name) const { return methods_.count(upper(name)) > 0; }

    // The handler of that name with the event's signature. Raises
    // EResourceValue when there is none or its signature differs.
    template <class Signature>
    std::function<Signature> Find(const std::string& name) const {
        auto found = methods_.find(upper(name));
        if (found == methods_.end()) throw EResourceValue("Method '" + name + "' not found");
        if (auto* handler = std::any_cast<std::function<Signature>>(&found->second)) return *handler;
        throw EResourceValue("Method '" + name + "' does not match the event's signature");
    }

private:
    static std::string upper(const std::string& name);
    std::map<std::string, std::any> methods_;
};

// What a setter may need besides the value: the root's handlers for events,
// and, for references to other components ("DataSource = dtsFrm"), a lookup
// that runs once every component of the resource exists.
struct ResourceContext {
    const MethodTable& methods;
    // The component of that name: the root's own, "Form.Component" of
    // another root, or null when there is none.
    std::function<TComponent*(const std::string& name)> resolve;
    // Runs an action after the whole resource is read (fixups).
    std::function<void(std::function<void()>)> defer;
};

// What kind of value a published property takes, so that tools and tests
// can walk a class's properties without knowing each setter.
struct PropertyShape {
    enum class Kind { Integer, Float, Boolean, String, Strings, Choice, ChoiceSet, Reference, Event, Collection,
                      Binary, Ignored, Other };
    PropertyShape(Kind kind = Kind::Other, std::vector<std::string> choices = {},
                  std::optional<std::type_index> target = {})
        : kind(kind), choices(std::move(choices)), target(target) {}

    Kind kind;
    std::vector<std::string> choices;        // Choice and ChoiceSet: the identifiers
    std::optional<std::type_index> target;   // Reference: the class referred to
};

// Sets one property of an object from a resource value.
using PropertySetter = std::function<void(TPersistent&, const ResourceValue&, const ResourceContext&)>;
// The sub-object behind a nested property ("Font" of "Font.Name").
using SubObjectGetter = std::function<TPersistent&(TPersistent&)>;

// Registered classes: created by name with an owner, with their published
// properties. A class's table is searched first, then its base's.
class ClassInfo {
public:
    ClassInfo(std::string name, std::type_index type, std::optional<std::type_index> base);

    const std::string& Name() const { return name_; }
    // Resolved on use, since parts register in no fixed order.
    const ClassInfo* Base() const;
    bool Creatable() const { return static_cast<bool>(create_); }
    TComponent* Create(TComponent* owner) const { return create_(owner); }

    // Plain property with a setter taking the converted value.
    template <class T, class V>
    ClassInfo& Property(const std::string& name, void (T::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        return Custom(
            name,
            [setter](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                (static_cast<T&>(object).*setter)(Convert<Value>(value));
            },
            {ShapeOf<Value>()});
    }
    // Reference to another component by name, set once all exist. An unknown
    // name or a component of another class raises EResourceValue.
    template <class T, class C>
    ClassInfo& Reference(const std::string& name, void (T::*setter)(C*)) {
        return Custom(
            name,
            [setter](TPersistent& object, const ResourceValue& value, const ResourceContext& context) {
                const std::string target = value.AsIdentifier();
                T* self = &static_cast<T&>(object);
                auto resolve = context.resolve;
                context.defer([self, setter, target, resolve] {
                    C* component = dynamic_cast<C*>(resolve(target));
                    if (!component) throw EResourceValue("Component '" + target + "' not found or of another class");
                    (self->*setter)(component);
                });
            },
            {PropertyShape::Kind::Reference, {}, std::type_index(typeid(C))});
    }
    // Event property: the resource names a handler of the root's method table.
    template <class T, class Signature>
    ClassInfo& Event(const std::string& name, void (T::*setter)(std::function<Signature>)) {
        return Custom(
            name,
            [setter](TPersistent& object, const ResourceValue& value, const ResourceContext& context) {
                (static_cast<T&>(object).*setter)(context.methods.Find<Signature>(value.AsIdentifier()));
            },
            {PropertyShape::Kind::Event});
    }
    // A nested object whose own class table holds the rest of the path.
    template <class T, class Sub>
    ClassInfo& SubObject(const std::string& name, Sub& (T::*getter)()) {
        subObjects_.insert_or_assign(upper(name), SubObjectEntry{name, std::type_index(typeid(Sub)),
                                                                 [getter](TPersistent& object) -> TPersistent& {
                                                                     return (static_cast<T&>(object).*getter)();
                                                                 }});
        return *this;
    }
    ClassInfo& Custom(const std::string& name, PropertySetter setter, PropertyShape shape = {});
    // A property the resources carry but this platform deliberately ignores
    // (design-time data, Windows-only settings); kept on an explicit list.
    ClassInfo& Ignored(const std::string& name);

    // Looks the property up here and in the bases; null when unknown.
    const PropertySetter* FindSetter(const std::string& name) const;
    struct SubObjectEntry {
        std::string name;
        std::type_index type;
        SubObjectGetter get;
    };
    const SubObjectEntry* FindSubObject(const std::string& name) const;

    // This class's own properties and sub-objects (not the bases'), by name
    // in capitals, with the name as registered.
    struct PropertyEntry {
        std::string name;
        PropertySetter set;
        PropertyShape shape;
    };
    const std::map<std::string, PropertyEntry>& OwnProperties() const { return setters_; }
    const std::map<std::string, SubObjectEntry>& OwnSubObjects() const { return subObjects_; }

    template <class Value>
    static Value Convert(const ResourceValue& value);
    template <class Value>
    static PropertyShape::Kind ShapeOf() {
        if constexpr (std::is_same_v<Value, bool>) return PropertyShape::Kind::Boolean;
        else if constexpr (std::is_integral_v<Value>) return PropertyShape::Kind::Integer;
        else if constexpr (std::is_floating_point_v<Value>) return PropertyShape::Kind::Float;
        else if constexpr (std::is_same_v<Value, std::string>) return PropertyShape::Kind::String;
        else return PropertyShape::Kind::Strings;
    }

private:
    friend class ClassRegistry;
    static std::string upper(const std::string& name);

    std::string name_;
    std::type_index type_;
    std::optional<std::type_index> base_;
    std::function<TComponent*(TComponent*)> create_;
    std::map<std::string, PropertyEntry> setters_;
    std::map<std::string, SubObjectEntry> subObjects_;
};

template <>
inline std::int64_t ClassInfo::Convert<std::int64_t>(const ResourceValue& v) { return v.AsInteger(); }
template <>
inline int ClassInfo::Convert<int>(const ResourceValue& v) { return static_cast<int>(v.AsInteger()); }
template <>
inline double ClassInfo::Convert<double>(const ResourceValue& v) { return v.AsFloat(); }
template <>
inline bool ClassInfo::Convert<bool>(const ResourceValue& v) { return v.AsBoolean(); }
template <>
inline std::string ClassInfo::Convert<std::string>(const ResourceValue& v) { return v.AsString(); }
template <>
inline std::vector<std::string> ClassInfo::Convert<std::vector<std::string>>(const ResourceValue& v) {
    return v.AsStrings();
}

// The process-wide registry of classes, filled by each part at start-up.
class ClassRegistry {
public:
    static ClassRegistry& Instance();

    // Registers class T under `name`, deriving its property lookup from
    // Base (void for a root). Components get a factory `new T(owner)`.
    template <class T, class Base = void>
    ClassInfo& Register(const std::string& name) {
        std::optional<std::type_index> base;
        if constexpr (!std::is_void_v<Base>) base = std::type_index(typeid(Base));
        ClassInfo& info = add(name, std::type_index(typeid(T)), base);
        if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
            info.create_ = [](TComponent* owner) -> TComponent* { return new T(owner); };
        return info;
    }

    // By name (without regard to case) or by C++ type; null when unknown.
    const ClassInfo* Find(const std::string& name) const;
    const ClassInfo* Find(std::type_index type) const;
    // Raises EClassNotFound naming the class.
    const ClassInfo& Get(const std::string& name) const;
    // Every registered class, by name in capitals.
    const std::map<std::string, std::unique_ptr<ClassInfo>>& Classes() const { return byName_; }

private:
    ClassInfo& add(const std::string& name, std::type_index type, std::optional<std::type_index> base);

    std::map<std::string, std::unique_ptr<ClassInfo>> byName_;
    std::map<std::type_index, ClassInfo*> byType_;
};

VORLIX_EXCEPTION(EClassNotFound, Exception);

// Registers a part's classes once, before main: VORLIX_REGISTER_CLASSES(Vcl) { ... }
// Put it in the source of the part's central class, so that every program
// using the part links it.
#define VORLIX_REGISTER_CLASSES(Part)                                      \
    static void RegisterClasses##Part(ClassRegistry& registry);           \
    static const bool registered##Part = (RegisterClasses##Part(ClassRegistry::Instance()), true); \
    static void RegisterClasses##Part(ClassRegistry& registry)
