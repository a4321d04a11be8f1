#pragma once

#include <functional>

// The controls' widget backend of the Qt view. A backend registers itself
// once (from a static object of its own source); the view installs it when
// it starts and removes it when it stops, so a process without the view
// keeps its controls headless.
struct QtBackend {
    std::function<void()> install;
    std::function<void()> remove;
};

// One backend per process; a second registration replaces the first.
void RegisterQtBackend(QtBackend backend);
// The registered backend; empty functions when none is.
const QtBackend& RegisteredQtBackend();
