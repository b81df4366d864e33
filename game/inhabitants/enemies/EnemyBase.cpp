/*
 * Holds the shared life and turn of the enemies. Running starts a turn and hands it to the Action
 * routine, which strikes when CheckAttackRange allows it and otherwise steps through PathSelect
 * and Move until the action points are spent. Subclasses replace the reach, strike and animation
 * hooks. Damage goes through DirectDamage, then PlayWoundAnimation, then RefreshStatusShow. A turn
 * must end in RunningOver, which tells the battle manager that this enemy has finished.
 */
#include "game/inhabitants/enemies/EnemyBase.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/AnimationHelper.h"
#include "game/common/Global.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/common/SystemHelper.h"
#include "game/inhabitants/ObjStatusBase.h"
#include "game/inhabitants/player/PlayerBattleManager.h"

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }

ObjectBase* PickRandom(const std::vector<ObjectBase*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void EnemyBase::Fields(eng::FieldIO& io) {
    ObjectBase::Fields(io);
    io("hpMax", hpMax)("woundType", woundType)("Level", Level)("weakness", weakness)("IsCountOnEnemyLive",
                                                                                     IsCountOnEnemyLive);
}

// Does not clamp, so callers keep the value in range. Listeners hear about it at once, while the
// plate waits for RefreshStatusShow.
void EnemyBase::SetHP(std::int32_t value) {
    hp = value;
    OnHpChanged.Invoke(value);
}

// ---- birth ----------------------------------------------------------------------

void EnemyBase::BaseInit(BattleManager* _battleManager, const eng::Template* controller) {
    moveSpeed = 0.5f;
    currentHpMax = hpMax;
    SetHP(hpMax);
    // At battle start the piece may not exist yet; ResolveTarget fills it in
    // before the first action.
    AttackTarget = _battleManager ? static_cast<ObjectBase*>(_battleManager->Player()) : nullptr;
    // The plate is optional: without a template or its component Status stays empty, which is why
    // its users test it first.
    if (auto tpl = ObjectHelper::ObjStatusPrefab()) {
        eng::GameObject* plate = eng::GameObject::Instantiate(*tpl, gameObject());
        plate->transform().SetLocalPosition({0, 0, 0});
        plate->transform().SetLocalScale({1, 1, 1});
        Status = plate->GetComponent<ObjStatusBase>();
        if (auto* s = Status.Get()) {
            s->Init(hp);
            s->ShowWoundType(woundType);
            s->ShowWeakness(weakness);
        }
    }
    // Called last, so that hp, target and plate are already in place when the base setup runs.
    ObjectBase::BaseInit(_battleManager, controller);
}

void EnemyBase::InitHp() {
    currentHpMax = hpMax;
    SetHP(hpMax);
}

// Looks the player up again only while the reference is empty. The result can still be null, so
// callers must test it.
ObjectBase* EnemyBase::ResolveTarget() {
    if (!AttackTarget && BATTLE_MANAGER) AttackTarget = static_cast<ObjectBase*>(BATTLE_MANAGER->Player());
    return AttackTarget.Get();
}

// ---- linking ----------------------------------------------------------------------

bool EnemyBase::CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) {
    if (!next) return false;
    // Kinds must match only when both sides are gems; if either is something else, distance alone
    // decides.
    if (ObjectHelper::IsGemType(currentType) && ObjectHelper::IsGemType(next->objectType) &&
        currentType != next->objectType)
        return false;
    return ObjectHelper::CheckDistance(this, next, linkRange);
}

// Previews a hit without touching hp and returns the damage as a negative number, capped at the
// hit points left. With hp 30, a testDamage of 20 gives -20 and no kill, while 45 gives -30 and a
// kill.
BattleActiveResult EnemyBase::ActiveTest(ObjectTypeEnum currentType, bool& iskill) {
    BattleActiveResult r;
    iskill = false;
    if (ObjectHelper::IsGemType(woundType) && woundType != currentType) return r;
    // -1 means not yet known. Once filled, the value is reused by later calls until it is set back
    // to -1.
    if (testDamage == -1) testDamage = BATTLE_MANAGER ? BATTLE_MANAGER->ActiveResult().Damage : 0;
    if (testDamage < hp) {
        r.Damage = -testDamage;
    } else {
        iskill = true;
        r.Damage = -hp;
    }
    return r;
}

