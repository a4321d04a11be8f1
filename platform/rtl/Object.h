#pragma once

// Root of every platform class that a variant can reference or a component
// tree can own. Polymorphic so that `dynamic_cast` classifies objects the way
// the module's "is" tests do.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};
