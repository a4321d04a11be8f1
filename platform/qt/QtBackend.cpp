/*
 * One function-local static holds the backend, so static objects can register in any
 * initialisation order.
 */
#include "platform/qt/QtBackend.h"

namespace {

QtBackend& registered() {
    static QtBackend backend;
    return backend;
}

}  // namespace

void RegisterQtBackend(QtBackend backend) {
    registered() = std::move(backend);
}

const QtBackend& RegisteredQtBackend() {
    return registered();
}
