/*
 * Registers the material item type with the component registry.
 */
#include "game/items/MaterialItem.h"

#include "engine/core/ComponentRegistry.h"

LIUYAN_COMPONENT(MaterialItem)
