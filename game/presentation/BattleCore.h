#pragma once
// The battle core as the displays use it.
#include "game/battle/BattleEnums.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"
#include "game/common/Global.h"
