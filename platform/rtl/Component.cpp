/*
 * Implements ownership, naming and free notification for components. InsertComponent and
 * RemoveComponent keep an owner's list and the component's owner pointer in step. Free runs
 * BeforeDestruction, which tells the linked components and then frees the owned ones from last to
 * first, and after that deletes the object. The destroying flag makes this shared teardown run
 * once, whether it starts from Free or from the destructor.
 */
#include "platform/rtl/Component.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <typeindex>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool isIdentifier(const std::string& name) {
    if (name.empty()) return true;  // unnamed components are allowed
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!isLetter(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(text.get()) : std::string(type.name());
}

}  // namespace

TComponent::TComponent(TComponent* owner) {
    // Derived parts do not exist yet, so an owner's Notification override must treat the component
    // as a plain TComponent here.
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Reached through Free() this has already run; a plain delete still
    // leaves no dangling references behind.
    if (!destroying_) BeforeDestruction();
    // When the owner is the one freeing, DestroyComponents has already cleared owner_; otherwise
    // the owner drops its pointer here.
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Free() {
    BeforeDestruction();
    delete this;
}

void TComponent::BeforeDestruction() {
    if (destroying_) return;
    destroying_ = true;
    // Tell everyone who keeps a reference to this component; each one
    // removes itself from the list as it is told.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        auto& theirs = other->freeNotifies_;
        // Both ends of the link are cut before the call, so `other` may change its own links while
        // it is being told.
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        other->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Unlinking first shortens the list and leaves owner_ null for the destructor. The list is
        // read anew on each pass, since freeing one component may remove others.
        RemoveComponent(last);
        last->Free();
    }
}

void TComponent::SetName(const std::string& name) {
    if (name == name_) return;
    if (!isIdentifier(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_ && !name.empty()) {
        // Finding itself is allowed, so a name can change its case, as from "panel1" to "Panel1".
        TComponent* same = owner_->FindComponent(name);
        if (same && same != this) throw EComponentError("A component named " + name + " already exists");
    }
    name_ = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    const auto& siblings = owner_->components_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* component : components_)
        if (SameText(component->name_, name)) return component;
    return nullptr;
}

std::string TComponent::ClassName() const {
    // Looks up the exact dynamic type; a registered base does not lend its name to an unregistered
    // derived class.
    const ClassInfo* info = ClassRegistry::Instance().Find(std::type_index(typeid(*this)));
    return info ? info->Name() : demangled(typeid(*this));
}

void TComponent::InsertComponent(TComponent* component) {
    // A component has one owner at a time. Inserting it again under the same owner moves it to the
    // end of the list.
    if (component->owner_) component->owner_->RemoveComponent(component);
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError("A component named " + component->name_ + " already exists");
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    auto found = std::find(components_.begin(), components_.end(), component);
    if (found == components_.end()) return;
    components_.erase(found);
    component->owner_ = nullptr;
    Notification(component, TOperation::opRemove);
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    auto addTo = [](std::vector<TComponent*>& list, TComponent* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    };
    // The link is kept on both sides, so whichever component goes first tells the other and leaves
    // no pointer behind. Repeated requests add no second entry, and one RemoveFreeNotification
    // undoes them.
    addTo(freeNotifies_, component);
    addTo(component->freeNotifies_, this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component), freeNotifies_.end());
    auto& theirs = component->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::PublishMethods(MethodTable&) {}

// opRemove also arrives from RemoveComponent, where the component may live on without an owner.
void TComponent::Notification(TComponent*, TOperation) {}
