#include "game/inhabitants/nature/HiddengObjManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

LIUYAN_COMPONENT(HiddengObjManager)
