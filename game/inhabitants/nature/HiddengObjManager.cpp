/*
 * Registers a lifeless object that adds no behaviour to NatureBase's rules.
 */
#include "game/inhabitants/nature/HiddengObjManager.h"

#include "engine/core/ComponentRegistry.h"

LIUYAN_COMPONENT(HiddengObjManager)
