/*
 * Wires a back button that returns to the stage map through the main background's Jump. Start
 * attaches the listener once, and Back clears CanOperat so that further taps cannot ask for a
 * second jump.
 */
#include "game/stagemap/CampPlaceholderScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "game/common/SceneHelper.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"

void CampPlaceholderScript::Start() {
    if (wired_) return;
    wired_ = true;
    if (auto* b = btnBack.Get()) {
        b->AddListener([this] { Back(); }, this);
    }
}

void CampPlaceholderScript::Back() {
    if (!CanOperat) return;
    CanOperat = false;
    if (auto* back = MainBackHelper::GetMainBack()) back->Jump(SceneHelper::StageSceneName);
}

void CampPlaceholderScript::Fields(eng::FieldIO& io) { io("btnBack", btnBack); }

LIUYAN_COMPONENT(CampPlaceholderScript)
