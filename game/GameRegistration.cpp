#include "game/GameRegistration.h"

#include "engine/app/Validator.h"
#include "engine/render/RenderList.h"
#include "game/automation/BattleCommands.h"
#include "game/automation/CampCommands.h"
#include "game/automation/ProgressCommands.h"
#include "game/camp/CampContentCheck.h"
#include "game/flow/AlreadyRunningScript.h"
#include "game/progress/Local.h"
#include "game/stagemap/StageMapContentCheck.h"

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
    RegisterCampCommands();
    eng::AddContentCheck([](const auto& templates, const auto&) { return CampContentCheck::CheckCosts(templates); });
    eng::AddContentCheck([](const auto&, const auto& scenes) { return StageMapContentCheck::CheckGates(scenes); });
}

// The start screen signs in and loads the progress before anything else.
const char* StartScene() { return "Logo"; }
const char* AlreadyRunningScene() { return AlreadyRunningScript::SceneName; }
void ShowAlreadyRunning() { AlreadyRunningScript::Show(); }
std::string AlreadyRunningText() { return Local::GetUILocal(UIText::AlreadyRunning); }

}  // namespace game
