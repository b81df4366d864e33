/*
 * Gives the player's piece its battle values, its answer to damage and healing, and its walk and
 * strikes along a chain. Init copies the saved values and then lets the worn equipment add to
 * them. MoveToTarget and AttackToTarget start tweens and return at once with a duration in
 * seconds, which comes from the static pace rules StepTime and StrikeTime. BATTLE_MANAGER may be
 * null, so it is tested before use.
 */
#include "game/inhabitants/player/PlayerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/Global.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/inhabitants/equipment/EquipmentBase.h"
#include "game/state/GameManager.h"

void PlayerBase::Fields(eng::FieldIO& io) {
    ObjectBase::Fields(io);
    io("_anim", _anim)("moveSpeed", moveSpeed)("moveSmoke", moveSmoke)("unit", unit)("WeaponIcon", WeaponIcon)(
        "ShieldIcon", ShieldIcon);
}

// The order matters: loadData assigns attack, while equipment adds to it through SetAttack, so
// loading the equipment first would lose its bonus. The loop comes last to switch off blur effects
// added since the clear.
void PlayerBase::Init() {
    blur.clear();
    loadData();
    loadEquipment();
    for (auto& b : blur)
        if (b) b->SetEnabled(false);
}

void PlayerBase::loadData() {
    const auto& basic = GameManager::Instance().PlayerBasic;
    hp = basic.HP;
    hpMax = basic.HPMax;
    attack = basic.Attack;
    shield = basic.Shield;
    shieldMax = basic.ShieldMax;
    attackRange = basic.AttackRange;
}

void PlayerBase::loadEquipment() { EquipmentBase::LoadWorn(*this); }

// The current link type is ignored, so the piece accepts a linkable object of whatever type within
// distance 1. Null is refused before the helpers see it.
bool PlayerBase::CheckNextLink(ObjectTypeEnum, ObjectBase* next) {
    return next && ObjectHelper::IsLinkable(next) && ObjectHelper::IsNearby(this, next, 1);
}

BattleActiveResult PlayerBase::ActiveTest(ObjectTypeEnum, bool& iskill) {
    iskill = false;
    BattleActiveResult r;
    r.Damage = attack;
    return r;
}

BattleActiveResult PlayerBase::Active() {
    BattleActiveResult r;
    r.Damage = attack;
    return r;
}

// The piece passes on no type of its own: the chain's type becomes None.
bool PlayerBase::ChangeLinkType(ObjectTypeEnum& type) {
    type = ObjectTypeEnum::None;
    return true;
}

AttackResult PlayerBase::DirectDamage(ObjectBase*, ObjectTypeEnum, const BattleActiveResult& AR, bool) {
    AttackResult result;
    // With no block chance the draw is skipped; otherwise a draw of exactly 0 would pass the <=
    // test and block. At a rate of 0.25 a draw of 0.2 blocks and 0.3 does not.
    if (blockRate > 0) {
        float r = eng::Random::Range(0.f, 1.f);
        eng::Log::Info("block rate:" + std::to_string(r));
        if (r <= blockRate) {
            eng::Log::Info("blocked");
            result.Resulttype = AttackResult::ResultType::Block;
            return result;
        }
    }
    // Hit points stop at 0: 2 points less 5 damage leave 0, not -3.
    hp = std::max(hp - AR.Damage, 0);
    result.Resulttype = AttackResult::ResultType::Normal;
    return result;
}

// Capped at hpMax: 4 of 5 points healed by 3 give 5.
void PlayerBase::Heal(ObjectBase*, int heal) { hp = std::min(hp + heal, hpMax); }

void PlayerBase::PlayWoundAnimation(const AttackResult& ar) {
    // A blocked hit shows the block pop-up instead of the wound effect and hit sound.
    if (ar.Resulttype == AttackResult::ResultType::Block) {
        if (BATTLE_MANAGER) BATTLE_MANAGER->ShowBlock();
        return;
    }
    if (auto ps = Global::EnemyWoundPs()) {
        eng::GameObject* fx = eng::GameObject::Instantiate(*ps, gameObject());
        fx->transform().SetLocalPosition({0, 0, 0});
        if (auto* p = fx->GetComponentInChildren<eng::ParticleSystem>()) p->Play();
        Destroy(fx, 3);
    }
    ObjectAudioHelper::PlayClipOneShot(gameObject(), Global::HitClip());
}

void PlayerBase::RefreshStatusShow() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->RefreshPlayerStatus(this);
}

void PlayerBase::SetDirection(ObjectBase* target) {
    if (!target || !unit) return;
    // The figure is drawn facing left; a mirrored x turns it to the right.
    auto s = unit->transform().localScale();
    // Taking the magnitude first makes repeated calls harmless: a figure already mirrored to -1 is
    // not flipped back. A target in the same column leaves the facing as it is.
    float w = std::abs(s.x);
    if (target->BattlePosX() > BattlePosX())
        unit->transform().SetLocalScale({-w, s.y, s.z});
    else if (target->BattlePosX() < BattlePosX())
        unit->transform().SetLocalScale({w, s.y, s.z});
}

void PlayerBase::StartMove() { PlayAnimation(LiveAnimStatus::Run); }
void PlayerBase::StopMove() { PlayAnimation(LiveAnimStatus::Idle); }

