/*
 * Defines the level button's constructor and destructor beside its registration by class name.
 */
#include "platform/suite/TVNivel.h"

#include "platform/rtl/ClassRegistry.h"

TVNivel::TVNivel(TComponent* owner) : TSpeedButton(owner) {}

TVNivel::~TVNivel() = default;

VORLIX_REGISTER_CLASSES(SuiteTVNivel) {
    registry.Register<TVNivel, TSpeedButton>("TVNivel");
}
