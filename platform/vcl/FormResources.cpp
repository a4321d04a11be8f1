/*
 * Applies parsed form resources to a live root component and ties up the references between
 * components. A Binder takes the resource trees in the order given, creating or amending
 * components and setting their properties through the class registry, while references handed to
 * its context are only collected. After the last tree, Finish resolves them, runs Loaded on what
 * was read and retries references still waiting. Those live in one process-wide list, so a root
 * that goes away has to be dropped from it with ForgetPendingReferences.
 */
#include "platform/vcl/FormResources.h"

#include <typeindex>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ResourceError.h"
#include "platform/vcl/ResourceLexer.h"
#include "platform/vcl/Resources.h"
#include "platform/vcl/Screen.h"

namespace {

// Where a reference was written, for its error if it never resolves.
struct ReferencePlace {
    std::string resource;
    int line = 0;
    int column = 0;
    std::string property;  // "dtsFrm.DataSet"
};

// `root` is the root whose resource wrote the reference, not the one it waits for;
// ForgetPendingReferences selects entries by it.
struct PendingReference {
    TComponent* root;
    std::function<void()> resolve;
    ReferencePlace place;
};

std::vector<PendingReference>& pendingReferences() {
    static std::vector<PendingReference> pending;
    return pending;
}

// The root named by the last reference that could not be resolved because
// that root does not exist yet; empty when the name itself was wrong.
std::string& missingRoot() {
    static std::string name;
    return name;
}

// A plain name is tried as the root itself, then as one of its components, then as another root on
// the Screen. "FrmNmZolta.DCOMCnction" is split at the first dot and the rest looked up in that
// root. Only a dotted name whose root does not exist sets missingRoot, so a plain name that is not
// found never counts as waiting.
TComponent* resolveName(TComponent* root, const std::string& name) {
    const auto dot = name.find('.');
    if (dot == std::string::npos) {
        if (SameText(name, root->Name())) return root;
        if (TComponent* own = root->FindComponent(name)) return own;
        return Screen()->FindRoot(name);
    }
    const std::string rootName = name.substr(0, dot);
    TComponent* owner = SameText(rootName, root->Name()) ? root : Screen()->FindRoot(rootName);
    if (!owner) {
        missingRoot() = rootName;
        return nullptr;
    }
    return owner->FindComponent(name.substr(dot + 1));
}

[[noreturn]] void referenceFailed(const ReferencePlace& place, const std::string& problem) {
    throw EResourceError(place.resource, place.line, place.column, "Error reading " + place.property + ": " + problem);
}

// Runs a reference's resolution; false when it waits for a root to come.
bool tryResolve(const std::function<void()>& resolve, const ReferencePlace& place) {
    // Cleared first, since a name left by an earlier reference would make a real failure here look
    // like one that waits.
    missingRoot().clear();
    try {
        resolve();
        return true;
    } catch (Exception& error) {
        if (!missingRoot().empty()) return false;
        referenceFailed(place, error.Message);
    }
}

void resolvePendingReferences() {
    // The shared list is emptied before the loop, so entries that still wait can be appended to it
    // while the old ones are walked.
    std::vector<PendingReference> waiting = std::exchange(pendingReferences(), {});
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        try {
            if (!tryResolve(waiting[i].resolve, waiting[i].place)) pendingReferences().push_back(waiting[i]);
        } catch (...) {
            // The failed entry is dropped, but those after it have not been tried and go back:
            // with five entries and a failure at index 1, entries 2 to 4 are kept.
            pendingReferences().insert(pendingReferences().end(), waiting.begin() + static_cast<long>(i) + 1,
                                       waiting.end());
            throw;
        }
    }
}

// Tries the object's most derived class, then falls straight back to TForm or TDataModule; a
// registered class in between is not considered. Null for anything else, which setProperty turns
// into an error.
const ClassInfo* classInfoOf(TPersistent& object) {
    const ClassRegistry& registry = ClassRegistry::Instance();
    if (const ClassInfo* own = registry.Find(std::type_index(typeid(object)))) return own;
    if (dynamic_cast<TForm*>(&object)) return registry.Find(std::type_index(typeid(TForm)));
    if (dynamic_cast<TDataModule*>(&object)) return registry.Find(std::type_index(typeid(TDataModule)));
    return nullptr;
}

