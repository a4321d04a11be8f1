#pragma once

class ClassRegistry;

// Each source registers the classes it defines; DataControlLink.cpp runs
// them all once at start-up.
void RegisterDBEditClasses(ClassRegistry& registry);
void RegisterDBRadioGroupClasses(ClassRegistry& registry);
void RegisterDBImageClasses(ClassRegistry& registry);
void RegisterDBNavigatorClasses(ClassRegistry& registry);
void RegisterDBGridClasses(ClassRegistry& registry);
