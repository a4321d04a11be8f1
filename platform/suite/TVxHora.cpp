/*
 * Defines a speed button without behaviour of its own and registers its class.
 */
#include "platform/suite/TVxHora.h"

#include "platform/rtl/ClassRegistry.h"

TVxHora::TVxHora(TComponent* owner) : TSpeedButton(owner) {}

TVxHora::~TVxHora() = default;

VORLIX_REGISTER_CLASSES(SuiteTVxHora) {
    registry.Register<TVxHora, TSpeedButton>("TVxHora");
}
