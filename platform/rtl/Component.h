#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"

class MethodTable;

// Objects with published properties that a form resource can set: components
// and their sub-objects (fonts, constraints, collections).
class TPersistent : public TObject {};

enum class TOperation { opInsert, opRemove };

VORLIX_EXCEPTION(EComponentError, Exception);

// A named object in an ownership tree. The owner frees what it owns, in
// reverse creation order, and lists it in `Components` in creation order.
// Components that hold references to others ask for a free notification and
// are told through `Notification` when the other one goes away.
//
// Components are released with `Free()`, not `delete`: `BeforeDestruction`
// runs while the object is still whole, so a form's destroy event and the
// release of what it owns see every derived part alive.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    void Free();

    const std::string& Name() const { return name_; }
    // Names are identifiers; two components of one owner cannot share a name
    // (compared without regard to case). Raises EComponentError.
    void SetName(const std::string& name);
    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    // The owned component of that name (without regard to case), or null.
    TComponent* FindComponent(const std::string& name) const;
    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    // The registered class name ("TPanel"), or the C++ type name when the
    // class was never registered.
    std::string ClassName() const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    bool Loading() const { return loading_; }
    bool Destroying() const { return destroying_; }

    // Hooks of the resource reader: the enclosing object of a resource block
    // (a control's parent, a field's dataset), the end of reading, and the
    // published methods that event properties are bound to by name.
    virtual void SetParentComponent(TComponent* parent);
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual bool HasParent() const { return false; }
    void BeginLoading() { loading_ = true; }
    virtual void Loaded() { loading_ = false; }
    virtual void PublishMethods(MethodTable& table);

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    // Overrides act first, then call the base, which tells those who asked
    // for a free notification and frees the owned components.
    virtual void BeforeDestruction();
    void DestroyComponents();

private:

    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    std::intptr_t tag_ = 0;
    bool loading_ = false;
    bool destroying_ = false;
};

// Frees a component (null does nothing) and clears the reference.
template <class T>
void FreeAndNil(T*& component) {
    T* doomed = component;
    component = nullptr;
    if (doomed) doomed->Free();
}
