#pragma once

#include <initializer_list>
#include <string>

#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/ResourceTree.h"

// The third stage of reading form resources: binding the tree to a root
// component (a form or data module).
//
// Each resource is applied in turn, base first: `object` blocks create
// components by class name (owned by the root, with the enclosing block's
// component as parent), `inherited` blocks find the component the base made
// and amend it, properties are set by name (dotted names through
// sub-objects), events are bound to handlers of the root's method table by
// name, and references to components are resolved once every component
// exists. A reference to a component of another root not created yet
// ("FrmNmZolta.DCOMCnction" read by a data module created before the form)
// waits and is resolved when that root has been read. Then every component
// read runs Loaded, the root first.
//
// An unknown class, property, component or handler raises EResourceError
// naming the resource, the place and the name.

// Each name is a resource ("UGNNRMSE.dfm") or the class of a resource's
// root block ("TfrmMaestroSinEmpresa").
void InitInheritedComponent(TComponent& root, std::initializer_list<std::string> resources);
// The resource text of that name or root class; raises EResourceError
// naming it when there is none.
const std::string& FindFormResource(const std::string& nameOrClass, std::string* resourceName = nullptr);
// Drops the references a root still waits for; a root runs it as it goes.
void ForgetPendingReferences(TComponent& root);

// Sets a published property of any registered object by (dotted) name; the
// class is the object's own or, for a module's form or data module class
// that is not registered, TForm or TDataModule. Raises EResourceValue for an
// unknown property; setters raise what they raise.
void SetPublishedProperty(TPersistent& object, const std::string& path, const ResourceValue& value,
                          const ResourceContext& context);
