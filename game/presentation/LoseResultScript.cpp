/*
 * Puts the localized LoseStage text into the title when Init runs, and skips a title that is not
 * set.
 */
#include "game/presentation/LoseResultScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progress/Local.h"

void LoseResultScript::Init(BattleManager* /*battleManager*/) {
    if (auto* t = title.Get()) t->SetText(Local::GetUILocal(UIText::LoseStage));
}

void LoseResultScript::Fields(eng::FieldIO& io) { io("title", title); }

LIUYAN_COMPONENT(LoseResultScript)
