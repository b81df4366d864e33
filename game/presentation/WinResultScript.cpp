/*
 * Init writes the localised win text into title if that reference is set; the battle manager
 * passed in is ignored.
 */
#include "game/presentation/WinResultScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progress/Local.h"

void WinResultScript::Init(BattleManager* /*battleManager*/) {
    if (auto* t = title.Get()) t->SetText(Local::GetUILocal(UIText::WinStage));
}

void WinResultScript::Fields(eng::FieldIO& io) { io("title", title); }

LIUYAN_COMPONENT(WinResultScript)
