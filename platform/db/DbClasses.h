#pragma once

class ClassRegistry;

// Registers the data layer's classes and their resource properties.
void RegisterDbClasses(ClassRegistry& registry);