void EnemyBase::ShowKillStatus(bool show) {
    if (auto* s = Status.Get()) s->ShowXMark(show);
}

// ---- being struck -------------------------------------------------------------------

bool EnemyBase::CheckWeakness() const {
    const ObjectBase* player = BATTLE_MANAGER ? static_cast<ObjectBase*>(BATTLE_MANAGER->Player()) : nullptr;
    if (!player) return true;
    // Up needs the enemy in a lower row than the player, Down in a higher one, so sharing a row
    // fails both. Other values always pass, as does a missing player.
    switch (weakness) {
        case WeaknessEnum::Up:
            return BattlePos.y < player->BattlePos.y;
        case WeaknessEnum::Down:
            return player->BattlePos.y < BattlePos.y;
        default:
            return true;
    }
}

bool EnemyBase::CanBeHurt(std::int32_t damage, ObjectTypeEnum linkType) const {
    const ObjectTypeEnum wound = WoundType();
    return damage > 0 && (!ObjectHelper::IsGemType(wound) || wound == linkType) && CheckWeakness();
}

AttackResult EnemyBase::DirectDamage(ObjectBase*, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                                     bool IgnoreSource) {
    AttackResult result;
    result.AnimStatus = LiveAnimStatus::NormalAttack;
    // IgnoreSource skips both the gem kind and the weakness test. A hit that does not count leaves
    // hp alone but still returns a result.
    bool counts = IgnoreSource || ((!ObjectHelper::IsGemType(woundType) || woundType == sourceType) && CheckWeakness());
    if (!counts) return result;
    if (AR.Damage < hp) {
        SetHP(hp - AR.Damage);
        result.Damage = AR.Damage;
        return result;
    }
    // A hit equal to hp kills, because the test above is strict. The reported damage is what was
    // left: with hp 30 and a hit of 50 it is 30. OnDead comes last, so its listeners already see
    // hp 0 and isDead set.
    result.Damage = hp;
    result.IsDead = true;
    SetHP(0);
    isDead = true;
    OnDead.Invoke();
    return result;
}

void EnemyBase::Heal(ObjectBase*, int heal) {
    // Adds first and trims after, so listeners hear two values when the cap is passed: hp 90 of
    // 100 healed by 20 reports 110, then 100.
    SetHP(hp + heal);
    if (hp > currentHpMax) SetHP(currentHpMax);
}

void EnemyBase::ShowWound() {
    if (auto ps = Global::EnemyWoundPs()) {
        eng::GameObject* fx = eng::GameObject::Instantiate(*ps, gameObject());
        fx->transform().SetLocalPosition({0, 0, 0});
        if (auto* p = fx->GetComponentInChildren<eng::ParticleSystem>()) p->Play();
        Destroy(fx, 3);
    }
    ObjectAudioHelper::PlayClipOneShot(gameObject(), Global::HitClip());
}

void EnemyBase::PlayWoundAnimation(const AttackResult&) {
    ShowWound();
    // Reads isDead rather than the result passed in, so DirectDamage has to run before this.
    if (isDead) {
        hitFly();
    } else {
        // The figure flinches when its controller knows how.
        for (auto* a : GetComponentsInChildren<eng::Animator>())
            if (a->HasParameter("Hit")) a->SetTrigger("Hit");
    }
}

void EnemyBase::RefreshStatusShow() {
    // Kept apart from SetHP so the displayed value changes when the hit is shown, not when it is
    // calculated. It also clears the mark set by ShowKillStatus.
    OnHpViewChanged.Invoke(hp);
    if (auto* s = Status.Get()) {
        s->RefreshHP(hp);
        s->ShowXMark(false);
    }
}

