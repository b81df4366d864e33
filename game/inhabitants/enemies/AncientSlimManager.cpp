/*
 * Runs an enemy with several pools of hit points, each paired with a gem kind from a shuffled
 * list. When DirectDamage empties a pool it either sets needChangeGem or, on the last pool, marks
 * the enemy dead. The next Action then spends its whole turn loading the next pool and gem kind.
 * After death PlayWoundAnimation starts deadExplo, and WoundAnimationFinished stays false until
 * that routine ends.
 */
#include "game/inhabitants/enemies/AncientSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GemBase.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/common/SystemHelper.h"
#include "game/inhabitants/ObjStatusBase.h"

LIUYAN_COMPONENT(AncientSlimManager)

void AncientSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator)("stunPs", stunPs)("Hps", Hps)("exploPs", exploPs)("exploClip", exploClip);
}

ObjectTypeEnum AncientSlimManager::GemKind(const eng::TemplateRef<GemBase>& gem) {
    const auto* o = gem.Get<ObjectBase>();
    return o ? o->objectType : ObjectTypeEnum::None;
}

void AncientSlimManager::Init() {
    ActionPoint = 1;
    if (!Hps.empty()) {
        currentHpMax = Hps[0];
        SetHP(Hps[0]);
    }
    gemlist.clear();
    if (BATTLE_MANAGER)
        if (StageBase* stage = BATTLE_MANAGER->CurrentStage()) gemlist = SystemHelper::RandomOrder(stage->GetGemBase());
    for (const auto& g : gemlist) eng::Log::Info(eng::EnumName(GemKind(g)));
    if (!gemlist.empty()) woundType = GemKind(gemlist[0]);
    // The plate is set up after hp and woundType are chosen, so it shows the first pool and the
    // first gem kind. An empty Hps or gemlist leaves the respective earlier value in place.
    if (auto* s = Status.Get()) {
        s->Init(hp);
        s->ShowWoundType(woundType);
    }
    waitWoundAnimation = true;
}

AttackResult AncientSlimManager::DirectDamage(ObjectBase*, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                                              bool IgnoreSource) {
    AttackResult result;
    result.AnimStatus = LiveAnimStatus::NormalAttack;
    if (!IgnoreSource && ObjectHelper::IsGemType(woundType) && woundType != sourceType) return result;
    if (AR.Damage < hp) {
        SetHP(hp - AR.Damage);
        result.Damage = AR.Damage;
        return result;
    }
    // Damage beyond the pool is not carried over: with hp 30 and a hit of 50, the result is 30 and
    // the next pool stays full.
    result.Damage = hp;
    SetHP(0);
    // The cast keeps the subtraction signed, so an empty Hps gives -1 and the first emptied pool
    // kills. hpIndex moves on in Action, not here, so more hits during the stun cannot use up
    // another pool.
    if (hpIndex < static_cast<int>(Hps.size()) - 1) {
        if (auto* ps = stunPs.Get()) ps->Play();
        needChangeGem = true;
        return result;
    }
    result.IsDead = true;
    isDead = true;
    result.AnimStatus = LiveAnimStatus::BigAttack;
    return result;
}

eng::Routine AncientSlimManager::Action(int index) {
    // The ordinary turn reports its own end inside the base Action; the stunned turn bypasses that
    // and must call RunningOver itself.
    if (!needChangeGem) {
        co_await BaseAction(index);
        co_return;
    }
    needChangeGem = false;
    co_await eng::Wait(0.75f);
    if (auto* ps = stunPs.Get()) ps->Stop();
    hpIndex += 1;
    gemIndex += 1;
    // Gem kinds repeat when there are more pools than gems: with three gems, index 2 is followed
    // by 0.
    if (gemIndex >= static_cast<int>(gemlist.size())) gemIndex = 0;
    if (hpIndex < static_cast<int>(Hps.size())) {
        currentHpMax = Hps[static_cast<size_t>(hpIndex)];
        SetHP(currentHpMax);
    }
    if (!gemlist.empty()) woundType = GemKind(gemlist[static_cast<size_t>(gemIndex)]);
    if (auto* s = Status.Get()) s->ChangeWoundType(hp, woundType);
    co_await eng::Wait(0.3f);
    RunningOver();
}

void AncientSlimManager::PlayWoundAnimation(const AttackResult&) {
    ShowWound();
    if (isDead) {
        // Cleared before the routine starts, so that WoundAnimationFinished already answers false
        // during the first wait.
        deadExploFinished = false;
        StartRoutine(deadExplo());
    }
}

eng::Routine AncientSlimManager::deadExplo() {
    co_await eng::Wait(0.5f);
    if (auto* ps = exploPs.Get()) ps->Play();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), exploClip);
    if (BATTLE_MANAGER) BATTLE_MANAGER->Shake();
    co_await eng::Wait(0.25f);
    if (BATTLE_MANAGER) {
        // The targets are copied into references before any is hurt, so the damage calls do not
        // run while the search result is being walked, and a target that has gone meanwhile is
        // skipped.
        std::vector<eng::Ref<ObjectBase>> around;
        for (ObjectBase* o : ObjectHelper::SearchByType(BATTLE_MANAGER->ObjList(), ObjectTypeEnum::Enemy, this, 10))
            if (o != this) around.emplace_back(o);
        for (auto& o : around) {
            if (!o) continue;
            BattleActiveResult ar;
            ar.Damage = 50;
            BATTLE_MANAGER->DirectDamage(this, o.Get(), ar);
        }
    }
    co_await eng::Wait(0.25f);
    deadExploFinished = true;
}

bool AncientSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    return (xrange == 0 || yrange == 0) && xrange <= attackRange && yrange <= attackRange;
}

void AncientSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void AncientSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void AncientSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Cross, 1);
}

eng::GameObject* AncientSlimManager::VsShowObject(const std::string& layerName, int layerOrder) {
    return BigVsShowObject(layerName, layerOrder);
}
