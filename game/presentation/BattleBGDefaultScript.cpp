#include "game/presentation/BattleBGDefaultScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

LIUYAN_COMPONENT(BattleBGDefaultScript)
