// Built against the battle's include root: the battle lies below the
// presentation, so this include must not be found.
#include "game/presentation/BattleUIManager.h"
