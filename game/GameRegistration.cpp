#include "game/GameRegistration.h"

#include "game/automation/BattleCommands.h"
#include "game/automation/ProgressCommands.h"

namespace game {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleCommands();
    RegisterProgressCommands();
}

// Until the start-up scenes exist, the game opens on a battle.
const char* StartScene() { return "Battle"; }

}  // namespace game
