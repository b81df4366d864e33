/*
 * Replaces the monster's turn with a countdown that ends in a hatching. Action either advances
 * currentCD or takes a nearby gem, sends the figure to its place and has the battle manager create
 * the new monster in the gem's cell. Every path through Action must end in RunningOver, which
 * closes the cave's turn.
 */
#include "game/inhabitants/enemies/SlimCaveManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/Global.h"

LIUYAN_COMPONENT(SlimCaveManager)

void SlimCaveManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("bornSlimCD", bornSlimCD)("smallSlimTemplate", smallSlimTemplate)("slimAnim", slimAnim)("currentCD", currentCD);
}

void SlimCaveManager::Init() {
    // Acts from its first monsters' turn on.
    ActiveRound = 1;
    IsCountOnEnemyLive = false;
    if (auto* a = slimAnim.Get()) a->SetActive(false);
}

eng::Routine SlimCaveManager::Action(int index) {
    co_await eng::Wait(static_cast<float>(index) * 0.1f);
    if (currentCD < bornSlimCD) {
        currentCD += 1;
        RunningOver();
        co_return;
    }
    ObjectBase* gem = BATTLE_MANAGER
                          ? ObjectHelper::SearchGemByNear(BATTLE_MANAGER->ObjList(), {static_cast<float>(BattlePos.x),
                                                                                      static_cast<float>(BattlePos.y)})
                          : nullptr;
    // Without a gem the counter stays full, so the next turn tries again at once.
    if (!gem) {
        RunningOver();
        co_return;
    }
    eng::GameObject* figure = slimAnim ? slimAnim->gameObject() : nullptr;
    // The last hatching left the figure at a gem, so it is brought back to the cave first.
    if (figure) figure->transform().SetPosition(transform().position());
    currentCD = 1;
    // Cell and position are copied now because they are used after the gem has been told to
    // destroy itself.
    BattleIntPair cell = gem->BattlePos;
    eng::Vec3 gemPos = gem->transform().position();
    eng::Tween::Scale(gem->gameObject(), {0, 0, 0}, 0.3f);
    gem->DestorySelf(false, 1);
    if (figure) {
        figure->SetActive(true);
        figure->transform().SetLocalScale({0, 0, 0});
        slimAnim->SetBool("Walk", true);
        eng::Tween::Move(figure, gemPos, 0.5f);
        eng::Tween::Scale(figure, {8 * Global::BattleObjScale.x, 8 * Global::BattleObjScale.y, 1}, 0.3f);
    }
    // Matches the 0.5 s move, so the monster is born when the figure arrives.
    co_await eng::Wait(0.5f);
    if (figure) eng::Tween::Scale(figure, {0, 0, 0}, 1);
    if (BATTLE_MANAGER && smallSlimTemplate) {
        ObjectBase* born = BATTLE_MANAGER->bornEnemy(*smallSlimTemplate.tpl, cell.x, cell.y);
        // Acts in the very next monsters' turn.
        if (auto* e = dynamic_cast<EnemyBase*>(born)) e->ActiveRound = 1;
    }
    co_await eng::Wait(0.3f);
    if (figure) figure->SetActive(false);
    RunningOver();
}