// Each turn of the loop moves `target` and `info` to a sub-object and `start` past its dot. With
// "Font.Name" and no setter of that whole name, Font becomes the target, `start` becomes 5 and
// Name is looked up in Font's class. Errors raised here carry no place; bindProperties adds it.
void setProperty(TPersistent& object, const ClassInfo* info, const std::string& path, const ResourceValue& value,
                 const ResourceContext& context) {
    if (!info) throw EResourceValue("The class of this object is not registered");
    TPersistent* target = &object;
    std::size_t start = 0;
    // A dotted name may itself be a property ("Lines.Strings"); otherwise
    // each part before a dot names a sub-object.
    for (std::size_t dot = path.find('.'); dot != std::string::npos && !info->FindSetter(path.substr(start));
         dot = path.find('.', start)) {
        const std::string part = path.substr(start, dot - start);
        const ClassInfo::SubObjectEntry* sub = info->FindSubObject(part);
        if (!sub) throw EResourceValue("Unknown property " + part + " of class " + info->Name());
        target = &sub->get(*target);
        info = ClassRegistry::Instance().Find(sub->type);
        if (!info) throw EResourceValue("The class of " + part + " is not registered");
        start = dot + 1;
    }
    const std::string name = path.substr(start);
    const PropertySetter* setter = info->FindSetter(name);
    if (!setter) throw EResourceValue("Unknown property " + name + " of class " + info->Name());
    (*setter)(*target, value, context);
}

// The class of a resource's root block, read from its first tokens.
std::string rootClassOf(const EmbeddedResource& resource) {
    try {
        ResourceLexer lexer(resource.bytes, resource.name);
        lexer.Next();  // object / inherited / inline
        std::string name = lexer.Next().text;
        // In "object frmX: TfrmX" a colon follows the name and the class comes next; in a root
        // block without a name, the class stands where the name would be.
        return lexer.Next().Is(':') ? lexer.Next().text : name;
    } catch (EResourceError&) {
        // A resource that cannot be read this far yields no class, so the search in
        // FindFormResource moves on instead of failing on a resource nobody asked for.
        return {};
    }
}

// A name for the root unique among its owner's components ("frmX_1").
std::string uniqueRootName(const TComponent& root, const std::string& name) {
    // The root itself is no clash: if it became "frmX_1" in the first resource, a second one
    // naming it "frmX" arrives at "frmX_1" again. Without an owner the name is used as it stands.
    const TComponent* owner = root.Owner();
    std::string candidate = name;
    for (int suffix = 1; owner && owner->FindComponent(candidate) && owner->FindComponent(candidate) != &root;
         ++suffix)
        candidate = name + "_" + std::to_string(suffix);
    return candidate;
}

// One reading of one root: Read for each resource, base first, then Finish once. The context's
// callback holds `this`, so a Binder must stay in place while it is used.
class Binder {
public:
    // The root's handlers must be in methods_ before the first tree is bound, because events find
    // them there by name. The last callback copies place_ when a reference is put off, so an error
    // found much later still points at the property that wrote it.
    explicit Binder(TComponent& root)
        : root_(root),
          context_{methods_, [rootPointer = &root](const std::string& name) { return resolveName(rootPointer, name); },
                   [this](std::function<void()> resolve) { references_.push_back({std::move(resolve), place_}); }} {
        root.PublishMethods(methods_);
        root.BeginLoading();
        loading_.push_back(&root);
    }

    void Read(const ResourceNode& tree, const std::string& resourceName) {
        resource_ = resourceName;
        const std::string name = uniqueRootName(root_, tree.name);
        if (!tree.name.empty()) root_.SetName(name);
        bindProperties(tree, root_);
        for (const ResourceNode& child : tree.children) bind(child, root_);
    }

    // References are resolved before Loaded so that it finds them set, except those waiting for
    // another root. The waiting list is retried last, when all components of this root exist.
    void Finish() {
        for (const auto& [resolve, place] : references_)
            if (!tryResolve(resolve, place)) pendingReferences().push_back({&root_, resolve, place});
        for (TComponent* component : loading_) component->Loaded();
        resolvePendingReferences();
    }

private:
    [[noreturn]] void fail(int line, int column, const std::string& problem) const {
        throw EResourceError(resource_, line, column, problem);
    }

