// Built against the battle's include root: its own folder, the folders below
// it and the engine are all in reach.
#include "engine/core/GameObject.h"
#include "game/battle/BattleManager.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"

int LiuyanLayerProbe() { return Global::PlayerBornX; }
