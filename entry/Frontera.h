#pragma once

#include <utility>

// What every export does with an exception: a host that is not C++ cannot
// catch one, so none leaves a function with C linkage. Called inside a catch
// block, it shows the error being handled through the application's error
// display (the module's once the start-up installed it) and, should that
// display fail in turn, shows the display's own error in the platform's box.
void MostrarErrorEnFrontera() noexcept;

// Runs an export's work; on any exception shows it and returns `fallo`.
template <class R, class F>
R EnFrontera(R fallo, F&& trabajo) noexcept {
    try {
        return std::forward<F>(trabajo)();
    } catch (...) {
        MostrarErrorEnFrontera();
        return fallo;
    }
}

// The same for work that returns nothing.
template <class F>
void EnFrontera(F&& trabajo) noexcept {
    try {
        std::forward<F>(trabajo)();
    } catch (...) {
        MostrarErrorEnFrontera();
    }
}
