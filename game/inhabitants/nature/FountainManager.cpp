/*
 * Makes a struck fountain disappear, opens its dialog and holds the walk until the dialog reports
 * back. PlayWoundAnimation clears hasDrink and passes confirmDrink to the dialog as its closing
 * action; WoundAnimationFinished returns hasDrink, so the walk goes on once confirmDrink has set
 * it. The stage's tag is shared with the dialog, which writes it on the first drink, and it
 * decides whether the heal icon shows and which kind of dialog opens.
 */
#include "game/inhabitants/nature/FountainManager.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleManager.h"
#include "game/battle/StageBase.h"
#include "game/common/AnimationHelper.h"
#include "game/common/Global.h"
#include "game/inhabitants/nature/FountianDialogScript.h"

LIUYAN_COMPONENT(FountainManager)

void FountainManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("healIcon", healIcon)("dialog", dialog);
}

std::string FountainManager::StageTag() const {
    StageBase* stage = BATTLE_MANAGER ? BATTLE_MANAGER->CurrentStage() : nullptr;
    return stage ? stage->StageTag : std::string();
}

void FountainManager::Init() {
    // Together with hasDrink this makes the link activation wait for the dialog.
    waitWoundAnimation = true;
    AnimationHelper::Hide(healIcon.Get());
}

void FountainManager::confirmDrink() {
    hasDrink = true;
    // hasDrink is set before this return because the walk must go on even when the fountain is
    // dead or leaving; such a fountain just keeps its zero scale.
    if (isDead || WaitDestory) return;
    eng::Tween::Scale(gameObject(), {Global::BattleObjScale.x, Global::BattleObjScale.y, 1}, RegrowTime)
        .SetEase(eng::EaseType::OutBack);
}

BattleActiveResult FountainManager::ActiveTest(ObjectTypeEnum currentType, bool& iskill) {
    // The icon promises a heal, so it shows only while the stage has no tag, which is also the
    // case when there is no stage.
    if (StageTag().empty()) AnimationHelper::Show(healIcon.Get(), 0.1f, 0);
    return NatureBase::ActiveTest(currentType, iskill);
}

void FountainManager::FinishLink() {
    if (StageTag().empty()) AnimationHelper::Hide(healIcon.Get(), 0.1f, 0);
    NatureBase::FinishLink();
}

void FountainManager::PlayWoundAnimation(const AttackResult&) {
    std::string tag = StageTag();
    eng::Log::Info("tag:" + tag);
    // Each dialog holds the walk until it closes, even on a fountain struck again.
    hasDrink = false;
    if (dialog) {
        eng::GameObject* canvas = BATTLE_MANAGER ? BATTLE_MANAGER->MainCanvas() : nullptr;
        openDialog = Instantiate<FountianDialogScript>(*dialog.tpl, canvas);
    }
    // With no dialog to wait for, confirmDrink is called directly, otherwise hasDrink would stay
    // false and the walk would never resume.
    if (auto* d = openDialog.Get()) {
        d->Init(eng::Bind(this, &FountainManager::confirmDrink), BATTLE_MANAGER, !tag.empty());
    } else {
        confirmDrink();
    }
    transform().SetLocalScale({0, 0, 0});
}