float PlayerBase::StepTime(float s, int index) {
    float t = s;
    if (index > Global::MiddleSpeedActiveNum) t = 0.75f * s;
    if (index > Global::HighSpeedActiveNum) t = 0.5f * s;
    return t;
}

bool PlayerBase::PuffOnStep(int index, int chainLength) {
    if (index == 1) return true;
    // The first step past a limit is where StepTime changes pace. The piece has index 0, so the
    // last member has index chainLength - 1 and gets no puff here; step 1 has already returned
    // true, even as the last.
    bool paceChange = index == Global::MiddleSpeedActiveNum + 1 || index == Global::HighSpeedActiveNum + 1;
    return paceChange && index + 1 != chainLength;
}

PlayerBase::StrikeTiming PlayerBase::StrikeTime(float s, int index, ActiveResult moveRs, bool targetIsLast) {
    StrikeTiming r{s, 0.8f};
    if (index > Global::MiddleSpeedActiveNum) r = {0.75f * s, 1.f};
    if (index > Global::HighSpeedActiveNum) r = {0.5f * s, 1.2f};
    // Tested last so that it overrides the pace: a strike that returns, or one on the final
    // member, is slow however long the chain. With s = 0.5 it takes 0.6 seconds.
    if (moveRs == ActiveResult::AttackStopMove || targetIsLast) r = {1.2f * s, 0.8f};
    return r;
}

int PlayerBase::ChainLength() const { return BATTLE_MANAGER ? static_cast<int>(BATTLE_MANAGER->LinkList().size()) : 0; }

bool PlayerBase::IsLastOfChain(const ObjectBase* obj) const {
    if (!BATTLE_MANAGER) return false;
    const auto& chain = BATTLE_MANAGER->LinkList();
    // The empty test must come first, since back() on an empty vector is undefined.
    return !chain.empty() && chain.back() == obj;
}

float PlayerBase::MoveToTarget(int index, ObjectBase* obj) {
    float t = StepTime(moveSpeed, index);
    // Without an object nothing moves, but the caller still gets the paced time to wait.
    if (!obj) return t;
    SetDirection(obj);
    eng::Tween::Move(gameObject(), obj->transform().position(), t);
    if (moveSmoke && PuffOnStep(index, ChainLength())) moveSmoke->Play();
    return t;
}

float PlayerBase::AttackToTarget(int index, ObjectBase* target, ActiveResult moveRs, LiveAnimStatus liveAnimStatus) {
    auto timing = StrikeTime(moveSpeed, index, moveRs, IsLastOfChain(target));
    float t = timing.time;
    // Set before the animation is triggered, so that the strike plays at this chain's pace.
    if (_anim) _anim->SetFloat("AttackSpeed", timing.attackSpeed);
    // Whatever else the caller passes is played as a normal attack.
    PlayAnimation(liveAnimStatus == LiveAnimStatus::BigAttack ? LiveAnimStatus::BigAttack
                                                              : LiveAnimStatus::NormalAttack);
    if (!target) return moveSpeed;
    SetDirection(target);
    if (moveRs == ActiveResult::AttackMove) {
        eng::Tween::Move(gameObject(), target->transform().position(), t);
        return t;
    }
    if (moveRs == ActiveResult::AttackStopMove) {
        // Read before the first tween moves the piece, as this is where it must return.
        eng::Vec3 home = transform().position();
        eng::Vec3 half = ObjectHelper::GetBetweenPointByPercent(home, target->transform().position(), 0.5f);
        eng::GameObject* self = gameObject();
        // Out to halfway, a pause of 0.3 seconds, then back. With t = 0.6 that is 0.42 + 0.3 +
        // 0.18 = 0.9 seconds, the t + 0.3 returned below.
        eng::Tween::Move(self, half, 0.7f * t).OnComplete([self, home, t] {
            eng::Tween::Move(self, home, 0.3f * t).SetDelay(0.3f);
        });
        return t + 0.3f;
    }
    return moveSpeed;
}

void PlayerBase::PlayAnimation(LiveAnimStatus status) {
    if (!_anim) return;
    // This local name hides the attack value inside the method. AttackState is 0 for normal
    // strikes and 1 for big attacks and skills; NormalState is 0, 0.5 for bow or 1 for magic.
    auto attack = [this](float attackState, float normalState) {
        _anim->SetTrigger("Attack");
        _anim->SetFloat("AttackState", attackState);
        _anim->SetFloat("NormalState", normalState);
    };
    switch (status) {
        case LiveAnimStatus::Idle:
            _anim->SetFloat("RunState", 0);
            break;
        case LiveAnimStatus::Run:
            _anim->SetFloat("RunState", 0.5f);
            break;
        case LiveAnimStatus::Stun:
            _anim->SetFloat("RunState", 1);
            break;
        case LiveAnimStatus::Death:
            _anim->SetTrigger("Die");
            _anim->SetBool("EditChk", false);
            break;
        case LiveAnimStatus::NormalAttack:
            attack(0, 0);
            break;
        case LiveAnimStatus::AttackBow:
            attack(0, 0.5f);
            break;
        case LiveAnimStatus::AttackMagic:
            attack(0, 1);
            break;
        case LiveAnimStatus::BigAttack:
            attack(1, 0);
            break;
        case LiveAnimStatus::SkillBow:
            attack(1, 0.5f);
            break;
        case LiveAnimStatus::SkillMagic:
            attack(1, 1);
            break;
    }
}