    void bind(const ResourceNode& node, TComponent& parent) {
        // Looked up in the root, not in the parent, because the root owns every component created
        // here. A block that is neither object nor inherited amends a component of that name if
        // there is one and creates it otherwise.
        TComponent* component = node.kind == ResourceNode::Kind::Object ? nullptr : root_.FindComponent(node.name);
        if (node.kind == ResourceNode::Kind::Inherited && !component)
            fail(node.line, node.column, "Component " + node.name + " not found to amend");
        if (!component) component = create(node, parent);
        bindProperties(node, *component);
        for (const ResourceNode& child : node.children) bind(child, *component);
    }

    TComponent* create(const ResourceNode& node, TComponent& parent) {
        const ClassInfo* info = ClassRegistry::Instance().Find(node.className);
        if (!info) fail(node.line, node.column, "Class " + node.className + " not found");
        if (!info->Creatable()) fail(node.line, node.column, "Class " + node.className + " cannot be created");
        TComponent* component = info->Create(&root_);
        // Loading starts before name, parent and properties are set, so code that checks
        // Loading(), such as TGridPanel::AlignControls, holds back until Finish.
        component->BeginLoading();
        loading_.push_back(component);
        try {
            component->SetName(node.name);
        } catch (Exception& error) {
            fail(node.line, node.column, error.Message);
        }
        component->SetParentComponent(&parent);
        return component;
    }

    void bindProperties(const ResourceNode& node, TComponent& component) {
        if (node.properties.empty()) return;
        const ClassInfo* info = classInfoOf(component);
        for (const ResourceProperty& property : node.properties) {
            const std::string path = (node.name.empty() ? node.className : node.name) + "." + property.name;
            place_ = {resource_, property.line, property.column, path};
            // The specific classes are caught before Exception: an EResourceError already names
            // its place, and an EResourceValueAt points inside the value, more exactly than the
            // start of the property.
            try {
                setProperty(component, info, property.name, property.value, context_);
            } catch (EResourceError&) {
                throw;
            } catch (EResourceValueAt& error) {
                fail(error.Line, error.Column, "Error reading " + path + ": " + error.Message);
            } catch (Exception& error) {
                fail(property.line, property.column, "Error reading " + path + ": " + error.Message);
            }
        }
    }

    TComponent& root_;
    // Declared before context_, which is built from it.
    MethodTable methods_;
    ResourceContext context_;
    std::string resource_;
    ReferencePlace place_;
    // Kept across Read calls, as a base resource may refer to a component that a later resource
    // creates.
    std::vector<std::pair<std::function<void()>, ReferencePlace>> references_;
    // In order of creation, root first, so Loaded reaches a parent before the children created in
    // it. Amended components are not added again.
    std::vector<TComponent*> loading_;
};

}  // namespace

// Tries the exact name, then the name with ".dfm", and only then compares the root class of each
// form resource; the first match wins.
const std::string& FindFormResource(const std::string& nameOrClass, std::string* resourceName) {
    const EmbeddedResource* found = FindResource(nameOrClass);
    if (!found) found = FindResource(nameOrClass + ".dfm");
    for (const EmbeddedResource* candidate : ResourcesWithExtension(".dfm")) {
        if (found) break;
        if (SameText(rootClassOf(*candidate), nameOrClass)) found = candidate;
    }
    if (!found) throw EResourceError(nameOrClass, 0, 0, "Form resource " + nameOrClass + " not found");
    if (resourceName) *resourceName = found->name;
    return found->bytes;
}

void InitInheritedComponent(TComponent& root, std::initializer_list<std::string> resources) {
    // An error in any resource leaves before Finish, so no Loaded runs and nothing of this root
    // joins the waiting list.
    Binder binder(root);
    for (const std::string& resource : resources) {
        std::string name;
        const std::string& text = FindFormResource(resource, &name);
        binder.Read(ParseResource(text, name), name);
    }
    binder.Finish();
}

// Must run before the root is gone, or a later reading would retry references on behalf of a
// component that no longer exists.
void ForgetPendingReferences(TComponent& root) {
    std::erase_if(pendingReferences(), [&root](const PendingReference& pending) { return pending.root == &root; });
}

void SetPublishedProperty(TPersistent& object, const std::string& path, const ResourceValue& value,
                          const ResourceContext& context) {
    setProperty(object, classInfoOf(object), path, value, context);
}
