#include "game/GameRegistration.h"

#include "engine/render/RenderList.h"
#include "game/automation/BattleCommands.h"
#include "game/automation/ProgressCommands.h"

namespace game {

void RegisterGame() {
    // Back to front; the board's layers name these. Set on every call, as an
    // engine reset forgets them.
    eng::SortingLayers::Set({"Default", "Background", "Board", "Gem", "Enemy", "player", "Effect"});
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleCommands();
    RegisterProgressCommands();
}

// Until the start-up scenes exist, the game opens on a battle.
const char* StartScene() { return "Battle"; }

}  // namespace game
