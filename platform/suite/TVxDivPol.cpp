/*
 * Defines a speed button that adds no behaviour and registers it under its class name.
 */
#include "platform/suite/TVxDivPol.h"

#include "platform/rtl/ClassRegistry.h"

TVxDivPol::TVxDivPol(TComponent* owner) : TSpeedButton(owner) {}

TVxDivPol::~TVxDivPol() = default;

VORLIX_REGISTER_CLASSES(SuiteTVxDivPol) {
    registry.Register<TVxDivPol, TSpeedButton>("TVxDivPol");
}
