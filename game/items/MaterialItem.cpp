#include "game/items/MaterialItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

LIUYAN_COMPONENT(MaterialItem)
