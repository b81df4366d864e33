#include "game/inhabitants/nature/WallManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

LIUYAN_COMPONENT(WallManager)
