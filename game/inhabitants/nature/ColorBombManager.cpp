/*
 * Counts a bomb down by colour events instead of by turns, and deals the blast's effect on each
 * object. OnPowerFull lowers time whenever the stage reports the bomb's colour, while Running only
 * checks whether the countdown has reached 0. The two meet in time, so a bomb brought to 0 by an
 * event still waits for its next Running call to blast.
 */
#include "game/inhabitants/nature/ColorBombManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PowerBallBase.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/inhabitants/player/PlayerBase.h"

LIUYAN_COMPONENT(ColorBombManager)

void ColorBombManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("ps", ps)("CDText", CDText)("CDClip", CDClip)("explo1", explo1)("explo2", explo2)("exploWound", exploWound)(
        "exploClip", exploClip)("time", time)("range", range)("mapType", mapType)("BombColor", BombColor)(
        "powerballTemplate", powerballTemplate);
}

// The base Init comes first and runs even without a battle; only the subscription needs the
// manager.
void ColorBombManager::Init() {
    BombBase::Init();
    if (!BATTLE_MANAGER) return;
    BATTLE_MANAGER->AddPowerFullEvent(
        this, [this](StageBase* s, const eng::Vec3& pos, CollectPowerColor c) { OnPowerFull(s, pos, c); });
}

void ColorBombManager::OnPowerFull(StageBase*, const eng::Vec3& objPos, CollectPowerColor color) {
    // A bomb already leaving the board or already at 0 ignores further events, so it neither ticks
    // nor draws in another ball. With time at 1, one matching event gives 0 and the next one stops
    // here.
    if (WaitDestory || time <= 0 || color != BombColor) return;
    time = std::max(time - 1, 0);
    ShowCountdown();
    PlayTick();
    if (!powerballTemplate) return;
    // A typed reference's template has the component on its root.
    auto* b = Instantiate<PowerBallBase>(*powerballTemplate.tpl);
    b->Init(color);
    b->transform().SetPosition(objPos);
    eng::GameObject* ball = b->gameObject();
    // The ball starts where the power was collected, flies to the bomb in 0.6 s and is destroyed
    // on arrival. The countdown has already changed by then, so the flight is only for show.
    eng::Tween::Move(ball, transform().position(), 0.6f).SetEase(eng::EaseType::InExpo).OnComplete([ball] {
        Destroy(ball);
    });
}

// No tick here: the turn passes with no delay unless the events have brought time to 0.
void ColorBombManager::Running(int) {
    BeginTurn();
    ExplodeOrPass(0);
}

void ColorBombManager::BlastReach(ObjectBase* o, BattleManager* bm) {
    if (auto* player = dynamic_cast<PlayerBase*>(o)) {
        HitPlayer(player);
        return;
    }
    // This test stands before Sweep so that other bombs stay on the board with their countdowns
    // untouched.
    if (dynamic_cast<BombBase*>(o)) return;
    // Elite and boss monsters take a hit of 10 and leave the board only if it kills them; weaker
    // monsters fall through to Sweep.
    if (auto* e = dynamic_cast<EnemyBase*>(o); e && (e->Level == EnemyLevel::Elite || e->Level == EnemyLevel::Boss)) {
        BattleActiveResult hit;
        hit.Damage = 10;
        AttackResult ar = e->DirectDamage(this, ObjectTypeEnum::None, hit, true);
        if (bm) bm->ShowDamage(ar.Damage, e);
        e->PlayWoundAnimation(ar);
        if (bm) bm->Shake();
        e->RefreshStatusShow();
        if (ar.IsDead) e->DestorySelf(true, 5);
        return;
    }
    // Reported to the board: monsters count as killed and the cells refill.
    Sweep(o, true);
}