void EnemyBase::hitFly() {
    // With a separate sprite, only that figure flies off and the enemy's own object keeps its
    // board position.
    eng::GameObject* figure = showSprite ? showSprite->gameObject() : gameObject();
    // The flight owns the sprite from here on.
    for (auto* a : GetComponentsInChildren<eng::Animator>()) a->SetEnabled(false);
    // Picks the side, and the spin follows it through the same sign.
    float d = eng::Random::Range(0.f, 1.f) <= 0.5f ? 1.f : -1.f;
    eng::Vec3 p = transform().position();
    float a = eng::Random::Range(1.f, 2.f);
    float b = eng::Random::Range(3.f, 5.f);
    float c = eng::Random::Range(1.f, 1.5f);
    float e = eng::Random::Range(-0.2f, 0.2f);
    // For d 1, a 1.5, b 4, c 1.2 and e 0, the figure rises to 1.5 across and 4 up, then comes down
    // 2.7 across at its starting height. With d -1 the path is mirrored.
    eng::Vec3 p2{p.x + a * d, p.y + b, 0};
    eng::Vec3 p3{p.x + a * d + c * d, p.y + e, 0};
    eng::Tween::MoveSpline(figure, {p, p, p2, p3, p3}, 1).SetEase(eng::EaseType::OutCubic);
    figure->transform().SetLocalRotation(0);
    eng::Tween::Rotate(figure, 360.f * d, 1).SetEase(eng::EaseType::OutCubic);
    if (showSprite) AnimationHelper::Hide(showSprite.Get(), 0.9f, 0);
}

void EnemyBase::DestorySelf(bool callManager, float destoryDelay) {
    // Hidden before the base call, so the plate does not linger during destoryDelay.
    if (auto* s = Status.Get()) s->SetActive(false);
    ObjectBase::DestorySelf(callManager, destoryDelay);
}

// ---- the turn -----------------------------------------------------------------------

eng::Routine EnemyBase::RunningOverNextFrame() {
    // The board must hear the report only after Running has returned.
    co_await eng::Wait(0);
    RunningOver();
}

void EnemyBase::Running(int index) {
    ActiveRound += 1;
    CurrentAP = ActionPoint;
    ResolveTarget();
    // The turn that brings ActiveRound to 1 is passed without acting. It and the turn of a dead
    // enemy still report their end, since no Action runs to do so.
    if (isDead || ActiveRound <= 1) {
        StartRoutine(RunningOverNextFrame());
        return;
    }
    StartRoutine(Action(index));
}

void EnemyBase::RunningOver() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->FinishRunning(InstanceID);
}

// Splits the offset to the target into distance and sign. From (5, 2) to (3, 6) it gives xrange 2,
// xdir -1, yrange 4 and ydir 1. Without a target all four are 0, which would pass the reach test,
// so Action checks for the target beforehand.
void EnemyBase::GetTargetRange(int& xrange, int& xdir, int& yrange, int& ydir) {
    ObjectBase* t = ResolveTarget();
    int dx = t ? t->BattlePos.x - BattlePos.x : 0;
    int dy = t ? t->BattlePos.y - BattlePos.y : 0;
    xrange = std::abs(dx);
    xdir = Sign(dx);
    yrange = std::abs(dy);
    ydir = Sign(dy);
}

bool EnemyBase::CheckAttackRange(int xrange, int, int yrange, int) {
    return xrange <= attackRange && yrange <= attackRange;
}

// Lifts the sprite to the attack layer for the strike; FinishAttack must follow to put it back.
void EnemyBase::ReadyAttack() {
    if (auto* s = showSprite.Get()) {
        s->sortingLayer = Global::EnemyAttackLayer;
        s->sortingOrder = Global::EnemyAttackLayerOrder;
    }
}

void EnemyBase::FinishAttack() {
    if (auto* s = showSprite.Get()) {
        s->sortingLayer = Global::EnemyNormalLayer;
        s->sortingOrder = Global::EnemyNormalLayerOrder;
    }
}

void EnemyBase::StartAttack(float& ReadyTime, float& FinishTime) {
    // ReadyTime is how long Action waits before dealing damage, and FinishTime how long it waits
    // afterwards. Overrides start their tweens and set both to match.
    ReadyTime = 0;
    FinishTime = 0;
}

void EnemyBase::SetDirection(ObjectBase* target) {
    auto* s = showSprite.Get();
    if (!target || !s) return;
    // Figures are drawn facing left.
    if (target->BattlePos.x > BattlePos.x)
        s->flipX = true;
    else if (target->BattlePos.x < BattlePos.x)
        s->flipX = false;
}

void EnemyBase::PlayAnimation(LiveAnimStatus) {}

