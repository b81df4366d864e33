/*
 * Runs a bomb's countdown display, its turn and its blast, leaving what the blast does to each
 * piece to BlastReach. BeginTurn opens the turn, and ExplodeOrPass either lets it pass or starts
 * explo, which leads through destory to RunningOver. All these ways end in FinishTurn, where
 * turnPending_ ensures that a turn is reported to the battle manager once. The bomb can be marked
 * for removal during the waits, so the routines check WaitDestory before going on.
 */
#include "game/inhabitants/nature/BombBase.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/common/AnimationHelper.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/inhabitants/player/PlayerBase.h"

// Spreads the rings over half a second in total: radius 2 gives 0.25 s each. A radius of zero or
// less gives 0 and avoids the division.
float BombBase::RingDelay(int r) { return r > 0 ? 0.5f / static_cast<float>(r) : 0.f; }

void BombBase::Init() {
    if (auto* e = explo1.Get()) e->SetActive(false);
    if (auto* e = explo2.Get()) e->SetActive(false);
    ShowCountdown();
}

void BombBase::SetTag(const std::vector<std::int32_t>& tags) {
    // A list of any other length leaves the bomb as it was. The first entry is the countdown, the
    // second the radius.
    if (tags.size() != 3) return;
    time = tags[0];
    ShowCountdown();
    range = tags[1];
    // The picture grows with the radius: 3 gives a scale of 1 by 1.2, and 6 gives 2 by 2.4.
    if (auto* e = explo2.Get())
        e->transform().SetLocalScale({static_cast<float>(range) / 3.f, static_cast<float>(range) / 3.f * 1.2f, 0});
    mapType = AttackMapType::Square;
}

void BombBase::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Square, range);
}

void BombBase::ShowCountdown() {
    if (auto* t = CDText.Get()) t->SetText(std::to_string(time));
}

void BombBase::PlayTick() {
    ObjectAudioHelper::PlayClipOneShot(gameObject(), CDClip);
    if (auto* p = ps.Get()) p->Play();
}

// Keeps the manager of this turn, so that FinishTurn reports to the same one even after the bomb
// has left the board.
void BombBase::BeginTurn() {
    turnPending_ = true;
    turnManager_ = BATTLE_MANAGER;
}

void BombBase::ExplodeOrPass(float delay) {
    if (time <= 0)
        StartRoutine(explo());
    else
        StartRoutine(RunningOver(delay));
}

// The fuse takes 1.8 s in three waits. The bomb may be marked for removal during any of them, so
// each is followed by a check, and each early exit closes the turn itself.
eng::Routine BombBase::explo() {
    co_await eng::Wait(1.f);
    if (WaitDestory) {
        FinishTurn();
        co_return;
    }
    if (auto* e = explo1.Get()) e->SetActive(true);
    co_await eng::Wait(0.4f);
    if (WaitDestory) {
        FinishTurn();
        co_return;
    }
    ObjectAudioHelper::PlayClipOneShot(gameObject(), exploClip);
    co_await eng::Wait(0.4f);
    // Caught in another blast meanwhile: removed without a blast of its own.
    if (WaitDestory) {
        FinishTurn();
        co_return;
    }
    StartRoutine(destory());
    if (auto* e = explo2.Get()) e->SetActive(true);
}

// Position, radius and manager are copied before DestorySelf so that the rings do not depend on
// the bomb's state afterwards. The removal delay of 5 leaves time for the rings, about 0.5 s, and
// the closing wait.
eng::Routine BombBase::destory() {
    const int bx = BattlePos.x, by = BattlePos.y, r = range;
    const float ringDelay = RingDelay(r);
    AnimationHelper::Hide(ShowSprite(), 0.2f, 0);
    if (auto* t = CDText.Get()) t->SetEnabled(false);
    BattleManager* bm = BATTLE_MANAGER;
    DestorySelf(ReportsOwnRemoval(), 5);
    BlastStarted(bx, by);
    for (int i = 1; i <= r; ++i) {
        // The ring is gathered into a list of its own first, because BlastReach may remove pieces
        // and so change the manager's list. Distance is the larger axis difference: an offset of
        // (2, -1) lies in ring 2. Each ring is read anew after the wait, so pieces count where
        // they stand then.
        std::vector<eng::Ref<ObjectBase>> ring;
        if (bm)
            for (const auto& o : bm->ObjList())
                if (o && std::max(std::abs(o->BattlePos.x - bx), std::abs(o->BattlePos.y - by)) == i) ring.push_back(o);
        for (auto& ref : ring) {
            ObjectBase* o = ref.Get();
            // An earlier piece of the same ring may have led to this one's removal, so it is
            // checked again just before use.
            if (!o || o->WaitDestory) continue;
            BlastReach(o, bm);
        }
        co_await eng::Wait(ringDelay);
    }
    BlastOver(bm);
    // The blast picture would otherwise hang over the board into the next turn.
    if (auto* e = explo2.Get()) eng::Tween::Fade(e, 0, 0.3f);
    StartRoutine(RunningOver(0.3f));
}

// The player must not be null. Damage comes first because the status display and the wound
// animation show its result.
void BombBase::HitPlayer(PlayerBase* player) {
    BattleActiveResult hit;
    hit.Damage = 99;
    AttackResult ar = player->DirectDamage(this, ObjectTypeEnum::NatureObject, hit, false);
    player->RefreshStatusShow();
    player->PlayWoundAnimation(ar);
}

void BombBase::Sweep(ObjectBase* o, bool callManager) {
    if (auto wound = exploWound.tpl) {
        // Placed under the bomb's parent, not the bomb, so the effect does not shrink or vanish
        // with either piece.
        eng::GameObject* fx = eng::GameObject::Instantiate(*wound, gameObject()->parent());
        fx->transform().SetPosition(o->transform().position());
        fx->SetActive(true);
        for (auto* p : fx->GetComponentsInChildren<eng::ParticleSystem>()) p->Play();
        Destroy(fx, 2);
    }
    eng::Tween::Scale(o->gameObject(), {0, 0, 0}, 0.2f);
    // The delay of 2 outlasts the 0.2 s shrink, so the piece is gone from view before its object
    // is.
    o->DestorySelf(callManager, 2);
}

eng::Routine BombBase::RunningOver(float delay) {
    co_await eng::Wait(delay);
    FinishTurn();
}

void BombBase::FinishTurn() {
    if (!turnPending_) return;
    // Cleared before the report, so a call made from within FinishRunning, or a later one from
    // OnDestroy, does nothing.
    turnPending_ = false;
    if (auto* bm = turnManager_.Get()) bm->FinishRunning(InstanceID);
}

// If the object goes while a routine is still waiting, the turn is closed here; otherwise the
// manager would never hear of its end.
void BombBase::OnDestroy() { FinishTurn(); }
