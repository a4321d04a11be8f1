#pragma once

#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/PropertyKinds.h"

// Each source registers the classes it defines; Control.cpp runs them all
// once at start-up, so any program that uses a control registers every class.
void RegisterControlClasses(ClassRegistry& registry);
void RegisterFormClasses(ClassRegistry& registry);
void RegisterLabelClasses(ClassRegistry& registry);
void RegisterEditClasses(ClassRegistry& registry);
void RegisterButtonClasses(ClassRegistry& registry);
void RegisterPanelClasses(ClassRegistry& registry);
void RegisterScrollBoxClasses(ClassRegistry& registry);
void RegisterGridPanelClasses(ClassRegistry& registry);
void RegisterImageClasses(ClassRegistry& registry);
void RegisterMenuClasses(ClassRegistry& registry);
void RegisterToolBarClasses(ClassRegistry& registry);
void RegisterStatusBarClasses(ClassRegistry& registry);
void RegisterDialogClasses(ClassRegistry& registry);

// Shared by the classes that publish an alignment of their text. A function,
// not a global: registrations run before main, in no fixed order of sources.
const EnumNames<TAlignment>& AlignmentNames();
