/*
 * Registers the plain background component, whose methods are defined inline.
 */
#include "game/presentation/BattleBGDefaultScript.h"

#include "engine/core/ComponentRegistry.h"

LIUYAN_COMPONENT(BattleBGDefaultScript)