eng::Routine EnemyBase::Action(int index) {
    // Staggers the enemies by their index, so index 3 starts 0.3 seconds after index 0.
    co_await eng::Wait(static_cast<float>(index) * 0.1f);
    while (true) {
        if (CurrentAP <= 0) {
            RunningOver();
            co_return;
        }
        // Held as a reference because the wait before the blow gives the target time to go away; a
        // null then fails the cast below and no damage is dealt.
        eng::Ref<ObjectBase> target = ResolveTarget();
        if (!target) {
            RunningOver();
            co_return;
        }
        int xrange = 0, xdir = 0, yrange = 0, ydir = 0;
        GetTargetRange(xrange, xdir, yrange, ydir);
        if (CheckAttackRange(xrange, xdir, yrange, ydir)) {
            ReadyAttack();
            float ready = 0, finish = 0;
            StartAttack(ready, finish);
            co_await eng::Wait(ready);
            BattleActiveResult ar;
            ar.Damage = attack;
            if (auto* life = dynamic_cast<ILife*>(target.Get())) {
                AttackResult r = life->DirectDamage(this, ObjectTypeEnum::Enemy, ar, false);
                life->PlayWoundAnimation(r);
                life->RefreshStatusShow();
            }
            co_await eng::Wait(finish);
            FinishAttack();
            // A strike uses up whatever points remain. With two points an enemy can step twice or
            // step and strike, but not strike twice.
            CurrentAP = 0;
            co_await eng::Wait(0.01f);
        } else {
            co_await PathSelect(xrange, yrange, xdir, ydir);
            // Charged even when PathSelect found nowhere to go, which keeps the loop finite.
            CurrentAP -= 1;
            co_await eng::Wait(0.01f);
        }
    }
}

bool EnemyBase::TryLock(ObjectBase* gem) {
    // Enemies act in overlapping routines, so the first to write its InstanceID owns the piece and
    // others are refused. Move clears the lock when the piece has settled.
    if (!gem || !gem->LockFrom.empty()) return false;
    gem->LockFrom = InstanceID;
    return true;
}

eng::Routine EnemyBase::PathSelect(int xrange, int yrange, int xdir, int ydir) {
    const int x = BattlePos.x, y = BattlePos.y;
    // Retries after a short wait, since a piece locked or moved by another enemy may leave the
    // choice different next time.
    for (int j = 0; j < 3; ++j) {
        co_await eng::Wait(0.01f);
        if (!BATTLE_MANAGER) continue;
        std::vector<ObjectBase*> free;
        for (ObjectBase* o : ObjectHelper::SearchNearbySwitch(BATTLE_MANAGER->ObjList(), static_cast<float>(x),
                                                              static_cast<float>(y), false, 1))
            free.push_back(o);
        if (free.empty()) continue;
        std::vector<ObjectBase*> approach;
        // Collects pieces that lie towards the target. At (4, 4) with xdir 1 and ydir -1 these are
        // (5, 4), (4, 3) and (5, 3); the last advances on both axes and is preferred below.
        for (ObjectBase* o : free)
            if ((o->BattlePos.x == x || o->BattlePos.x == x + xdir) &&
                (o->BattlePos.y == y || o->BattlePos.y == y + ydir))
                approach.push_back(o);
        ObjectBase* pick = nullptr;
        if (!approach.empty()) {
            for (ObjectBase* o : approach)
                if (o->BattlePos.x == x + xdir && o->BattlePos.y == y + ydir) pick = o;
            if (!pick) pick = PickRandom(approach);
        } else {
            std::vector<ObjectBase*> candidates;
            for (ObjectBase* o : free)
                if (xrange >= yrange ? o->BattlePos.x <= x + xdir : o->BattlePos.y <= y + ydir) candidates.push_back(o);
            // With no candidates the first two tries leave pick null, which TryLock refuses; the
            // third accepts any free piece.
            if (!candidates.empty())
                pick = PickRandom(candidates);
            else if (j == 2)
                pick = PickRandom(free);
        }
        if (TryLock(pick)) {
            co_await Move(pick);
            co_return;
        }
    }
}

