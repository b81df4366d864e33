/*
 * Registers a wall that follows NatureBase's rules unchanged.
 */
#include "game/inhabitants/nature/WallManager.h"

#include "engine/core/ComponentRegistry.h"

LIUYAN_COMPONENT(WallManager)
