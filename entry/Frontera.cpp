#include "entry/Frontera.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"

namespace {

// Inside a catch block of the display's own failure.
void MostrarFalloDeLaPresentacion() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& error) {
            Application()->ShowException(error);
        } catch (const std::exception& error) {
            Application()->ShowException(Exception(error.what()));
        }
    } catch (...) {
        // Nothing is left to show it with.
    }
}

}  // namespace

void MostrarErrorEnFrontera() noexcept {
    try {
        Application()->HandleException(nullptr);
    } catch (...) {
        MostrarFalloDeLaPresentacion();
    }
}