eng::Routine EnemyBase::Move(ObjectBase* target) {
    const float m = moveSpeed;
    eng::Ref<ObjectBase> gem = target;
    // Taken before the tween starts, because the displaced piece is later put down at this spot.
    eng::Vec3 p = transform().position();
    PlayAnimation(LiveAnimStatus::Run);
    SetDirection(target);
    // The tween may finish a frame after this routine's equal wait; whichever
    // comes first swaps the cells, so the next step starts from the new one.
    auto swapped = std::make_shared<bool>(false);
    // Copies of this callback go to the tween and stay here, so the flag is shared between them
    // and the swap happens once.
    auto arrive = eng::Bind(this, [this, gem, swapped] {
        if (*swapped) return;
        *swapped = true;
        if (gem) ObjectHelper::ChangeBattlePos(this, gem.Get());
        PlayAnimation(LiveAnimStatus::Idle);
    });
    eng::Tween::Move(gameObject(), target->transform().position(), m).OnComplete(arrive);
    // The piece is dealt with from halfway through the step. It shrinks for 0.125 of m, jumps to
    // the old spot, pauses for 0.25 and grows for 0.125, which together fill the second half. With
    // m 0.5 the lock is released about 0.5 seconds after the start.
    co_await eng::Wait(0.5f * m);
    if (gem) {
        eng::GameObject* g = gem->gameObject();
        eng::Tween::Scale(g, {0, 0, 0}, 0.125f * m).OnComplete([gem, g, p, m] {
            if (!gem) return;
            g->transform().SetPosition(p);
            eng::Tween::Scale(g, {Global::BattleObjScale.x, Global::BattleObjScale.y, 1}, 0.125f * m)
                .SetDelay(0.25f * m)
                .OnComplete([gem] {
                    if (gem) gem->LockFrom.clear();
                });
        });
    }
    co_await eng::Wait(0.5f * m);
    arrive();
}

// ---- shared pieces of the kinds -----------------------------------------------------

void EnemyBase::PlayFigure(eng::Animator* animator, LiveAnimStatus status) {
    if (!animator) return;
    // An attack fires a trigger and leaves Walk alone; other states set Walk, which is true for
    // Run alone.
    if (status == LiveAnimStatus::NormalAttack)
        animator->SetTrigger("Attack");
    else
        animator->SetBool("Walk", status == LiveAnimStatus::Run);
}

void EnemyBase::CommonStrike(float& ReadyTime, float& FinishTime) {
    ObjectBase* target = ResolveTarget();
    SetDirection(target);
    PlayAnimation(LiveAnimStatus::NormalAttack);
    eng::Vec3 P = transform().position();
    eng::Vec3 T = target ? target->transform().position() : P;
    eng::GameObject* self = gameObject();
    // Three timed tweens: a slow creep until 0.5, a quick lunge until 0.6, and the way back from
    // 1.0 to 1.2. ReadyTime puts the damage at the end of the lunge, and FinishTime covers the
    // rest. Without a target the points coincide and the enemy stays in place.
    eng::Tween::Move(self, ObjectHelper::GetBetweenPointByPercent(P, T, 0.1f), 0.5f);
    eng::Tween::Move(self, ObjectHelper::GetBetweenPointByPercent(P, T, 0.4f), 0.1f).SetDelay(0.5f);
    eng::Tween::Move(self, P, 0.2f).SetDelay(1.0f);
    ReadyTime = 0.6f;
    FinishTime = 0.6f;
}

void EnemyBase::BatStrike(const eng::AudioClipRef& flappingClip, float& ReadyTime, float& FinishTime) {
    ObjectBase* target = ResolveTarget();
    int n = target ? std::abs(target->BattlePos.y - BattlePos.y) : 0;
    ObjectAudioHelper::PlayClipOneShot(gameObject(), flappingClip);
    eng::Vec3 P = transform().position();
    eng::Vec3 T = target ? target->transform().position() : P;
    // The flight lasts a quarter second per row between the two. Four rows take 1 second, with the
    // damage at 0.5, halfway through the out-and-back path.
    float t = 0.25f * static_cast<float>(n);
    eng::Tween::MoveSpline(gameObject(), {P, P, T, P, P}, t);
    ReadyTime = FinishTime = 0.125f * static_cast<float>(n);
}

// Builds a separate picture of the figure at twice its local scale, untinted and on the given
// layer. The caller receives the new object, or null when there is no sprite to copy.
eng::GameObject* EnemyBase::BigVsShowObject(const std::string& layerName, int layerOrder) {
    auto* s = showSprite.Get();
    if (!s) return nullptr;
    eng::GameObject* pic = eng::GameObject::Create(gameObject()->name + "VsShow");
    auto* r = pic->AddComponent<eng::SpriteRenderer>();
    r->sprite = s->sprite;
    r->size = s->size;
    r->color = eng::Color::White();
    r->sortingLayer = layerName;
    r->sortingOrder = layerOrder;
    eng::Vec3 sc = s->transform().localScale();
    pic->transform().SetLocalScale({sc.x * 2, sc.y * 2, 0});
    return pic;
}
